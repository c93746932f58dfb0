-- ap_OdemeIstekKaydet: registers a payment request for the virtual POS page
-- and answers its number. A request with an amount freezes the marked basket
-- lines of the scope with it (the basket itself stays), so that the payment
-- site places exactly the order that was paid; request and lines are one
-- transaction. Only for a customer the connection's user may see.
CREATE OR ALTER PROCEDURE dbo.ap_OdemeIstekKaydet
    @CARIKOD nvarchar(100),
    @PLASIYERMI nvarchar(10),
    @PLASIYERKODU nvarchar(100),
    @TERMINALNO int,
    @TUMU bit,
    @SIPARISNOT nvarchar(max),
    @SEVKTIPI nvarchar(400),
    @SEVKFIRMA nvarchar(400),
    @GONDERENID nvarchar(400),
    @NAKLIYE float,
    @SUBEKODU nvarchar(400),
    @DEPOKODU nvarchar(400),
    @TUTAR float,
    @ODEMENO int OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    SET XACT_ABORT ON;
    DECLARE @mesaj nvarchar(300);
    IF NOT EXISTS (SELECT 1 FROM dbo.tb_carisabit WHERE CARI_KOD = @CARIKOD)
    BEGIN
        SET @mesaj = N'Cari bulunamadı: ' + ISNULL(@CARIKOD, N'');
        THROW 50000, @mesaj, 1;
    END;
    IF NOT EXISTS (SELECT 1 FROM dbo.vw_oturum_cari WHERE CARI_KOD = @CARIKOD)
    BEGIN
        SET @mesaj = N'Bu cari için ödeme isteği oluşturma yetkiniz bulunmamaktadır: ' + @CARIKOD;
        THROW 50000, @mesaj, 1;
    END;
    IF ISNULL(@TUTAR, 0) < 0 THROW 50000, N'Ödeme tutarı geçersiz.', 1;
    IF LEN(ISNULL(@SIPARISNOT, N'')) > 1000 THROW 50000, N'Sipariş notu en fazla 1000 karakter olabilir.', 1;
    DECLARE @pls nchar(1) = CASE WHEN ISNULL(@PLASIYERMI, N'') = N'E' THEN N'E' ELSE N'H' END;
    DECLARE @tumSepet int = CASE WHEN ISNULL(@TUMU, 0) <> 0 THEN 1 ELSE 0 END;
    BEGIN TRY
        BEGIN TRANSACTION;
        INSERT INTO dbo.TB_ODEMEISTEK (
            CARI_KOD, PLASIYERMI, PLASIYER_KODU, TERMINAL_NO, TUMU, SIPARIS_NOT, SEVKTIPI, SEVKFIRMA,
            GONDERENID, NAKLIYE, SUBE_KODU, DEPO_KODU, TUTAR
        )
        VALUES (
            @CARIKOD, @pls, ISNULL(@PLASIYERKODU, N''), ISNULL(@TERMINALNO, 0), @tumSepet, ISNULL(@SIPARISNOT, N''),
            ISNULL(@SEVKTIPI, N''), ISNULL(@SEVKFIRMA, N''), ISNULL(@GONDERENID, N''), ISNULL(@NAKLIYE, 0),
            ISNULL(@SUBEKODU, N''), ISNULL(@DEPOKODU, N''), ISNULL(@TUTAR, 0)
        );
        SET @ODEMENO = CAST(SCOPE_IDENTITY() AS int);
        IF ISNULL(@TUTAR, 0) > 0
            INSERT INTO dbo.TB_ODEMEISTEKDETAY (ODEMENO, STOK_KODU, MIKTAR, CEP_ISK, SP_NOT, OZELFIYAT, KAYIT_ID)
            SELECT @ODEMENO, s.stok_kodu, s.miktar, s.cep_isk, s.sp_not, s.OZELFIYAT, s.kayit_id
            FROM dbo.tb_sepet AS s
            WHERE s.cari_kodu = @CARIKOD AND s.sp_onay = 1
                AND (@tumSepet = 1
                    OR (CASE WHEN s.plasiyermi = N'E' THEN N'E' ELSE N'H' END = @pls
                        AND s.plasiyer_kodu = ISNULL(@PLASIYERKODU, N'')
                        AND s.terminal_no = ISNULL(@TERMINALNO, 0)))
            ORDER BY s.inckeyno;
        COMMIT TRANSACTION;
    END TRY
    BEGIN CATCH
        IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
        THROW;
    END CATCH;
END;
GO
