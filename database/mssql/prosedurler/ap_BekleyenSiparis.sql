-- ap_BekleyenSiparis: the order monitor of the sales-support page, the orders
-- waiting for the transfer ('H') and those whose transfer failed ('X'),
-- oldest first, of the customers the connection's user may see. KILIT 'H'
-- leaves out locked orders.
CREATE OR ALTER PROCEDURE dbo.ap_BekleyenSiparis
    @KILIT nvarchar(1)
AS
BEGIN
    SET NOCOUNT ON;
    SELECT
        CASE WHEN s.kilitli = N'E' THEN s.kilit_aciklama ELSE N'' END AS KILIT_SEBEP, s.siparis_no,
        COALESCE(sb.SUBE_ADI, a.SUBE_ADI, s.SUBE_KODU) AS SUBEADI, s.tarih, s.SEVKTIPI, s.SEVKFIRMA,
        s.kilitli, s.kilitli AS KILIT, s.cari_kodu, s.kosul_kodu AS KOSUL_KODU,
        (SELECT COUNT(*) FROM dbo.tb_siparisdetay AS d WHERE d.siparis_no = s.siparis_no) AS KALEMADEDI,
        ISNULL(c.PLASIYER_KODU, N'') AS PLASIYER_KODU, s.muhasebe_onay, ISNULL(c.CARI_ISIM, N'') AS cari_isim,
        ISNULL(c.ILCE, N'') AS ILCE, ISNULL(c.IL, N'') AS IL, s.genel_toplam, s.siparis_not,
        s.onaylanmis AS ONAYLANMIS, s.YETKILI, s.HATAACK, s.gonderen_id AS GONDEREN
    FROM dbo.tb_siparis AS s
    INNER JOIN dbo.vw_oturum_cari AS k ON k.CARI_KOD = s.cari_kodu
    LEFT JOIN dbo.tb_carisabit AS c ON c.CARI_KOD = s.cari_kodu
    LEFT JOIN dbo.TB_SUBELER AS sb ON sb.SUBE_KODU = s.SUBE_KODU AND sb.DEPO_KODU = s.DEPO_KODU
    OUTER APPLY (SELECT TOP (1) y.SUBE_ADI FROM dbo.tb_ayarlar AS y ORDER BY y.ID) AS a
    WHERE s.onaylanmis IN (N'H', N'X')
        AND (ISNULL(@KILIT, N'') <> N'H' OR s.kilitli <> N'E')
    ORDER BY s.siparis_no;
END;
GO
