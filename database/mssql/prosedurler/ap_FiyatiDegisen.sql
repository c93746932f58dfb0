-- ap_FiyatiDegisen: products whose list price changed in the last DAY days
-- (FIYAT_DEGISIM_TARIHI, the price before it ONCEKI_FIAT as FIAT1), latest
-- change first; passive products left out. DAY must be above 0; CARIKOD must
-- be a customer the connection's user may see. Read along
-- ix_stoksabit_fiyatdegisim; the pricing view for those products only.
CREATE OR ALTER PROCEDURE dbo.ap_FiyatiDegisen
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
        u.MUADILID AS muadil_kod, u.STOK_DURUM AS stok_durum, u.MARKA AS marka, u.ARAC_MARKA AS arac_marka,
        u.ONCEKI_FIAT AS FIAT1, u.LISTE_FIAT, u.FIYAT_DEGISIM_TARIHI
    FROM dbo.tb_stoksabit AS s
    INNER JOIN dbo.vw_katalog_urun AS u ON u.STOK_ID = s.STOK_ID
    WHERE s.FIYAT_DEGISIM_TARIHI IS NOT NULL AND s.FIYAT_DEGISIM_TARIHI >= @esik
        AND s.AKTIF = 1
    ORDER BY u.FIYAT_DEGISIM_TARIHI DESC, u.STOK_KODU
    OPTION (RECOMPILE);
END;
GO
