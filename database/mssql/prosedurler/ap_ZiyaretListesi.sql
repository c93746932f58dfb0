-- ap_ZiyaretListesi: the visits between two days (both included) to the
-- customers of a representative (all when the code is empty), within the
-- connection's scope; TAHSILAT sums the collections of that customer on the
-- visit's day.
CREATE OR ALTER PROCEDURE dbo.ap_ZiyaretListesi
    @PLSKODU nvarchar(100),
    @BAS datetime,
    @BIT datetime
AS
BEGIN
    SET NOCOUNT ON;
    -- @sonuc
    SELECT
        ISNULL(NULLIF(z.PLASIYER_KODU, N''), c.PLASIYER_KODU) AS PLASIYER_KODU, z.tarih AS TARIH,
        z.cari_kod AS CARI_KOD, c.CARI_ISIM, ISNULL(c.IL, N'') AS IL, ISNULL(c.ILCE, N'') AS ILCE,
        ROUND(ISNULL((
            SELECT SUM(t.TL_MIKTAR) FROM dbo.TB_TAHSILATLISTESI AS t
            WHERE t.TL_CARIKOD = z.cari_kod AND CAST(t.TL_TARIH AS date) = CAST(z.tarih AS date)
        ), 0), 2) AS TAHSILAT
    FROM dbo.TB_ZIYARET AS z
    INNER JOIN dbo.tb_carisabit AS c ON c.CARI_KOD = z.cari_kod
    INNER JOIN dbo.vw_oturum_cari AS o ON o.CARI_KOD = z.cari_kod
    WHERE CAST(z.tarih AS date) BETWEEN CAST(@BAS AS date) AND CAST(@BIT AS date)
        AND (ISNULL(@PLSKODU, N'') = N'' OR c.PLASIYER_KODU = @PLSKODU)
    ORDER BY z.tarih, z.cari_kod;
END;
GO
