-- ap_SanalPOSOdeme: card payments of the days BASLAMA..BITIS (both included)
-- of one representative's customers, or of every customer the connection's
-- user may see when PLASIYERKODU is empty; newest first.
CREATE OR ALTER PROCEDURE dbo.ap_SanalPOSOdeme
    @PLASIYERKODU nvarchar(100),
    @BASLAMA datetime,
    @BITIS datetime
AS
BEGIN
    SET NOCOUNT ON;
    -- @sonuc
    SELECT
        p.CARI_KOD AS cari_kod, ISNULL(c.CARI_ISIM, N'') AS cari_isim, ISNULL(c.PLASIYER_KODU, N'') AS PLASIYER_KODU,
        p.ISLEMTARIHI, p.BANKAADI, p.TAKSITSAYISI, p.KARTUZERINDEKIISIM, p.IS3D, p.TUTAR
    FROM dbo.TB_SANALPOS AS p
    INNER JOIN dbo.vw_oturum_cari AS k ON k.CARI_KOD = p.CARI_KOD
    INNER JOIN dbo.tb_carisabit AS c ON c.CARI_KOD = p.CARI_KOD
    WHERE (ISNULL(@PLASIYERKODU, N'') = N'' OR c.PLASIYER_KODU = @PLASIYERKODU)
        AND p.ISLEMTARIHI >= CAST(CAST(@BASLAMA AS date) AS datetime)
        AND p.ISLEMTARIHI < DATEADD(DAY, 1, CAST(CAST(@BITIS AS date) AS datetime))
    ORDER BY p.ISLEMTARIHI DESC, p.ISLEMNO DESC;
END;
GO
