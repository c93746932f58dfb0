-- ap_AracModel: models of one vehicle make, alphabetical.
CREATE OR ALTER PROCEDURE dbo.ap_AracModel
    @MARKA nvarchar(100)
AS
BEGIN
    SET NOCOUNT ON;
    SELECT ARAC_MODEL AS ARAC_MODEL
    FROM dbo.tb_aracmodel
    WHERE ARAC_MARKA = @MARKA AND ARAC_MODEL <> N''
    ORDER BY ARAC_MODEL;
END;
GO
