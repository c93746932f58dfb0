-- ap_PlasiyerPrim: the bonus of the representative (of every representative
-- whose customers the connection's user may see when PLASIYERKODU is empty)
-- between the two days (both included), one row per account movement of his
-- customers: sales invoice 'B' (TUTAR = BORC) and returns invoice 'C'
-- (TUTAR = -ALACAK) at the sales rate, collections 'D'..'H' (TUTAR = ALACAK)
-- at the collection rate. The representative is the customer's; the rates
-- are his rows of TB_PRIMORAN, else those of '' (everyone), else 0. PRIM is
-- rounded to 2 decimals per row.
CREATE OR ALTER PROCEDURE dbo.ap_PlasiyerPrim
    @PLASIYERKODU nvarchar(100),
    @BASLAMA datetime,
    @BITIS datetime
AS
BEGIN
    SET NOCOUNT ON;
    IF CAST(@BASLAMA AS date) > CAST(@BITIS AS date)
        THROW 50000, N'Başlangıç tarihi bitiş tarihinden sonra olamaz.', 1;
    DECLARE @ilk datetime = CAST(CAST(@BASLAMA AS date) AS datetime);
    DECLARE @son datetime = DATEADD(DAY, 1, CAST(CAST(@BITIS AS date) AS datetime));
    -- @sonuc
    SELECT
        t.TIPI, t.BELGE_NO, t.TARIH, t.VADE_TARIHI, t.CARI_KOD, t.CARI_ISIM, t.ACIKLAMA, t.TUTAR,
        ROUND(t.TUTAR * COALESCE(o.ORAN, g.ORAN, 0) / 100.0, 2) AS PRIM,
        t.HAREKET_TURU, t.PLASIYER_KODU
    FROM (
        SELECT
            CASE h.HAREKET_TURU WHEN N'B' THEN N'Satis Prim' WHEN N'C' THEN N'Iade Prim' ELSE N'Tahsilat Prim' END
            AS TIPI,
            CASE WHEN h.HAREKET_TURU IN (N'B', N'C') THEN N'Satis Prim' ELSE N'Tahsilat Prim' END AS ORANTIPI,
            h.BELGE_NO, h.TARIH, h.VADE_TARIHI, h.CARI_KOD, c.CARI_ISIM, h.ACIKLAMA,
            CASE h.HAREKET_TURU WHEN N'B' THEN h.BORC WHEN N'C' THEN -h.ALACAK ELSE h.ALACAK END AS TUTAR,
            h.HAREKET_TURU, c.PLASIYER_KODU, h.INC_KEY_NUMBER
        FROM dbo.vw_oturum_cari AS k
        INNER JOIN dbo.tb_carisabit AS c ON c.CARI_KOD = k.CARI_KOD
        INNER JOIN dbo.TBLCAHAR AS h ON h.CARI_KOD = c.CARI_KOD
        WHERE (ISNULL(@PLASIYERKODU, N'') = N'' OR c.PLASIYER_KODU = @PLASIYERKODU)
            AND h.TARIH >= @ilk AND h.TARIH < @son
            AND h.HAREKET_TURU IN (N'B', N'C', N'D', N'E', N'F', N'G', N'H')
    ) AS t
    -- at most one row each: the key of TB_PRIMORAN is (PLASIYER_KODU, TIPI)
    LEFT JOIN dbo.TB_PRIMORAN AS o ON o.PLASIYER_KODU = t.PLASIYER_KODU AND o.TIPI = t.ORANTIPI
    LEFT JOIN dbo.TB_PRIMORAN AS g ON g.PLASIYER_KODU = N'' AND g.TIPI = t.ORANTIPI
    ORDER BY t.TARIH, t.CARI_KOD, t.INC_KEY_NUMBER
    OPTION (RECOMPILE);
END;
GO
