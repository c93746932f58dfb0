-- ap_StokMusteriSiparis: open ERP order balances of one product over the
-- customers the user may see, of the branch when SUBEKODU is given, oldest first.
CREATE OR ALTER PROCEDURE dbo.ap_StokMusteriSiparis
    @STOKKODU nvarchar(100),
    @SUBEKODU int
AS
BEGIN
    SET NOCOUNT ON;
    -- @sonuc
    SELECT
        a.TARIH, a.FISNO, a.STOK_KODU, a.CARI_KODU, ISNULL(c.CARI_ISIM, N'') AS CARI_ISIM,
        a.STHAR_GCMIK, a.TESLIMMIK, a.KALANMIK
    FROM dbo.vw_siparis_bakiye AS a
    INNER JOIN dbo.vw_oturum_cari AS k ON k.CARI_KOD = a.CARI_KODU
    LEFT JOIN dbo.tb_carisabit AS c ON c.CARI_KOD = a.CARI_KODU
    WHERE a.STOK_KODU = @STOKKODU AND (@SUBEKODU IS NULL OR a.SUBE_KODU = @SUBEKODU)
    ORDER BY a.TARIH, a.FISNO;
END;
GO
