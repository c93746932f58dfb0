-- ap_CariHareket: the customer's account statement in date order with the
-- running balance, the marks of rows whose electronic document or shipment
-- page can be opened, and the debit and credit totals.
CREATE OR ALTER PROCEDURE dbo.ap_CariHareket
    @CARIKOD nvarchar(100),
    @TBORC float OUTPUT,
    @TALACAK float OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    SELECT @TBORC = COALESCE(SUM(BORC), 0), @TALACAK = COALESCE(SUM(ALACAK), 0)
    FROM dbo.TBLCAHAR
    WHERE CARI_KOD = @CARIKOD;
    -- @sonuc
    SELECT
        h.TARIH, h.BELGE_NO, h.ACIKLAMA, h.PLASIYER_KODU, h.VADE_TARIHI, h.BORC, h.ALACAK,
        ROUND(SUM(h.BORC - h.ALACAK) OVER (ORDER BY h.TARIH, h.INC_KEY_NUMBER ROWS UNBOUNDED PRECEDING), 2)
        AS BAKIYE,
        CASE WHEN e.UUID IS NOT NULL THEN N'Getir' ELSE N'' END AS EBELGE,
        CASE WHEN ISNULL(k.KARGOHTML, N'') <> N'' THEN N'Getir' ELSE N'' END AS KARGO,
        e.UUID, e.TIP, k.KARGOHTML, h.HAREKET_TURU
    FROM dbo.TBLCAHAR AS h
    LEFT JOIN dbo.TB_EBELGE AS e ON e.BELGE_NO = h.BELGE_NO AND e.CARI_KOD = h.CARI_KOD
    LEFT JOIN dbo.TB_KARGO AS k ON k.BELGE_NO = h.BELGE_NO AND k.CARI_KOD = h.CARI_KOD
    WHERE h.CARI_KOD = @CARIKOD
    ORDER BY h.TARIH, h.INC_KEY_NUMBER;
END;
GO
