-- ap_GetCariStokHareket: movements of one product on the documents of one
-- customer in one year, newest first. YIL is the company of the year
-- (TB_STOKTABLO.SIRKET; a plain year is accepted too). When PLASIYERKODU is
-- given the customer must be one the representative serves, otherwise nothing
-- is listed. Refused: a customer outside the caller's scope (vw_oturum_cari)
-- and, for a customer, outside the accounts of his group (AYNICARI). A seek
-- on the movements' customer/product/date index.
CREATE OR ALTER PROCEDURE dbo.ap_GetCariStokHareket
    @STOKKODU nvarchar(100),
    @CARIKOD nvarchar(100),
    @YIL nvarchar(100),
    @PLASIYERKODU nvarchar(100)
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @oturum nvarchar(256) = CASE
        WHEN CHARINDEX(N'.t', APP_NAME() COLLATE Latin1_General_100_CS_AS) > 0
            THEN LEFT(APP_NAME(), CHARINDEX(N'.t', APP_NAME() COLLATE Latin1_General_100_CS_AS) - 1)
        ELSE APP_NAME()
    END;
    IF NOT EXISTS (SELECT 1 FROM dbo.vw_oturum_cari AS o WHERE o.CARI_KOD = @CARIKOD)
        AND NOT EXISTS (
            SELECT 1 FROM dbo.tb_carisabit AS a
            INNER JOIN dbo.tb_carisabit AS b ON b.AYNICARI = a.AYNICARI
            WHERE a.CARI_KOD = @oturum AND a.AYNICARI <> N'' AND b.CARI_KOD = @CARIKOD
                AND NOT EXISTS (SELECT 1 FROM dbo.tb_plasiyer AS p WHERE p.plasiyer_giris_kodu = @oturum)
        )
        THROW 50000, N'Bu carinin hareketlerini görme yetkiniz yok.', 1;
    DECLARE @hareketYili int = COALESCE(
        (SELECT t.YIL FROM dbo.TB_STOKTABLO AS t WHERE t.SIRKET = @YIL), TRY_CAST(LTRIM(RTRIM(@YIL)) AS int));
    -- a year outside what datetime holds finds nothing
    DECLARE @bas datetime = CASE WHEN @hareketYili BETWEEN 1753 AND 9998 THEN CAST(DATEFROMPARTS(@hareketYili, 1, 1) AS datetime) END;
    DECLARE @bit datetime = DATEADD(YEAR, 1, @bas);
    DECLARE @listele bit = CASE
        WHEN ISNULL(@PLASIYERKODU, N'') = N'' THEN 1
        WHEN EXISTS (
            SELECT 1 FROM dbo.tb_carisabit AS c WHERE c.CARI_KOD = @CARIKOD AND c.PLASIYER_KODU = @PLASIYERKODU
        ) THEN 1
        ELSE 0
    END;
    -- @sonuc
    SELECT
        h.STHAR_TARIH, h.FISNO, h.STHAR_HTUR, h.STHAR_NF,
        ROUND(h.STHAR_NF * (1 + h.STHAR_KDV / 100.0), 2) AS KDVLI,
        h.STHAR_DOVTIP, h.STHAR_DOVFIAT, h.SUBE_KODU, h.DEPO_KODU,
        CASE WHEN h.STHAR_GCKOD = N'G' THEN h.STHAR_GCMIK ELSE 0 END AS CLC_GIRIS_MIK,
        CASE WHEN h.STHAR_GCKOD = N'C' THEN h.STHAR_GCMIK ELSE 0 END AS CLC_CIKIS_MIK,
        h.STHAR_GCKOD, h.STHAR_BF, h.STHAR_KDV, h.PLASIYER_KODU, h.STHAR_ACIKLAMA,
        h.IRSALIYE_NO, h.IRSALIYE_TARIH, h.STHAR_SATISK * 100000 AS STHAR_SATISK1, h.STHAR_SATISK2,
        h.STRA_SATISK3, h.STRA_SATISK4, h.STRA_SATISK5, h.STRA_SATISK6, h.STHAR_MALFISK,
        h.STHAR_ODEGUN, h.S_YEDEK2, h.STOK_KODU, h.INCKEYNO
    FROM dbo.TBLSTHAR AS h
    WHERE h.STHAR_ACIKLAMA = @CARIKOD AND h.STOK_KODU = @STOKKODU
        AND h.STHAR_TARIH >= @bas AND h.STHAR_TARIH < @bit
        AND @listele = 1
    ORDER BY h.STHAR_TARIH DESC, h.INCKEYNO DESC;
END;
GO
