-- ap_SiparisToplamHesapla: recomputes the header totals of one order from its
-- lines (vw_siparis_toplam); inside the caller's transaction when there is one.
CREATE OR ALTER PROCEDURE dbo.ap_SiparisToplamHesapla
    @SIPARISNO int
AS
BEGIN
    SET NOCOUNT ON;
    IF NOT EXISTS (SELECT 1 FROM dbo.tb_siparis WHERE siparis_no = @SIPARISNO)
    BEGIN
        DECLARE @mesaj nvarchar(200) = N'Sipariş bulunamadı: ' + ISNULL(CAST(@SIPARISNO AS nvarchar(20)), N'');
        THROW 50000, @mesaj, 1;
    END;
    UPDATE s
    SET
        s.brut_toplam = v.brut_toplam, s.iskonto = v.iskonto, s.kdv = v.kdv, s.genel_toplam = v.genel_toplam,
        s.genel_isk1t = v.genel_isk1t, s.genel_isk2t = v.genel_isk2t, s.genel_isk3t = v.genel_isk3t
    FROM dbo.tb_siparis AS s
    INNER JOIN dbo.vw_siparis_toplam AS v ON v.siparis_no = s.siparis_no
    WHERE s.siparis_no = @SIPARISNO;
END;
GO
