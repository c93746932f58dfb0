-- ap_AltKategori: sub-categories of the main category matching the pattern KOD ("03%").
CREATE OR ALTER PROCEDURE dbo.ap_AltKategori
    @KOD nvarchar(100)
AS
BEGIN
    SET NOCOUNT ON;
    SELECT KOD, ACIKLAMA
    FROM dbo.tb_kategori
    WHERE UST_KOD <> N'' AND UST_KOD LIKE ISNULL(@KOD, N'')
    ORDER BY KOD;
END;
GO
