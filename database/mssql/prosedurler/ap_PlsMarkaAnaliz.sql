-- ap_PlsMarkaAnaliz: sales by supplier brand of the representative's
-- customers (every customer the connection's user may see when PLASIYERKODU
-- is empty) in the months STARTMONTH..ENDMONTH of the current year, computed
-- as ap_CariMarkaAnaliz. Compiled for the call's values: one representative
-- is read customer by customer (ix_sthar_cari_fatura), everyone along the
-- period (ix_sthar_fatura_tarih).
CREATE OR ALTER PROCEDURE dbo.ap_PlsMarkaAnaliz
    @PLASIYERKODU nvarchar(100),
    @STARTMONTH int,
    @ENDMONTH int
AS
BEGIN
    SET NOCOUNT ON;
    IF ISNULL(@STARTMONTH, 0) NOT BETWEEN 1 AND 12 OR ISNULL(@ENDMONTH, 0) NOT BETWEEN 1 AND 12
        THROW 50000, N'Ay 1 ile 12 arasında olmalıdır.', 1;
    IF @ENDMONTH < @STARTMONTH
        THROW 50000, N'Bitiş ayı başlangıç ayından önce olamaz.', 1;
    DECLARE @ilk datetime = DATEFROMPARTS(YEAR(GETDATE()), @STARTMONTH, 1);
    DECLARE @son datetime = DATEADD(MONTH, 1, DATEFROMPARTS(YEAR(GETDATE()), @ENDMONTH, 1));
    -- @sonuc
    SELECT
        ISNULL(s.MARKA, N'') AS marka,
        ROUND(SUM(CASE WHEN h.STHAR_GCKOD = N'C' THEN h.STHAR_GCMIK ELSE -h.STHAR_GCMIK END * h.STHAR_NF), 2)
        AS satis_tutari
    FROM dbo.vw_oturum_cari AS k
    INNER JOIN dbo.tb_carisabit AS c ON c.CARI_KOD = k.CARI_KOD
    INNER JOIN dbo.TBLSTHAR AS h ON h.STHAR_ACIKLAMA = c.CARI_KOD
    LEFT JOIN dbo.tb_stoksabit AS s ON s.STOK_KODU = h.STOK_KODU
    WHERE (ISNULL(@PLASIYERKODU, N'') = N'' OR c.PLASIYER_KODU = @PLASIYERKODU)
        AND h.STHAR_FTIRSIP IN (N'1', N'2')
        AND h.STHAR_TARIH >= @ilk AND h.STHAR_TARIH < @son
        AND ((h.STHAR_GCKOD = N'C' AND h.STHAR_FTIRSIP = N'1') OR (h.STHAR_GCKOD = N'G' AND h.STHAR_FTIRSIP = N'2'))
    GROUP BY ISNULL(s.MARKA, N'')
    ORDER BY satis_tutari DESC, ISNULL(s.MARKA, N'')
    OPTION (RECOMPILE);
END;
GO
