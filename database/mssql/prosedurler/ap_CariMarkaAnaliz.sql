-- ap_CariMarkaAnaliz: the customer's sales by supplier brand in the months
-- STARTMONTH..ENDMONTH (1..12) of the current year: quantity x net price of
-- his sales-invoice lines (kind 1, 'C') less the same of his returns-invoice
-- lines (kind 2, 'G'), largest first; only for a customer the connection's
-- user may see. Read along ix_sthar_cari_fatura (erp/uygulama_indeksleri.sql).
CREATE OR ALTER PROCEDURE dbo.ap_CariMarkaAnaliz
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
        ISNULL(s.MARKA, N'') AS marka,
        ROUND(SUM(CASE WHEN h.STHAR_GCKOD = N'C' THEN h.STHAR_GCMIK ELSE -h.STHAR_GCMIK END * h.STHAR_NF), 2)
        AS satis_tutari
    FROM dbo.TBLSTHAR AS h
    LEFT JOIN dbo.tb_stoksabit AS s ON s.STOK_KODU = h.STOK_KODU
    WHERE h.STHAR_ACIKLAMA = @CARIKOD
        AND h.STHAR_FTIRSIP IN (N'1', N'2')
        AND h.STHAR_TARIH >= @ilk AND h.STHAR_TARIH < @son
        AND ((h.STHAR_GCKOD = N'C' AND h.STHAR_FTIRSIP = N'1') OR (h.STHAR_GCKOD = N'G' AND h.STHAR_FTIRSIP = N'2'))
    GROUP BY ISNULL(s.MARKA, N'')
    ORDER BY satis_tutari DESC, ISNULL(s.MARKA, N'');
END;
GO
