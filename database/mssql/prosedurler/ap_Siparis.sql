-- ap_Siparis: the customer's orders of one state ("H" waiting, "E"
-- transferred), newest first; a customer the connection's user may not see
-- (vw_oturum_cari) is refused.
CREATE OR ALTER PROCEDURE dbo.ap_Siparis
    @CARIKOD nvarchar(100),
    @ONAY nvarchar(1)
AS
BEGIN
    SET NOCOUNT ON;
    IF NOT EXISTS (SELECT 1 FROM dbo.vw_oturum_cari AS k WHERE k.CARI_KOD = @CARIKOD)
        THROW 50000, N'Bu müşterinin siparişlerini görme yetkiniz yok.', 1;
    -- @sonuc
    SELECT
        o.siparis_no, o.tarih, o.genel_toplam, o.siparis_not, o.entegre_no, o.ONAYLAYAN, o.aktaran,
        o.onay_tarih, o.siparis_yanit, o.cari_kodu, o.kilitli
    FROM dbo.tb_siparis AS o
    WHERE o.cari_kodu = @CARIKOD AND o.onaylanmis = @ONAY
    ORDER BY o.siparis_no DESC;
END;
GO
