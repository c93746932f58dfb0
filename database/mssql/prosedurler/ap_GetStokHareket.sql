-- ap_GetStokHareket: every movement of one product in one branch and year,
-- newest first. YIL is the company of the year (TB_STOKTABLO.SIRKET; a plain
-- year is accepted too). When PLASIYERKODU is given, outgoing movements are
-- limited to the customers that representative serves; incoming movements
-- are all listed. ACIKLAMA names the customer or supplier of the document.
-- A seek on the movements' product/date index.
CREATE OR ALTER PROCEDURE dbo.ap_GetStokHareket
    @STOKKODU nvarchar(100),
    @SUBEKODU int,
    @YIL nvarchar(100),
    @PLASIYERKODU nvarchar(100)
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @hareketYili int = COALESCE(
        (SELECT t.YIL FROM dbo.TB_STOKTABLO AS t WHERE t.SIRKET = @YIL), TRY_CAST(LTRIM(RTRIM(@YIL)) AS int));
    -- a year outside what datetime holds finds nothing
    DECLARE @bas datetime = CASE WHEN @hareketYili BETWEEN 1753 AND 9998 THEN CAST(DATEFROMPARTS(@hareketYili, 1, 1) AS datetime) END;
    DECLARE @bit datetime = DATEADD(YEAR, 1, @bas);
    DECLARE @sube int = ISNULL(@SUBEKODU, 0);
    DECLARE @plasiyer nvarchar(100) = ISNULL(@PLASIYERKODU, N'');
    -- @sonuc
    SELECT
        h.STHAR_TARIH, h.FISNO, h.STHAR_HTUR, h.STHAR_NF,
        ROUND(h.STHAR_NF * (1 + h.STHAR_KDV / 100.0), 2) AS KDVLI,
        h.STHAR_DOVTIP, h.STHAR_DOVFIAT, h.SUBE_KODU, h.DEPO_KODU,
        CASE WHEN h.STHAR_GCKOD = N'G' THEN h.STHAR_GCMIK ELSE 0 END AS CLC_GIRIS_MIK,
        CASE WHEN h.STHAR_GCKOD = N'C' THEN h.STHAR_GCMIK ELSE 0 END AS CLC_CIKIS_MIK,
        LTRIM(RTRIM(h.STHAR_ACIKLAMA + N' ' + ISNULL(c.CARI_ISIM, N''))) AS ACIKLAMA,
        h.STHAR_GCKOD, h.STHAR_BF, h.STHAR_KDV, h.PLASIYER_KODU, h.STHAR_ACIKLAMA,
        h.IRSALIYE_NO, h.IRSALIYE_TARIH, h.STHAR_SATISK * 100000 AS STHAR_SATISK1, h.STHAR_SATISK2,
        h.STRA_SATISK3, h.STRA_SATISK4, h.STRA_SATISK5, h.STRA_SATISK6, h.STHAR_MALFISK,
        h.STHAR_ODEGUN, h.S_YEDEK2, h.STOK_KODU, h.INCKEYNO
    FROM dbo.TBLSTHAR AS h
    LEFT JOIN dbo.tb_carisabit AS c ON c.CARI_KOD = h.STHAR_ACIKLAMA
    WHERE h.STOK_KODU = @STOKKODU
        AND h.SUBE_KODU = @sube
        AND h.STHAR_TARIH >= @bas AND h.STHAR_TARIH < @bit
        AND (@plasiyer = N'' OR h.STHAR_GCKOD = N'G' OR c.PLASIYER_KODU = @plasiyer)
    ORDER BY h.STHAR_TARIH DESC, h.INCKEYNO DESC;
END;
GO
