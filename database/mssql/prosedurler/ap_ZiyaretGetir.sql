-- ap_ZiyaretGetir: the visit row of a customer on a day (none or one), only
-- for a customer the connection's user may see.
CREATE OR ALTER PROCEDURE dbo.ap_ZiyaretGetir
    @CARIKOD nvarchar(100),
    @TARIH datetime
AS
BEGIN
    SET NOCOUNT ON;
    IF NOT EXISTS (SELECT 1 FROM dbo.vw_oturum_cari WHERE CARI_KOD = @CARIKOD)
    BEGIN
        DECLARE @mesaj nvarchar(300) = N'Bu carinin bilgilerini görme yetkiniz bulunmamaktadır: ' + ISNULL(@CARIKOD, N'');
        THROW 50000, @mesaj, 1;
    END;
    -- @sonuc
    SELECT INCKEYNO, cari_kod, tarih, giristarih, cikistarih, notlar, PLASIYER_KODU
    FROM dbo.TB_ZIYARET
    WHERE cari_kod = @CARIKOD AND CAST(tarih AS date) = CAST(@TARIH AS date);
END;
GO
