-- ap_PlsSiparisBakiye: open ERP order balances of the representative's
-- customers (every customer the user may see when PLASIYERKODU is empty), of
-- the branch when SUBEKODU is given; the remaining amount at the net price.
CREATE OR ALTER PROCEDURE dbo.ap_PlsSiparisBakiye
    @PLASIYERKODU nvarchar(100),
    @SUBEKODU int
AS
BEGIN
    SET NOCOUNT ON;
    -- @sonuc
    SELECT
        c.PLASIYER_KODU, ISNULL(c.CARI_ISIM, N'') AS CARI_ISIM, ISNULL(c.IL, N'') AS IL,
        ISNULL(c.ILCE, N'') AS ILCE, a.FISNO AS fisno, a.TARIH, a.STOK_KODU,
        ISNULL(s.STOK_ADI, N'') AS STOK_ADI, ISNULL(s.URETICI_KODU, N'') AS URETICI_KODU,
        ISNULL(s.MARKA, N'') AS MARKA, ISNULL(b.DEPO1, 0) AS STOK_BAKIYE,
        a.STHAR_GCMIK AS SIPARIS_MIKTAR, a.TESLIMMIK AS SEVK_MIKTAR, a.KALANMIK AS KALAN_MIKTAR,
        ROUND(a.KALANMIK * a.STHAR_NF, 2) AS kalantutar, a.CARI_KODU
    FROM dbo.vw_siparis_bakiye AS a
    INNER JOIN dbo.tb_carisabit AS c ON c.CARI_KOD = a.CARI_KODU
    INNER JOIN dbo.vw_oturum_cari AS k ON k.CARI_KOD = a.CARI_KODU
    LEFT JOIN dbo.tb_stoksabit AS s ON s.STOK_KODU = a.STOK_KODU
    LEFT JOIN dbo.TB_STOKBAKIYE AS b ON b.STOK_KODU = a.STOK_KODU
    WHERE (ISNULL(@PLASIYERKODU, N'') = N'' OR c.PLASIYER_KODU = @PLASIYERKODU)
        AND (@SUBEKODU IS NULL OR a.SUBE_KODU = @SUBEKODU)
    ORDER BY c.CARI_ISIM, a.TARIH, a.FISNO;
END;
GO
