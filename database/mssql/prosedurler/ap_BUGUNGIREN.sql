-- ap_BUGUNGIREN: products that came in between the two days (both included):
-- lines of purchase invoices and purchase dispatch notes (kinds 2 and 4, 'G')
-- of suppliers (a customer's returns are not arrivals), one row per product
-- with the quantity that came in, its list price, stock state and
-- equivalents flag; passive products are left out. The span may be at most
-- 10 days; CARIKOD must be a customer the user may see. The days are a range
-- seek on the movements' date index; the product values are computed for the
-- products that came in only.
CREATE OR ALTER PROCEDURE dbo.ap_BUGUNGIREN
    @CARIKOD nvarchar(100),
    @ILK datetime,
    @SON datetime
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @ilkGun date = CAST(@ILK AS date);
    DECLARE @sonGun date = CAST(@SON AS date);
    IF @ilkGun > @sonGun
        THROW 50000, N'Başlangıç tarihi bitiş tarihinden sonra olamaz.', 1;
    IF DATEDIFF(DAY, @ilkGun, @sonGun) > 10
        THROW 50000, N'En Fazla 10 Gün aralık sorgulayabilirsiniz...', 1;
    IF NOT EXISTS (SELECT 1 FROM dbo.vw_oturum_cari WHERE CARI_KOD = @CARIKOD)
        THROW 50000, N'Bu müşterinin bilgilerini görme yetkiniz yok.', 1;
    DECLARE @bas datetime = CAST(@ilkGun AS datetime);
    DECLARE @bit datetime = DATEADD(DAY, 1, CAST(@sonGun AS datetime));
    -- @sonuc
    SELECT
        u.IMG, u.STOK_KODU AS stok_kodu, u.STOK_ADI AS stok_adi, u.URETICI_KODU AS uretici_kodu,
        g.MIKTAR AS STHAR_GCMIK, u.MUADIL AS muadil, u.MUADILID AS muadil_kod, u.STOK_DURUM AS stok_durum,
        u.MARKA AS marka, u.ARAC_MARKA AS arac_marka, u.LISTE_FIAT, g.SON_GIRIS
    FROM (
        SELECT h.STOK_KODU, SUM(h.STHAR_GCMIK) AS MIKTAR, MAX(h.STHAR_TARIH) AS SON_GIRIS
        FROM dbo.TBLSTHAR AS h
        WHERE h.STHAR_TARIH >= @bas AND h.STHAR_TARIH < @bit
            AND h.STHAR_GCKOD = N'G' AND h.STHAR_FTIRSIP IN (N'2', N'4')
            AND NOT EXISTS (SELECT 1 FROM dbo.tb_carisabit AS c WHERE c.CARI_KOD = h.STHAR_ACIKLAMA)
        GROUP BY h.STOK_KODU
    ) AS g
    INNER JOIN dbo.vw_katalog_urun AS u ON u.STOK_KODU = g.STOK_KODU
    WHERE u.AKTIF = 1
    ORDER BY g.SON_GIRIS DESC, u.STOK_KODU;
END;
GO
