-- ap_TahsilatKaydet: records one collection of a customer (a kind of the
-- fixed list or none; an amount that is not 0, a negative one corrects an
-- earlier one), only for a customer the connection's user may see.
CREATE OR ALTER PROCEDURE dbo.ap_TahsilatKaydet
    @CARIKOD nvarchar(100),
    @TARIH datetime,
    @TAHSILATSEKLI nvarchar(100),
    @VADE datetime,
    @MIKTAR float,
    @NOT nvarchar(max),
    @KAYDEDEN nvarchar(100),
    @TLINCKEYNO int OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @mesaj nvarchar(300);
    IF NOT EXISTS (SELECT 1 FROM dbo.vw_oturum_cari WHERE CARI_KOD = @CARIKOD)
    BEGIN
        SET @mesaj = N'Bu cari için tahsilat kaydetme yetkiniz bulunmamaktadır: ' + ISNULL(@CARIKOD, N'');
        THROW 50000, @mesaj, 1;
    END;
    IF ISNULL(@TAHSILATSEKLI, N'') NOT IN (N'', N'Nakit', N'Çek', N'Senet', N'Havale', N'K.Kartı',
        N'Taksitli K.Kartı', N'Virman')
    BEGIN
        SET @mesaj = N'Tahsilat şekli geçersiz: ' + @TAHSILATSEKLI;
        THROW 50000, @mesaj, 1;
    END;
    IF ISNULL(@MIKTAR, 0) = 0 THROW 50000, N'Tahsilat tutarı geçersiz.', 1;
    IF @TARIH IS NULL THROW 50000, N'Tahsilat tarihi geçersiz.', 1;
    INSERT INTO dbo.TB_TAHSILATLISTESI (TL_CARIKOD, TL_TARIH, TL_TAHSILATSEKLI, TL_VADE, TL_MIKTAR, TL_NOT, TL_KAYDEDEN)
    VALUES (
        @CARIKOD, CAST(CAST(@TARIH AS date) AS datetime), ISNULL(@TAHSILATSEKLI, N''),
        CAST(CAST(ISNULL(@VADE, @TARIH) AS date) AS datetime), ROUND(@MIKTAR, 2), ISNULL(@NOT, N''),
        ISNULL(@KAYDEDEN, N'')
    );
    SET @TLINCKEYNO = CAST(SCOPE_IDENTITY() AS int);
END;
GO
