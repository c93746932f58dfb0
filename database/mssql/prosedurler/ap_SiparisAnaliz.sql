-- ap_SiparisAnaliz: the orders placed between the two days (both included)
-- by the representative's customers (every customer the connection's user
-- may see when PLASIYERKODU is empty), every state but deleted ('S'), newest
-- first, with the customer's region and representative; SEVKTIPI spelt out.
CREATE OR ALTER PROCEDURE dbo.ap_SiparisAnaliz
    @PLASIYERKODU nvarchar(100),
    @BASLANGIC datetime,
    @BITIS datetime
AS
BEGIN
    SET NOCOUNT ON;
    IF CAST(@BASLANGIC AS date) > CAST(@BITIS AS date)
        THROW 50000, N'Başlangıç tarihi bitiş tarihinden sonra olamaz.', 1;
    DECLARE @ilk datetime = CAST(CAST(@BASLANGIC AS date) AS datetime);
    DECLARE @son datetime = DATEADD(DAY, 1, CAST(CAST(@BITIS AS date) AS datetime));
    -- @sonuc
    SELECT
        c.KOD1, o.siparis_no, c.PLASIYER_KODU AS PLSKODU, o.cari_kodu AS cari_kod, c.CARI_ISIM AS cari_isim,
        o.tarih,
        CASE o.SEVKTIPI WHEN N'N' THEN N'NORMAL SEVK' WHEN N'A' THEN N'ACİL SEVK' ELSE o.SEVKTIPI END AS SEVKTIPI,
        o.SEVKFIRMA, o.entegre_no, o.onaylanmis, o.plasiyermi, o.plasiyer_kodu, o.genel_toplam,
        o.siparis_not, o.siparis_yanit
    FROM dbo.tb_siparis AS o
    INNER JOIN dbo.vw_oturum_cari AS k ON k.CARI_KOD = o.cari_kodu
    INNER JOIN dbo.tb_carisabit AS c ON c.CARI_KOD = o.cari_kodu
    WHERE o.tarih >= @ilk AND o.tarih < @son
        AND o.onaylanmis <> N'S'
        AND (ISNULL(@PLASIYERKODU, N'') = N'' OR c.PLASIYER_KODU = @PLASIYERKODU)
    ORDER BY o.tarih DESC, o.siparis_no DESC
    OPTION (RECOMPILE);
END;
GO
