-- ap_VadeKontrolSistemi: the customer's overdue debt (S1): the debits whose
-- due date lies more than VADE days back, less everything paid or credited,
-- never below 0; only for a customer the connection's user may see.
CREATE OR ALTER PROCEDURE dbo.ap_VadeKontrolSistemi
    @CARIKOD nvarchar(100),
    @VADE int
AS
BEGIN
    SET NOCOUNT ON;
    IF NOT EXISTS (SELECT 1 FROM dbo.vw_oturum_cari WHERE CARI_KOD = @CARIKOD)
    BEGIN
        DECLARE @mesaj nvarchar(300) = N'Bu carinin bilgilerini görme yetkiniz bulunmamaktadır: ' + ISNULL(@CARIKOD, N'');
        THROW 50000, @mesaj, 1;
    END;
    DECLARE @sinir date = DATEADD(DAY, -ISNULL(@VADE, 0), CAST(GETDATE() AS date));
    -- @sonuc
    SELECT
        CASE WHEN x.kalan > 0 THEN x.kalan ELSE 0 END AS S1
    FROM (
        SELECT ROUND(ISNULL(SUM(CASE WHEN CAST(ISNULL(VADE_TARIHI, TARIH) AS date) < @sinir THEN BORC ELSE 0 END), 0)
            - ISNULL(SUM(ALACAK), 0), 2) AS kalan
        FROM dbo.TBLCAHAR
        WHERE CARI_KOD = @CARIKOD
    ) AS x;
END;
GO
