-- ap_MSiparisBak: open balances of the customer's ERP orders dated between
-- the two days (both included), oldest first, with the product's brand,
-- equivalents flag, stock state and balance. Same scope rule as ap_Siparis.
CREATE OR ALTER PROCEDURE dbo.ap_MSiparisBak
    @CARKODS nvarchar(100),
    @ILKTARIH datetime,
    @SONTARIH datetime
AS
BEGIN
    SET NOCOUNT ON;
    IF CAST(@ILKTARIH AS date) > CAST(@SONTARIH AS date)
        THROW 50000, N'Başlangıç tarihi bitiş tarihinden sonra olamaz.', 1;
    IF NOT EXISTS (SELECT 1 FROM dbo.vw_oturum_cari AS k WHERE k.CARI_KOD = @CARKODS)
        THROW 50000, N'Bu müşterinin siparişlerini görme yetkiniz yok.', 1;
    -- @sonuc
    SELECT
        a.FISNO, a.TARIH, a.STOK_KODU, ISNULL(u.STOK_ADI, N'') AS STOK_ADI,
        ISNULL(u.URETICI_KODU, N'') AS URETICI_KODU, ISNULL(u.MARKA, N'') AS MARKA,
        ISNULL(u.MUADIL, 0) AS muadil, ISNULL(u.MUADILID, 0) AS muadil_kod,
        ISNULL(u.STOK_DURUM, N'5YOK') AS STOK_DURUM, ISNULL(u.STOK_BAKIYE, 0) AS BAKIYE,
        a.STHAR_GCMIK, a.TESLIMMIK, a.KALANMIK, a.CARI_KODU, a.INCKEYNO
    FROM dbo.vw_siparis_bakiye AS a
    LEFT JOIN dbo.vw_katalog_urun AS u ON u.STOK_KODU = a.STOK_KODU
    WHERE a.CARI_KODU = @CARKODS
        AND CAST(a.TARIH AS date) BETWEEN CAST(@ILKTARIH AS date) AND CAST(@SONTARIH AS date)
    ORDER BY a.TARIH, a.FISNO, a.INCKEYNO;
END;
GO
