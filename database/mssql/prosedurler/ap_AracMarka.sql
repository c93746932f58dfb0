-- ap_AracMarka: vehicle makes, alphabetical.
CREATE OR ALTER PROCEDURE dbo.ap_AracMarka
AS
BEGIN
    SET NOCOUNT ON;
    SELECT DISTINCT ARAC_MARKA AS ARAC_MARKA
    FROM dbo.tb_aracmodel
    WHERE ARAC_MARKA <> N''
    ORDER BY ARAC_MARKA;
END;
GO
