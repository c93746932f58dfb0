-- ap_SepetCariDegisim: moves the marked lines (sp_onay = 1) of the old
-- customer's basket to the new customer. PLASIYERKODU is the login code of
-- the user, a representative's (a customer user is refused): with TumSepet
-- false only the lines that user wrote (kayit_id) move, with TumSepet true
-- every marked line of the customer. The target must exist and, when the user
-- has a representative code of his own (a representative's card, or a
-- customer's own representative), must be served by that representative. A
-- product that the target basket already holds keeps its row: the quantities
-- are added onto one target row (the oldest, when the watch list left two),
-- which keeps its discount, note and special price.
-- One transaction: the moves between the two baskets are serialised by an
-- application lock of the pair (taken in code order, so two moves in
-- opposite directions do not deadlock); the marked lines, the target's rows
-- of their products and the gaps where such a row could be added are held
-- under update and key-range locks until the end.
CREATE OR ALTER PROCEDURE dbo.ap_SepetCariDegisim
    @EskiCariKod nvarchar(100),
    @YeniCariKod nvarchar(100),
    @PLASIYERKODU nvarchar(100),
    @TumSepet bit
AS
BEGIN
    SET NOCOUNT ON;
    SET XACT_ABORT ON;
    DECLARE @mesaj nvarchar(400);
    IF NOT EXISTS (SELECT 1 FROM dbo.tb_plasiyer WHERE plasiyer_giris_kodu = @PLASIYERKODU)
        THROW 50000, N'Sepeti başka bir cariye yalnızca plasiyer aktarabilir.', 1;
    IF LTRIM(RTRIM(ISNULL(@YeniCariKod, N''))) = N'' OR @YeniCariKod = @EskiCariKod
        THROW 50000, N'Yeni cari Kod girmelisiniz.', 1;
    IF NOT EXISTS (SELECT 1 FROM dbo.tb_carisabit WHERE CARI_KOD = @YeniCariKod)
    BEGIN
        SET @mesaj = N'Cari bulunamadı: ' + @YeniCariKod;
        THROW 50000, @mesaj, 1;
    END;
    DECLARE @kullaniciPlasiyer nvarchar(100) = COALESCE(
        (SELECT p.PLASIYER_KODU FROM dbo.tb_plasiyer AS p WHERE p.plasiyer_giris_kodu = @PLASIYERKODU),
        (SELECT g.PLASIYER_KODU FROM dbo.tb_carisabit AS g WHERE g.CARI_KOD = @PLASIYERKODU),
        N'');
    IF @kullaniciPlasiyer <> N''
        AND (SELECT c.PLASIYER_KODU FROM dbo.tb_carisabit AS c WHERE c.CARI_KOD = @YeniCariKod) <> @kullaniciPlasiyer
    BEGIN
        SET @mesaj = N'Cari ' + @YeniCariKod + N' başka bir plasiyere bağlı, sepet aktarılamaz.';
        THROW 50000, @mesaj, 1;
    END;
    DECLARE @tum bit = CASE WHEN ISNULL(@TumSepet, 0) <> 0 THEN 1 ELSE 0 END;
    DECLARE @eski nvarchar(100) = UPPER(ISNULL(@EskiCariKod, N''));
    DECLARE @yeni nvarchar(100) = UPPER(@YeniCariKod);
    DECLARE @kilit1 nvarchar(255) = N'tb_sepet:' + CASE WHEN @eski < @yeni THEN @eski ELSE @yeni END;
    DECLARE @kilit2 nvarchar(255) = N'tb_sepet:' + CASE WHEN @eski < @yeni THEN @yeni ELSE @eski END;
    DECLARE @sonuc int;
    DECLARE @aktarim TABLE (inckeyno int NOT NULL PRIMARY KEY, stok_kodu nvarchar(100) NOT NULL, miktar float NOT NULL);
    DECLARE @hedef TABLE (stok_kodu nvarchar(100) NOT NULL PRIMARY KEY, inckeyno int NOT NULL);
    BEGIN TRY
        BEGIN TRANSACTION;
        EXEC @sonuc = sp_getapplock @Resource = @kilit1, @LockMode = N'Exclusive', @LockOwner = N'Transaction';
        IF @sonuc < 0 THROW 50000, N'Sepet aktarılamadı, tekrar deneyiniz.', 1;
        IF @kilit2 <> @kilit1
        BEGIN
            EXEC @sonuc = sp_getapplock @Resource = @kilit2, @LockMode = N'Exclusive', @LockOwner = N'Transaction';
            IF @sonuc < 0 THROW 50000, N'Sepet aktarılamadı, tekrar deneyiniz.', 1;
        END;
        INSERT INTO @aktarim (inckeyno, stok_kodu, miktar)
        SELECT sp.inckeyno, sp.stok_kodu, sp.miktar
        FROM dbo.tb_sepet AS sp WITH (UPDLOCK, HOLDLOCK)
        WHERE sp.cari_kodu = @EskiCariKod AND sp.sp_onay = 1
            AND (@tum = 1 OR sp.kayit_id = @PLASIYERKODU);
        -- One target row per product takes the quantity: the oldest.
        INSERT INTO @hedef (stok_kodu, inckeyno)
        SELECT t.stok_kodu, MIN(t.inckeyno)
        FROM dbo.tb_sepet AS t WITH (UPDLOCK, HOLDLOCK)
        WHERE t.cari_kodu = @YeniCariKod
            AND t.stok_kodu IN (SELECT a.stok_kodu FROM @aktarim AS a)
        GROUP BY t.stok_kodu;
        UPDATE t
        SET miktar = t.miktar + x.miktar
        FROM dbo.tb_sepet AS t
        INNER JOIN @hedef AS h ON h.inckeyno = t.inckeyno
        INNER JOIN (
            SELECT a.stok_kodu, SUM(a.miktar) AS miktar FROM @aktarim AS a GROUP BY a.stok_kodu
        ) AS x ON x.stok_kodu = h.stok_kodu;
        DELETE sp
        FROM dbo.tb_sepet AS sp
        INNER JOIN @aktarim AS a ON a.inckeyno = sp.inckeyno
        WHERE EXISTS (SELECT 1 FROM @hedef AS h WHERE h.stok_kodu = a.stok_kodu);
        UPDATE sp
        SET cari_kodu = @YeniCariKod
        FROM dbo.tb_sepet AS sp
        INNER JOIN @aktarim AS a ON a.inckeyno = sp.inckeyno
        WHERE NOT EXISTS (SELECT 1 FROM @hedef AS h WHERE h.stok_kodu = a.stok_kodu);
        COMMIT TRANSACTION;
    END TRY
    BEGIN CATCH
        IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
        THROW;
    END CATCH;
END;
GO
