-- ap_GetYaslandirmaRNK: the ageing page of one customer, the rows of
-- ap_GetYaslandirma with the running weighted average of the days overdue,
-- the overdue mark and the part already paid; the card's KULL fields as
-- outputs; only for a customer the connection's user may see.
CREATE OR ALTER PROCEDURE dbo.ap_GetYaslandirmaRNK
    @CARIKOD nvarchar(100),
    @GECIKMEGUN int OUTPUT,
    @ODEMEVADE datetime OUTPUT,
    @CARIISIM nvarchar(400) OUTPUT,
    @CARIADRES nvarchar(max) OUTPUT,
    @CARIL nvarchar(400) OUTPUT,
    @CARIILCE nvarchar(400) OUTPUT,
    @CARITEL nvarchar(400) OUTPUT,
    @CARIKOSULKOD nvarchar(100) OUTPUT,
    @KULL2S nvarchar(400) OUTPUT,
    @KULL3S nvarchar(400) OUTPUT,
    @KULL4S nvarchar(400) OUTPUT,
    @KULL6S nvarchar(400) OUTPUT,
    @KULL8S nvarchar(400) OUTPUT,
    @KULL8N float OUTPUT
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
        @CARIILCE = ISNULL(ILCE, N''), @CARITEL = ISNULL(TEL1, N''), @CARIKOSULKOD = KOSUL_KODU,
        @KULL2S = ISNULL(KULL2S, N''), @KULL3S = ISNULL(KULL3S, N''), @KULL4S = ISNULL(KULL4S, N''),
        @KULL6S = ISNULL(KULL6S, N''), @KULL8S = ISNULL(KULL8S, N''), @KULL8N = ISNULL(KULL8N, 0)
    FROM dbo.tb_carisabit
    WHERE CARI_KOD = @CARIKOD;
    SELECT @GECIKMEGUN = CAST(ISNULL(ROUND(SUM(ACIK * GUN) / NULLIF(SUM(ACIK), 0), 0), 0) AS int)
    FROM dbo.vw_yaslandirma_acik
    WHERE CARI_KOD = @CARIKOD AND ACIK > 0;
    SET @ODEMEVADE = CAST(DATEADD(DAY, -ISNULL(@GECIKMEGUN, 0), CAST(GETDATE() AS date)) AS datetime);
    -- @sonuc
    SELECT
        TARIH AS tarih, BELGE_NO AS fisno, LEFT(ACIKLAMA, 80) AS aciklama, VADE AS vade, ACIK AS tutar, GUN AS gun,
        ROUND(SUM(ACIK) OVER (ORDER BY VADE, TARIH, INC_KEY_NUMBER ROWS UNBOUNDED PRECEDING), 2) AS TOPLAM,
        ROUND(SUM(ACIK * GUN) OVER (ORDER BY VADE, TARIH, INC_KEY_NUMBER ROWS UNBOUNDED PRECEDING)
            / SUM(ACIK) OVER (ORDER BY VADE, TARIH, INC_KEY_NUMBER ROWS UNBOUNDED PRECEDING), 2) AS ORTALAMA,
        CASE WHEN GUN > 0 THEN 1 ELSE 0 END AS Kirmizimi,
        ROUND(BORC - ACIK, 2) AS telafi
    FROM dbo.vw_yaslandirma_acik
    WHERE CARI_KOD = @CARIKOD AND ACIK > 0
    ORDER BY VADE, TARIH, INC_KEY_NUMBER;
END;
GO
