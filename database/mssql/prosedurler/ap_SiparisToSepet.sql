-- ap_SiparisToSepet: puts the lines of an order back into its customer's
-- basket, stamped with the user's identity (role, representative code,
-- terminal, kayit_id), marked for ordering. A product the basket already
-- holds gets the quantity added onto one row (the oldest, when the watch list
-- left two); products no longer in the list are left out. The connection's
-- user must be allowed to see the order's customer. One transaction: the
-- basket's rows of the order's products, and the gaps where such a row could
-- be added, are held under update and key-range locks from the look-up to the
-- insert, so two callers never add a product twice.
CREATE OR ALTER PROCEDURE dbo.ap_SiparisToSepet
    @SIPNO int,
    @PLASIYERMI nvarchar(100),
    @PLASIYERKODU nvarchar(100),
    @TERMINALNO int,
    @KAYITID nvarchar(400)
AS
BEGIN
    SET NOCOUNT ON;
    SET XACT_ABORT ON;
    DECLARE @mesaj nvarchar(300);
    DECLARE @cari nvarchar(100) = (SELECT o.cari_kodu FROM dbo.tb_siparis AS o WHERE o.siparis_no = @SIPNO);
    IF @cari IS NULL
    BEGIN
        SET @mesaj = N'Sipariş bulunamadı: ' + ISNULL(CONVERT(nvarchar(12), @SIPNO), N'');
        THROW 50000, @mesaj, 1;
    END;
    IF NOT EXISTS (SELECT 1 FROM dbo.vw_oturum_cari WHERE CARI_KOD = @cari)
        THROW 50000, N'Bu müşterinin siparişlerini görme yetkiniz yok.', 1;
    DECLARE @donen TABLE (stok_kodu nvarchar(100) NOT NULL PRIMARY KEY, miktar float NOT NULL, sp_not nvarchar(max) NULL);
    DECLARE @hedef TABLE (stok_kodu nvarchar(100) NOT NULL PRIMARY KEY, inckeyno int NOT NULL);
    BEGIN TRY
        BEGIN TRANSACTION;
        INSERT INTO @donen (stok_kodu, miktar, sp_not)
        SELECT d.stok_kodu, SUM(d.miktar), MAX(d.sp_not)
        FROM dbo.tb_siparisdetay AS d
        WHERE d.siparis_no = @SIPNO AND d.miktar > 0
            AND EXISTS (SELECT 1 FROM dbo.tb_stoksabit AS s WHERE s.STOK_KODU = d.stok_kodu)
        GROUP BY d.stok_kodu;
        INSERT INTO @hedef (stok_kodu, inckeyno)
        SELECT b.stok_kodu, MIN(b.inckeyno)
        FROM dbo.tb_sepet AS b WITH (UPDLOCK, HOLDLOCK)
        WHERE b.cari_kodu = @cari
            AND b.stok_kodu IN (SELECT r.stok_kodu FROM @donen AS r)
        GROUP BY b.stok_kodu;
        UPDATE b
        SET miktar = b.miktar + r.miktar, sp_onay = 1
        FROM dbo.tb_sepet AS b
        INNER JOIN @hedef AS h ON h.inckeyno = b.inckeyno
        INNER JOIN @donen AS r ON r.stok_kodu = h.stok_kodu;
        INSERT INTO dbo.tb_sepet (
            cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk,
            kayit_id, sp_not, OZELFIYAT, sp_onay
        )
        SELECT
            @cari, r.stok_kodu, r.miktar, CASE WHEN @PLASIYERMI = N'E' THEN N'E' ELSE N'H' END,
            ISNULL(@PLASIYERKODU, N''), ISNULL(@TERMINALNO, 0), 0, ISNULL(@KAYITID, N''), ISNULL(r.sp_not, N''), 0, 1
        FROM @donen AS r
        WHERE NOT EXISTS (SELECT 1 FROM @hedef AS h WHERE h.stok_kodu = r.stok_kodu);
        COMMIT TRANSACTION;
    END TRY
    BEGIN CATCH
        IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
        THROW;
    END CATCH;
END;
GO
