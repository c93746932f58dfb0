-- ap_BolgeYaslandirmaListesi: the ageing of every customer of a
-- representative (all when the code is empty), by region, within the
-- connection's scope; customers with a 0 balance left out; the open amounts
-- in buckets of days overdue (S1 -60..0, S2 1..15, S3 16..30, S4 31..45,
-- S5 46..90, S6 91..360).
CREATE OR ALTER PROCEDURE dbo.ap_BolgeYaslandirmaListesi
    @PLASIYERKODU nvarchar(100)
AS
BEGIN
    SET NOCOUNT ON;
    -- @sonuc
    SELECT
        ISNULL(b.KOD_ACIKLAMA, c.KOD1) AS KOD_ACIKLAMA, c.PLASIYER_KODU, ISNULL(c.IL, N'') AS IL,
        ISNULL(c.ILCE, N'') AS ILCE, c.CARI_KOD, c.CARI_ISIM, c.KOSUL_KODU,
        ISNULL(y.VADE, 0) AS VADE, h.BAKIYE, c.CARI_DURUMU AS KILIT,
        ISNULL(y.S1, 0) AS S1, ISNULL(y.S2, 0) AS S2, ISNULL(y.S3, 0) AS S3,
        ISNULL(y.S4, 0) AS S4, ISNULL(y.S5, 0) AS S5, ISNULL(y.S6, 0) AS S6
    FROM dbo.tb_carisabit AS c
    INNER JOIN dbo.vw_oturum_cari AS o ON o.CARI_KOD = c.CARI_KOD
    INNER JOIN (
        SELECT CARI_KOD, ROUND(ISNULL(SUM(BORC), 0) - ISNULL(SUM(ALACAK), 0), 2) AS BAKIYE
        FROM dbo.TBLCAHAR
        GROUP BY CARI_KOD
    ) AS h ON h.CARI_KOD = c.CARI_KOD
    LEFT JOIN dbo.TB_BOLGE AS b ON b.KOD = c.KOD1
    LEFT JOIN (
        SELECT
            CARI_KOD,
            ROUND(SUM(ACIK * GUN) / NULLIF(SUM(ACIK), 0), 0) AS VADE,
            ROUND(ISNULL(SUM(CASE WHEN GUN BETWEEN -60 AND 0 THEN ACIK END), 0), 2) AS S1,
            ROUND(ISNULL(SUM(CASE WHEN GUN BETWEEN 1 AND 15 THEN ACIK END), 0), 2) AS S2,
            ROUND(ISNULL(SUM(CASE WHEN GUN BETWEEN 16 AND 30 THEN ACIK END), 0), 2) AS S3,
            ROUND(ISNULL(SUM(CASE WHEN GUN BETWEEN 31 AND 45 THEN ACIK END), 0), 2) AS S4,
            ROUND(ISNULL(SUM(CASE WHEN GUN BETWEEN 46 AND 90 THEN ACIK END), 0), 2) AS S5,
            ROUND(ISNULL(SUM(CASE WHEN GUN BETWEEN 91 AND 360 THEN ACIK END), 0), 2) AS S6
        FROM dbo.vw_yaslandirma_acik
        WHERE ACIK > 0
        GROUP BY CARI_KOD
    ) AS y ON y.CARI_KOD = c.CARI_KOD
    WHERE (ISNULL(@PLASIYERKODU, N'') = N'' OR c.PLASIYER_KODU = @PLASIYERKODU)
        AND h.BAKIYE <> 0
    ORDER BY KOD_ACIKLAMA, c.PLASIYER_KODU, c.CARI_KOD;
END;
GO
