-- ap_TakipListesiEkle: puts a product on the customer's watch list. The
-- look-up and the insert are one statement under a key-range lock, so two
-- users never make two entries of one product. SONUC: 1 written, 0 the
-- customer already watches the product, 2 the quantity is not above 0.
-- Refused: a customer outside the user's scope, an unknown product.
CREATE OR ALTER PROCEDURE dbo.ap_TakipListesiEkle
    @CARIKOD nvarchar(100),
    @STOKKODU nvarchar(100),
    @MIKTAR float
AS
BEGIN
    SET NOCOUNT ON;
    SET XACT_ABORT ON;
    DECLARE @mesaj nvarchar(300);
    IF NOT EXISTS (SELECT 1 FROM dbo.vw_oturum_cari WHERE CARI_KOD = @CARIKOD)
    BEGIN
        SET @mesaj = N'Bu carinin takip listesi için yetkiniz yok: ' + ISNULL(@CARIKOD, N'');
        THROW 50000, @mesaj, 1;
    END;
    IF NOT EXISTS (SELECT 1 FROM dbo.tb_stoksabit WHERE STOK_KODU = @STOKKODU)
    BEGIN
        SET @mesaj = N'Stok bulunamadı: ' + ISNULL(@STOKKODU, N'');
        THROW 50000, @mesaj, 1;
    END;
    DECLARE @sonuc int;
    BEGIN TRY
        BEGIN TRANSACTION;
        IF EXISTS (
            SELECT 1 FROM dbo.tb_stoktakiplistesi WITH (UPDLOCK, HOLDLOCK)
            WHERE CARI_KODU = @CARIKOD AND STOK_KODU = @STOKKODU
        )
            SET @sonuc = 0;
        ELSE IF NOT ISNULL(@MIKTAR, 0) > 0
            SET @sonuc = 2;
        ELSE
        BEGIN
            INSERT INTO dbo.tb_stoktakiplistesi (CARI_KODU, STOK_KODU, MIKTAR)
            VALUES (@CARIKOD, @STOKKODU, @MIKTAR);
            SET @sonuc = 1;
        END;
        COMMIT TRANSACTION;
    END TRY
    BEGIN CATCH
        IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
        THROW;
    END CATCH;
    -- @sonuc
    SELECT @sonuc AS SONUC;
END;
GO
