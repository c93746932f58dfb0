-- ap_SiparisAnalizDetay: the lines of the orders ap_SiparisAnaliz lists (same
-- filters), keyed by siparis_no: the net price the order stored (after every
-- discount), nettutar = quantity x net price, kdvnettutar = nettutar with the
-- line's VAT rate, both rounded to 2 decimals; the product's present stock
-- state from the pricing view.
CREATE OR ALTER PROCEDURE dbo.ap_SiparisAnalizDetay
    @PLASIYERKODU nvarchar(100),
    @BASLANGIC datetime,
    @BITIS datetime
AS
BEGIN
    SET NOCOUNT ON;
    IF CAST(@BASLANGIC AS date) > CAST(@BITIS AS date)
        THROW 50000, N'Başlangıç tarihi bitiş tarihinden sonra olamaz.', 1;
    DECLARE @ilk datetime = CAST(CAST(@BASLANGIC AS date) AS datetime);
    DECLARE @son datetime = DATEADD(DAY, 1, CAST(CAST(@BITIS AS date) AS datetime));
    -- @sonuc
    SELECT
        d.siparis_no, d.stok_kodu, ISNULL(s.STOK_ADI, N'') AS stok_adi, d.cari_kodu AS CARI_KODU, d.miktar,
        ISNULL(u.STOK_DURUM, N'5YOK') AS STOK_DURUM,
        d.isk1 AS ISK1, d.isk2 AS ISK2, d.isk3 AS ISK3, d.isk4 AS ISK4, d.isk5 AS ISK5, d.isk6 AS ISK6,
        d.kayit_id AS KAYIT_ID, d.gonderen_id AS GONDEREN_ID, d.netfiyat AS net_fiat,
        ROUND(d.miktar * d.netfiyat, 2) AS nettutar,
        ROUND(d.miktar * d.netfiyat * (1 + d.kdv_orani / 100.0), 2) AS kdvnettutar
    FROM dbo.tb_siparis AS o
    INNER JOIN dbo.vw_oturum_cari AS k ON k.CARI_KOD = o.cari_kodu
    INNER JOIN dbo.tb_carisabit AS c ON c.CARI_KOD = o.cari_kodu
    INNER JOIN dbo.tb_siparisdetay AS d ON d.siparis_no = o.siparis_no
    LEFT JOIN dbo.tb_stoksabit AS s ON s.STOK_KODU = d.stok_kodu
    -- the view is inlined: only the stock state's columns are read, by product key
    LEFT JOIN dbo.vw_katalog_urun AS u ON u.STOK_KODU = d.stok_kodu
    WHERE o.tarih >= @ilk AND o.tarih < @son
        AND o.onaylanmis <> N'S'
        AND (ISNULL(@PLASIYERKODU, N'') = N'' OR c.PLASIYER_KODU = @PLASIYERKODU)
    ORDER BY d.siparis_no DESC, d.inckeyno
    OPTION (RECOMPILE);
END;
GO
