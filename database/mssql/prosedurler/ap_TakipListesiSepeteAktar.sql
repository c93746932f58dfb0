-- ap_TakipListesiSepeteAktar: moves the ticked entries (onay = 1) among the
-- keys ANAHTARLAR (",1,5,9,", the rows the arrivals dialog shows) of the
-- customer's watch list into his basket: one new basket row per entry with
-- the entry's quantity, without looking for a row of the product already
-- there, and the entries are deleted. The delete comes first and hands its
-- rows on (OUTPUT), in the same transaction as the inserts: of two callers
-- the second waits on the deleted rows, then finds them gone, so an entry
-- moves once and is never lost. Answers the number of rows moved.
CREATE OR ALTER PROCEDURE dbo.ap_TakipListesiSepeteAktar
    @CARIKOD nvarchar(100),
    @ANAHTARLAR nvarchar(max),
    @PLASIYERMI nvarchar(100),
    @PLASIYERKODU nvarchar(100),
    @TERMINALNO int,
    @KAYITID nvarchar(400)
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
    DECLARE @anahtarListesi nvarchar(max) = ISNULL(@ANAHTARLAR, N'');
    DECLARE @aktarim TABLE (inckeyno int NOT NULL PRIMARY KEY, stok_kodu nvarchar(100) NOT NULL, miktar float NOT NULL);
    BEGIN TRY
        BEGIN TRANSACTION;
        DELETE t
        OUTPUT deleted.INCKEYNO, deleted.STOK_KODU, deleted.MIKTAR INTO @aktarim (inckeyno, stok_kodu, miktar)
        FROM dbo.tb_stoktakiplistesi AS t
        WHERE t.CARI_KODU = @CARIKOD AND t.onay = 1
            AND CHARINDEX(N',' + CONVERT(nvarchar(12), t.INCKEYNO) + N',', @anahtarListesi) > 0;
        INSERT INTO dbo.tb_sepet (
            cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk, kayit_id, sp_not, OZELFIYAT
        )
        SELECT
            @CARIKOD, a.stok_kodu, a.miktar, ISNULL(@PLASIYERMI, N'H'), ISNULL(@PLASIYERKODU, N''),
            ISNULL(@TERMINALNO, 0), 0, ISNULL(@KAYITID, N''), N'', 0
        FROM @aktarim AS a
        ORDER BY a.inckeyno;
        COMMIT TRANSACTION;
    END TRY
    BEGIN CATCH
        IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
        THROW;
    END CATCH;
    -- @sonuc
    SELECT COUNT(*) AS AKTARILAN FROM @aktarim;
END;
GO
