-- ap_AnaKategori: main categories; the first row stands for every category.
CREATE OR ALTER PROCEDURE dbo.ap_AnaKategori
AS
BEGIN
    SET NOCOUNT ON;
    SELECT k.KOD, k.ACIKLAMA, k.SIRA
    FROM (
        SELECT N'' AS KOD, N'TÜMÜ' AS ACIKLAMA, 0 AS SIRA
        UNION ALL
        SELECT KOD, ACIKLAMA, 1 AS SIRA FROM dbo.tb_kategori WHERE UST_KOD = N'' AND KOD <> N''
    ) AS k
    ORDER BY k.SIRA, k.KOD;
END;
GO
