-- ap_CariHareketDokumu: the statement as it is printed, with the totals and
-- the customer's card as outputs.
CREATE OR ALTER PROCEDURE dbo.ap_CariHareketDokumu
    @CARIKOD nvarchar(100),
    @TBORC float OUTPUT,
    @TALACAK float OUTPUT,
    @CARIISIM nvarchar(400) OUTPUT,
    @CARIADRES nvarchar(max) OUTPUT,
    @CARIL nvarchar(400) OUTPUT,
    @CARIILCE nvarchar(400) OUTPUT,
    @CARITEL nvarchar(400) OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    SELECT @TBORC = COALESCE(SUM(BORC), 0), @TALACAK = COALESCE(SUM(ALACAK), 0)
    FROM dbo.TBLCAHAR
    WHERE CARI_KOD = @CARIKOD;
    SELECT
        @CARIISIM = CARI_ISIM,
        @CARIADRES = LTRIM(RTRIM(CONCAT(ADRES1, N' ', ADRES2))),
        @CARIL = ISNULL(IL, N''),
        @CARIILCE = ISNULL(ILCE, N''),
        @CARITEL = ISNULL(TEL1, N'')
    FROM dbo.tb_carisabit
    WHERE CARI_KOD = @CARIKOD;
    -- @sonuc
    SELECT
        TARIH, BELGE_NO, VADE_TARIHI, BORC, ALACAK,
        ROUND(SUM(BORC - ALACAK) OVER (ORDER BY TARIH, INC_KEY_NUMBER ROWS UNBOUNDED PRECEDING), 2) AS BAKIYE,
        ACIKLAMA
    FROM dbo.TBLCAHAR
    WHERE CARI_KOD = @CARIKOD
    ORDER BY TARIH, INC_KEY_NUMBER;
END;
GO
