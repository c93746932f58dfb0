-- ap_OncekiSeneCariHareket: the statement of the previous calendar year, its
-- balance running from that year's first movement.
CREATE OR ALTER PROCEDURE dbo.ap_OncekiSeneCariHareket
    @CARIKOD nvarchar(100)
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @yil int = YEAR(GETDATE()) - 1;
    -- @sonuc
    SELECT
        TARIH, BELGE_NO, VADE_TARIHI, BORC, ALACAK,
        ROUND(SUM(BORC - ALACAK) OVER (ORDER BY TARIH, INC_KEY_NUMBER ROWS UNBOUNDED PRECEDING), 2) AS BAKIYE,
        ACIKLAMA
    FROM dbo.TBLCAHAR
    WHERE CARI_KOD = @CARIKOD AND TARIH >= DATEFROMPARTS(@yil, 1, 1) AND TARIH < DATEFROMPARTS(@yil + 1, 1, 1)
    ORDER BY TARIH, INC_KEY_NUMBER;
END;
GO
