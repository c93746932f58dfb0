-- ap_PlsOdemeAnalizi: returns and collections of the representative's
-- customers (every customer the connection's user may see when PLASIYERKODU
-- is empty) in the months BAS..BIT of the current year, each as a percentage
-- of the sales invoiced ('B' debits) in those months, rounded to 2 decimals;
-- 0 when nothing was invoiced. The movements are summed in one pass, then
-- turned into the six rows: IADEYUZDE 'C' returns invoice, CEKODEMEYUZDE 'E'
-- cheque, SENETODEMEYUZDE 'F' bond, NAKITODEMEYUZDE 'D' cash,
-- HAVALEODEMEYUZDE 'G' transfer, KKARTIODEMEYUZDE 'H' card.
CREATE OR ALTER PROCEDURE dbo.ap_PlsOdemeAnalizi
    @PLASIYERKODU nvarchar(100),
    @BAS int,
    @BIT int
AS
BEGIN
    SET NOCOUNT ON;
    IF ISNULL(@BAS, 0) NOT BETWEEN 1 AND 12 OR ISNULL(@BIT, 0) NOT BETWEEN 1 AND 12
        THROW 50000, N'Ay 1 ile 12 arasında olmalıdır.', 1;
    IF @BIT < @BAS
        THROW 50000, N'Bitiş ayı başlangıç ayından önce olamaz.', 1;
    DECLARE @ilk datetime = DATEFROMPARTS(YEAR(GETDATE()), @BAS, 1);
    DECLARE @son datetime = DATEADD(MONTH, 1, DATEFROMPARTS(YEAR(GETDATE()), @BIT, 1));
    -- @sonuc
    WITH toplam AS (
        SELECT
            ISNULL(SUM(CASE WHEN h.HAREKET_TURU = N'B' THEN h.BORC ELSE 0 END), 0) AS SATIS,
            ISNULL(SUM(CASE WHEN h.HAREKET_TURU = N'C' THEN h.ALACAK ELSE 0 END), 0) AS IADE,
            ISNULL(SUM(CASE WHEN h.HAREKET_TURU = N'E' THEN h.ALACAK ELSE 0 END), 0) AS CEK,
            ISNULL(SUM(CASE WHEN h.HAREKET_TURU = N'F' THEN h.ALACAK ELSE 0 END), 0) AS SENET,
            ISNULL(SUM(CASE WHEN h.HAREKET_TURU = N'D' THEN h.ALACAK ELSE 0 END), 0) AS NAKIT,
            ISNULL(SUM(CASE WHEN h.HAREKET_TURU = N'G' THEN h.ALACAK ELSE 0 END), 0) AS HAVALE,
            ISNULL(SUM(CASE WHEN h.HAREKET_TURU = N'H' THEN h.ALACAK ELSE 0 END), 0) AS KKARTI
        FROM dbo.vw_oturum_cari AS k
        INNER JOIN dbo.tb_carisabit AS c ON c.CARI_KOD = k.CARI_KOD
        INNER JOIN dbo.TBLCAHAR AS h ON h.CARI_KOD = c.CARI_KOD
        WHERE (ISNULL(@PLASIYERKODU, N'') = N'' OR c.PLASIYER_KODU = @PLASIYERKODU)
            AND h.TARIH >= @ilk AND h.TARIH < @son
    )
    SELECT
        t.ISLEM,
        CASE WHEN x.SATIS > 0 THEN ROUND(100.0 * t.ALACAK / x.SATIS, 2) ELSE 0 END AS MIKTAR
    FROM toplam AS x
    CROSS APPLY (
        VALUES (1, N'IADEYUZDE', x.IADE), (2, N'CEKODEMEYUZDE', x.CEK), (3, N'SENETODEMEYUZDE', x.SENET),
        (4, N'NAKITODEMEYUZDE', x.NAKIT), (5, N'HAVALEODEMEYUZDE', x.HAVALE), (6, N'KKARTIODEMEYUZDE', x.KKARTI)
    ) AS t (SIRA, ISLEM, ALACAK)
    ORDER BY t.SIRA
    OPTION (RECOMPILE);
END;
GO
