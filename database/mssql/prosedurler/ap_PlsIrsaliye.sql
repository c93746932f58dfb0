-- ap_PlsIrsaliye: dispatch notes of the representative's customers (every
-- customer the user may see when PLASIYERKODU is not given) that no sales
-- invoice has taken up yet, newest first.
CREATE OR ALTER PROCEDURE dbo.ap_PlsIrsaliye
    @PLASIYERKODU nvarchar(100)
AS
BEGIN
    SET NOCOUNT ON;
    -- @sonuc
    SELECT
        f.TARIH, f.FATIRS_NO, ISNULL(e.ACIK4, N'') AS ACIK4, f.CARI_KODU, ISNULL(c.CARI_ISIM, N'') AS CARI_ISIM,
        f.ACIKLAMA, f.FATKALEM_ADEDI, f.GENELTOPLAM
    FROM dbo.TBLFATUIRS AS f
    INNER JOIN dbo.tb_carisabit AS c ON c.CARI_KOD = f.CARI_KODU
    INNER JOIN dbo.vw_oturum_cari AS k ON k.CARI_KOD = f.CARI_KODU
    LEFT JOIN dbo.TBLFATUEK AS e
        ON e.FKOD = f.FTIRSIP AND e.FATIRSNO = f.FATIRS_NO AND e.CKOD = f.CARI_KODU AND e.SUBE_KODU = f.SUBE_KODU
    WHERE f.FTIRSIP = N'3' AND f.TIPI <> 1
        AND (ISNULL(@PLASIYERKODU, N'') = N'' OR c.PLASIYER_KODU = @PLASIYERKODU)
        AND NOT EXISTS (
            SELECT 1 FROM dbo.TBLSTHAR AS h
            WHERE h.STHAR_FTIRSIP = N'1' AND h.IRSALIYE_NO = f.FATIRS_NO AND h.STHAR_ACIKLAMA = f.CARI_KODU
        )
    ORDER BY f.TARIH DESC, f.FATIRS_NO DESC;
END;
GO
