-- ap_GetAylikBorc: the customer's debit per month of the due date (the
-- movement date when there is none), newest month first.
CREATE OR ALTER PROCEDURE dbo.ap_GetAylikBorc
    @CARIKOD nvarchar(100)
AS
BEGIN
    SET NOCOUNT ON;
    -- @sonuc
    SELECT
        CONVERT(nvarchar(10), x.AY, 104) + N' - ' + CONVERT(nvarchar(10), EOMONTH(x.AY), 104) AS SURE,
        ROUND(SUM(x.BORC), 2) AS BORCT
    FROM (
        SELECT DATEFROMPARTS(YEAR(COALESCE(VADE_TARIHI, TARIH)), MONTH(COALESCE(VADE_TARIHI, TARIH)), 1) AS AY, BORC
        FROM dbo.TBLCAHAR
        WHERE CARI_KOD = @CARIKOD AND BORC <> 0
    ) AS x
    GROUP BY x.AY
    ORDER BY x.AY DESC;
END;
GO
