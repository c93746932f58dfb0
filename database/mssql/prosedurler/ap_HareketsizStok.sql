-- ap_HareketsizStok: products in stock (any warehouse) that went out on no
-- sales invoice or dispatch note in the last DAY days (the balance row's
-- SON_CIKIS_TARIHI, kept with each outgoing movement), the 1000 with the
-- largest balance of all warehouses first; passive products left out. DAY
-- must be above 0; CARIKOD must be a customer the connection's user may see.
-- The rows are chosen along ix_stokbakiye_toplam (tablolar/040_analiz.sql),
-- which stops after the thousandth; the pricing view is read for them only.
CREATE OR ALTER PROCEDURE dbo.ap_HareketsizStok
    @CARIKOD nvarchar(100),
    @DAY int
AS
BEGIN
    SET NOCOUNT ON;
    IF ISNULL(@DAY, 0) <= 0
        THROW 50000, N'Gün sayısı sıfırdan büyük olmalıdır.', 1;
    IF NOT EXISTS (SELECT 1 FROM dbo.vw_oturum_cari AS k WHERE k.CARI_KOD = @CARIKOD)
        THROW 50000, N'Bu müşterinin bilgilerini görme yetkiniz yok.', 1;
    DECLARE @esik datetime = CAST(DATEADD(DAY, -@DAY, CAST(GETDATE() AS date)) AS datetime);
    -- @sonuc
    SELECT
        u.IMG, u.STOK_KODU AS stok_kodu, u.STOK_ADI AS stok_adi, u.URETICI_KODU, u.MUADIL AS muadil,
        u.MUADILID AS muadil_kod, u.STOK_DURUM AS stok_durum, h.TOPLAM AS stok_bakiye,
        u.MARKA AS marka, u.ARAC_MARKA AS arac_marka, u.LISTE_FIAT, h.SON_CIKIS_TARIHI
    FROM (
        SELECT TOP (1000) b.STOK_KODU, b.TOPLAM_BAKIYE AS TOPLAM, b.SON_CIKIS_TARIHI
        FROM dbo.TB_STOKBAKIYE AS b
        INNER JOIN dbo.tb_stoksabit AS s ON s.STOK_KODU = b.STOK_KODU AND s.AKTIF = 1
        WHERE b.TOPLAM_BAKIYE > 0
            AND (b.SON_CIKIS_TARIHI IS NULL OR b.SON_CIKIS_TARIHI < @esik)
        ORDER BY b.TOPLAM_BAKIYE DESC, b.STOK_KODU
    ) AS h
    INNER JOIN dbo.vw_katalog_urun AS u ON u.STOK_KODU = h.STOK_KODU
    ORDER BY h.TOPLAM DESC, h.STOK_KODU;
END;
GO
