-- ap_CariMarkaAnalizDetay: the products behind ap_CariMarkaAnaliz, per brand
-- and product the net quantity (sold less returned) in the same lines and
-- months; same checks.
CREATE OR ALTER PROCEDURE dbo.ap_CariMarkaAnalizDetay
    @CARIKOD nvarchar(100),
    @STARTMONTH int,
    @ENDMONTH int
AS
BEGIN
    SET NOCOUNT ON;
    IF ISNULL(@STARTMONTH, 0) NOT BETWEEN 1 AND 12 OR ISNULL(@ENDMONTH, 0) NOT BETWEEN 1 AND 12
        THROW 50000, N'Ay 1 ile 12 arasında olmalıdır.', 1;
    IF @ENDMONTH < @STARTMONTH
        THROW 50000, N'Bitiş ayı başlangıç ayından önce olamaz.', 1;
    IF NOT EXISTS (SELECT 1 FROM dbo.vw_oturum_cari AS k WHERE k.CARI_KOD = @CARIKOD)
        THROW 50000, N'Bu müşterinin bilgilerini görme yetkiniz yok.', 1;
    DECLARE @ilk datetime = DATEFROMPARTS(YEAR(GETDATE()), @STARTMONTH, 1);
    DECLARE @son datetime = DATEADD(MONTH, 1, DATEFROMPARTS(YEAR(GETDATE()), @ENDMONTH, 1));
    -- @sonuc
    SELECT
        ISNULL(s.MARKA, N'') AS MARKA, h.STOK_KODU, ISNULL(s.STOK_ADI, N'') AS STOK_ADI,
        SUM(CASE WHEN h.STHAR_GCKOD = N'C' THEN h.STHAR_GCMIK ELSE -h.STHAR_GCMIK END) AS MIKTAR
    FROM dbo.TBLSTHAR AS h
    LEFT JOIN dbo.tb_stoksabit AS s ON s.STOK_KODU = h.STOK_KODU
    WHERE h.STHAR_ACIKLAMA = @CARIKOD
        AND h.STHAR_FTIRSIP IN (N'1', N'2')
        AND h.STHAR_TARIH >= @ilk AND h.STHAR_TARIH < @son
        AND ((h.STHAR_GCKOD = N'C' AND h.STHAR_FTIRSIP = N'1') OR (h.STHAR_GCKOD = N'G' AND h.STHAR_FTIRSIP = N'2'))
    GROUP BY ISNULL(s.MARKA, N''), h.STOK_KODU, ISNULL(s.STOK_ADI, N'')
    ORDER BY ISNULL(s.MARKA, N''), MIKTAR DESC, h.STOK_KODU;
END;
GO
