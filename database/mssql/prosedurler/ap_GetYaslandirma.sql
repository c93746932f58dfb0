-- ap_GetYaslandirma: the printed ageing of one customer, his open debts
-- (vw_yaslandirma_acik) in due-date order with ADAT and the running total;
-- GECIKMEGUN the amount-weighted average days overdue, ODEMEVADE today
-- minus that; only for a customer the connection's user may see.
CREATE OR ALTER PROCEDURE dbo.ap_GetYaslandirma
    @CARIKOD nvarchar(100),
    @GECIKMEGUN int OUTPUT,
    @ODEMEVADE datetime OUTPUT,
    @CARIISIM nvarchar(400) OUTPUT,
    @CARIADRES nvarchar(max) OUTPUT,
    @CARIL nvarchar(400) OUTPUT,
    @CARIILCE nvarchar(400) OUTPUT,
    @CARITEL nvarchar(400) OUTPUT,
    @CARIKOSULKOD nvarchar(100) OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    IF NOT EXISTS (SELECT 1 FROM dbo.vw_oturum_cari WHERE CARI_KOD = @CARIKOD)
    BEGIN
        DECLARE @mesaj nvarchar(300) = N'Bu carinin bilgilerini görme yetkiniz bulunmamaktadır: ' + ISNULL(@CARIKOD, N'');
        THROW 50000, @mesaj, 1;
    END;
    SELECT
        @CARIISIM = CARI_ISIM, @CARIADRES = ISNULL(ADRES1, N''), @CARIL = ISNULL(IL, N''),
        @CARIILCE = ISNULL(ILCE, N''), @CARITEL = ISNULL(TEL1, N''), @CARIKOSULKOD = KOSUL_KODU
    FROM dbo.tb_carisabit
    WHERE CARI_KOD = @CARIKOD;
    SELECT @GECIKMEGUN = CAST(ISNULL(ROUND(SUM(ACIK * GUN) / NULLIF(SUM(ACIK), 0), 0), 0) AS int)
    FROM dbo.vw_yaslandirma_acik
    WHERE CARI_KOD = @CARIKOD AND ACIK > 0;
    SET @ODEMEVADE = CAST(DATEADD(DAY, -ISNULL(@GECIKMEGUN, 0), CAST(GETDATE() AS date)) AS datetime);
    -- @sonuc
    SELECT
        BELGE_NO AS FISNO, LEFT(ACIKLAMA, 80) AS ACIKLAMA, VADE, ACIK AS TUTAR,
        ROUND(ACIK * GUN, 2) AS ADAT, GUN,
        ROUND(SUM(ACIK) OVER (ORDER BY VADE, TARIH, INC_KEY_NUMBER ROWS UNBOUNDED PRECEDING), 2) AS TOPLAM,
        TARIH
    FROM dbo.vw_yaslandirma_acik
    WHERE CARI_KOD = @CARIKOD AND ACIK > 0
    ORDER BY VADE, TARIH, INC_KEY_NUMBER;
END;
GO
