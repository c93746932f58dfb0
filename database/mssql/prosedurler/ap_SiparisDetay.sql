-- ap_SiparisDetay: the lines of the customer's orders of one state, with the
-- product's name and manufacturer code and the net and VAT-inclusive net
-- amounts. Same scope rule as ap_Siparis.
CREATE OR ALTER PROCEDURE dbo.ap_SiparisDetay
    @CARIKOD nvarchar(100),
    @ONAY nvarchar(1)
AS
BEGIN
    SET NOCOUNT ON;
    IF NOT EXISTS (SELECT 1 FROM dbo.vw_oturum_cari AS k WHERE k.CARI_KOD = @CARIKOD)
        THROW 50000, N'Bu müşterinin siparişlerini görme yetkiniz yok.', 1;
    -- @sonuc
    SELECT
        d.inckeyno, d.siparis_no, d.stok_kodu, ISNULL(s.STOK_ADI, N'') AS stok_adi,
        ISNULL(s.URETICI_KODU, N'') AS uretici_kodu, d.miktar, d.netfiyat AS net_fiat,
        ROUND(d.miktar * d.netfiyat, 2) AS nettutar,
        ROUND(d.miktar * d.netfiyat * (1 + d.kdv_orani / 100.0), 2) AS kdvnettutar,
        d.kayit_id AS KAYIT_ID, d.gonderen_id AS GONDEREN_ID
    FROM dbo.tb_siparisdetay AS d
    INNER JOIN dbo.tb_siparis AS o ON o.siparis_no = d.siparis_no
    LEFT JOIN dbo.tb_stoksabit AS s ON s.STOK_KODU = d.stok_kodu
    WHERE o.cari_kodu = @CARIKOD AND o.onaylanmis = @ONAY
    ORDER BY d.siparis_no DESC, d.inckeyno;
END;
GO
