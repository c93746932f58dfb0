-- ap_TahsilatListesi: the collections recorded for a customer on a day, in
-- entry order, only for a customer the connection's user may see.
CREATE OR ALTER PROCEDURE dbo.ap_TahsilatListesi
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
    SELECT TL_INCKEYNO, TL_TARIH, TL_TAHSILATSEKLI, TL_VADE, TL_MIKTAR, TL_NOT, TL_KAYDEDEN, TL_CARIKOD
    FROM dbo.TB_TAHSILATLISTESI
    WHERE TL_CARIKOD = @CARIKOD AND CAST(TL_TARIH AS date) = CAST(@TARIH AS date)
    ORDER BY TL_INCKEYNO;
END;
GO
