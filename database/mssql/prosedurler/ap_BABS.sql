-- ap_BABS: monthly invoice summary per customer for the BA/BS forms (sales
-- invoices BS, purchase invoices BA; the amount without VAT); a null
-- customer lists every customer.
CREATE OR ALTER PROCEDURE dbo.ap_BABS
    @CARIKOD nvarchar(100)
AS
BEGIN
    SET NOCOUNT ON;
    -- @sonuc
    SELECT
        f.CARI_KODU AS CARI_KODU, MAX(c.CARI_ISIM) AS CARI_ISIM,
        ISNULL(MAX(c.VERGI_DAIRESI), N'') AS vergi_dairesi,
        ISNULL(MAX(c.VERGI_NO), N'') AS vergi_no, FORMAT(f.TARIH, N'yyyy/MM') AS AY,
        COUNT(*) AS BELGE_ADEDI, CASE f.FTIRSIP WHEN N'1' THEN N'BS' ELSE N'BA' END AS TIP,
        ROUND(SUM(f.GENELTOPLAM - f.KDV), 2) AS NETTOPLAM
    FROM dbo.TBLFATUIRS AS f
    LEFT JOIN dbo.tb_carisabit AS c ON c.CARI_KOD = f.CARI_KODU
    WHERE f.FTIRSIP IN (N'1', N'2') AND (@CARIKOD IS NULL OR f.CARI_KODU = @CARIKOD)
    GROUP BY f.CARI_KODU, FORMAT(f.TARIH, N'yyyy/MM'), f.FTIRSIP
    ORDER BY AY DESC, f.CARI_KODU, TIP;
END;
GO
