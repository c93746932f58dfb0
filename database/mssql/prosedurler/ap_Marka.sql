-- ap_Marka: supplier brands that have products, alphabetical.
CREATE OR ALTER PROCEDURE dbo.ap_Marka
AS
BEGIN
    SET NOCOUNT ON;
    SELECT m.MARKA AS MARKA
    FROM dbo.tb_marka AS m
    WHERE m.MARKA <> N'' AND EXISTS (SELECT 1 FROM dbo.tb_stoksabit AS s WHERE s.MARKA = m.MARKA)
    ORDER BY m.MARKA;
END;
GO
