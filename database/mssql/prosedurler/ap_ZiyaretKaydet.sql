-- ap_ZiyaretKaydet: saves the visit of a customer on a day, a new row or the
-- departure time and notes of the existing one (its arrival stays). Without
-- ZORUNLU the row is written only when collections of that customer and day
-- exist. The look-up holds a key-range lock until the write, so two programs
-- saving the same visit leave one row. KAYDEDILDI is 1 when the row was written. Only for a
-- customer the connection's user may see.
CREATE OR ALTER PROCEDURE dbo.ap_ZiyaretKaydet
    @CARIKOD nvarchar(100),
    @TARIH datetime,
    @GIRISTARIH datetime,
    @CIKISTARIH datetime,
    @NOTLAR nvarchar(400),
    @PLASIYERKODU nvarchar(100),
    @ZORUNLU bit,
    @KAYDEDILDI int OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    SET XACT_ABORT ON;
    IF NOT EXISTS (SELECT 1 FROM dbo.vw_oturum_cari WHERE CARI_KOD = @CARIKOD)
    BEGIN
        DECLARE @mesaj nvarchar(300) = N'Bu cari için ziyaret kaydetme yetkiniz bulunmamaktadır: ' + ISNULL(@CARIKOD, N'');
        THROW 50000, @mesaj, 1;
    END;
    IF @TARIH IS NULL THROW 50000, N'Ziyaret tarihi geçersiz.', 1;
    DECLARE @gun datetime = CAST(CAST(@TARIH AS date) AS datetime);
    BEGIN TRY
        BEGIN TRANSACTION;
        IF @CIKISTARIH < ISNULL(
            (SELECT z.giristarih FROM dbo.TB_ZIYARET AS z WITH (UPDLOCK, HOLDLOCK)
             WHERE z.cari_kod = @CARIKOD AND z.tarih = @gun),
            @GIRISTARIH)
            THROW 50000, N'Çıkış tarihi giriş tarihinden önce olamaz.', 1;
        IF EXISTS (SELECT 1 FROM dbo.TB_ZIYARET AS z WITH (UPDLOCK, HOLDLOCK)
            WHERE z.cari_kod = @CARIKOD AND z.tarih = @gun)
            UPDATE dbo.TB_ZIYARET SET cikistarih = @CIKISTARIH, notlar = ISNULL(@NOTLAR, N'')
            WHERE cari_kod = @CARIKOD AND tarih = @gun
                AND (ISNULL(@ZORUNLU, 0) <> 0
                    OR EXISTS (SELECT 1 FROM dbo.TB_TAHSILATLISTESI AS t
                        WHERE t.TL_CARIKOD = @CARIKOD AND CAST(t.TL_TARIH AS date) = CAST(@gun AS date)));
        ELSE
            INSERT INTO dbo.TB_ZIYARET (cari_kod, tarih, giristarih, cikistarih, notlar, PLASIYER_KODU)
            SELECT c.CARI_KOD, @gun, @GIRISTARIH, @CIKISTARIH, ISNULL(@NOTLAR, N''),
                ISNULL(NULLIF(@PLASIYERKODU, N''), ISNULL(c.PLASIYER_KODU, N''))
            FROM dbo.tb_carisabit AS c
            WHERE c.CARI_KOD = @CARIKOD
                AND (ISNULL(@ZORUNLU, 0) <> 0
                    OR EXISTS (SELECT 1 FROM dbo.TB_TAHSILATLISTESI AS t
                        WHERE t.TL_CARIKOD = @CARIKOD AND CAST(t.TL_TARIH AS date) = CAST(@gun AS date)));
        SET @KAYDEDILDI = @@ROWCOUNT;
        COMMIT TRANSACTION;
    END TRY
    BEGIN CATCH
        IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
        THROW;
    END CATCH;
END;
GO
