-- ap_CekSenet_BuGun: the customer's pending cheques and bonds (DURUM 'B')
-- that fall due today, in the columns of ap_CekSenet; only for a customer the
-- connection's user may see.
CREATE OR ALTER PROCEDURE dbo.ap_CekSenet_BuGun
    @CARIKOD nvarchar(100)
AS
BEGIN
    SET NOCOUNT ON;
    IF NOT EXISTS (SELECT 1 FROM dbo.vw_oturum_cari WHERE CARI_KOD = @CARIKOD)
    BEGIN
        DECLARE @mesaj nvarchar(300) = N'Bu carinin bilgilerini görme yetkiniz bulunmamaktadır: ' + ISNULL(@CARIKOD, N'');
        THROW 50000, @mesaj, 1;
    END;
    -- @sonuc
    SELECT EVRAK_TIPI, EVRAKNO, VADETARIH, ASIL_BORCLU, TUTAR, EVRAK_BILGI, CIRO_TARIH, CIRO_ISIM, SERINO
    FROM dbo.TBLCEKSEN
    WHERE CARI_KOD = @CARIKOD AND DURUM = N'B' AND CAST(VADETARIH AS date) = CAST(GETDATE() AS date)
    ORDER BY VADETARIH, INCKEYNO;
END;
GO
