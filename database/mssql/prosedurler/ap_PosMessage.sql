-- ap_PosMessage: the POS payment notice of sales support, the oldest card
-- payment nobody has been told of yet, marked as told in the same statement
-- (READPAST skips a row another workstation is taking), so each payment is
-- announced once. Only a sales-support login (KULLANICITIPI 2) gets notices.
CREATE OR ALTER PROCEDURE dbo.ap_PosMessage
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @kod nvarchar(256) = CASE
        WHEN CHARINDEX(N'.t', APP_NAME() COLLATE Latin1_General_100_CS_AS) > 0
            THEN LEFT(APP_NAME(), CHARINDEX(N'.t', APP_NAME() COLLATE Latin1_General_100_CS_AS) - 1)
        ELSE APP_NAME()
    END;
    DECLARE @bildirilen TABLE (ISLEMNO int NOT NULL);
    IF EXISTS (
        SELECT 1 FROM dbo.tb_plasiyer AS u
        WHERE u.plasiyer_giris_kodu = @kod AND u.KULLANICITIPI = 2 AND u.PASIF = 0
    )
    BEGIN
        WITH ilk AS (
            SELECT TOP (1) p.ISLEMNO, p.BILDIRILDI
            FROM dbo.TB_SANALPOS AS p WITH (UPDLOCK, READPAST, ROWLOCK)
            WHERE p.BILDIRILDI = 0
            ORDER BY p.ISLEMTARIHI, p.ISLEMNO
        )
        UPDATE ilk SET BILDIRILDI = 1
        OUTPUT inserted.ISLEMNO INTO @bildirilen (ISLEMNO);
    END;
    -- @sonuc
    SELECT p.CARI_KOD, ISNULL(c.CARI_ISIM, N'') AS CARI_ISIM, p.TUTAR
    FROM @bildirilen AS b
    INNER JOIN dbo.TB_SANALPOS AS p ON p.ISLEMNO = b.ISLEMNO
    LEFT JOIN dbo.tb_carisabit AS c ON c.CARI_KOD = p.CARI_KOD;
END;
GO
