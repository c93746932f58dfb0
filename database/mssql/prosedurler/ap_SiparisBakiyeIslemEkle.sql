-- ap_SiparisBakiyeIslemEkle: records one decision on an open order balance.
-- KAYITID is the writer: a customer may decide on his own balances only, a
-- representative on those of his customers, sales support (empty
-- representative code) on any. The order line must be an open line of that
-- customer's order, and the quantity no more than what is open. One
-- transaction: the order's lines are read under a shared range lock held to
-- the insert, so the balance checked is the balance decided on.
CREATE OR ALTER PROCEDURE dbo.ap_SiparisBakiyeIslemEkle
    @cari_kod nvarchar(100),
    @islem_tarih nvarchar(100),
    @stok_kodu nvarchar(100),
    @siparis_no nvarchar(100),
    @kalan_miktar float,
    @islem nvarchar(100),
    @durum nvarchar(100),
    @ACIKLAMA nvarchar(max),
    @KAYITID nvarchar(400),
    @TERMINALNO int
AS
BEGIN
    SET NOCOUNT ON;
    SET XACT_ABORT ON;
    DECLARE @mesaj nvarchar(600);
    IF ISNULL(@islem, N'') NOT IN (N'IPTAL', N'SEVK')
        THROW 50000, N'İşlem "İptal Et" ya da "Sevk Et" olmalı.', 1;
    -- LEN leaves trailing blanks out; they count here
    IF LEN(ISNULL(@ACIKLAMA, N'') + N'.') - 1 > 200
        THROW 50000, N'Açıklama en çok 200 karakter olabilir.', 1;
    IF NOT (
        ISNULL(@KAYITID, N'') = ISNULL(@cari_kod, N'')
        AND NOT EXISTS (SELECT 1 FROM dbo.tb_plasiyer AS p WHERE p.plasiyer_giris_kodu = @KAYITID)
    )
    AND NOT EXISTS (
        SELECT 1 FROM dbo.tb_plasiyer AS p
        INNER JOIN dbo.tb_carisabit AS c ON c.CARI_KOD = @cari_kod
        WHERE p.plasiyer_giris_kodu = @KAYITID AND p.PASIF = 0
            AND (p.PLASIYER_KODU = N'' OR p.PLASIYER_KODU = c.PLASIYER_KODU)
    )
    BEGIN
        SET @mesaj = N'Bu carinin sipariş bakiyeleri için yetkiniz yok: ' + ISNULL(@cari_kod, N'');
        THROW 50000, @mesaj, 1;
    END;
    -- ISO text (with a blank or a T) whatever the session's date format; a
    -- plain datetime cast would read yyyy-dd-mm under a day-first login language
    DECLARE @tarih datetime = CAST(TRY_CAST(@islem_tarih AS datetime2(3)) AS datetime);
    DECLARE @acik float;
    DECLARE @var bit;
    BEGIN TRY
        BEGIN TRANSACTION;
        SELECT @acik = SUM(a.KALANMIK), @var = MAX(CASE WHEN a.KALANMIK > 0 THEN 1 ELSE 0 END)
        FROM dbo.vw_acik_siparis_satiri AS a WITH (HOLDLOCK)
        WHERE a.FISNO = @siparis_no AND a.STOK_KODU = @stok_kodu AND a.CARI_KODU = @cari_kod;
        IF ISNULL(@var, 0) = 0
        BEGIN
            SET @mesaj = N'Sipariş bakiyesi bulunamadı: ' + ISNULL(@siparis_no, N'') + N' / ' + ISNULL(@stok_kodu, N'');
            THROW 50000, @mesaj, 1;
        END;
        IF ISNULL(@kalan_miktar, 0) > @acik + 1e-9
        BEGIN
            SET @mesaj = N'Kalan miktar açık sipariş miktarından büyük olamaz: ' + ISNULL(@stok_kodu, N'');
            THROW 50000, @mesaj, 1;
        END;
        INSERT INTO dbo.tb_siparisbakiyeislem (
            cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar, islem, durum, ACIKLAMA, KAYITID, TERMINALNO
        )
        VALUES (
            @cari_kod, @tarih, @stok_kodu, @siparis_no, @kalan_miktar, @islem,
            ISNULL(@durum, N'A'), ISNULL(@ACIKLAMA, N''), ISNULL(@KAYITID, N''), ISNULL(@TERMINALNO, 0)
        );
        COMMIT TRANSACTION;
    END TRY
    BEGIN CATCH
        IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
        THROW;
    END CATCH;
END;
GO
