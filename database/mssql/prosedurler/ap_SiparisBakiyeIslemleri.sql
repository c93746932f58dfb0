-- ap_SiparisBakiyeIslemleri: the active balance decisions (durum 'A') for
-- sales support, oldest first, within the caller's customers (vw_oturum_cari).
CREATE OR ALTER PROCEDURE dbo.ap_SiparisBakiyeIslemleri
AS
BEGIN
    SET NOCOUNT ON;
    -- @sonuc
    SELECT
        i.inc_key_no AS INC_KEY_NO, i.cari_kod AS CARI_KOD, ISNULL(c.CARI_ISIM, N'') AS CARI_ISIM,
        i.islem_tarih AS ISLEM_TARIH, i.stok_kodu AS STOK_KODU, ISNULL(s.STOK_ADI, N'') AS STOK_ADI,
        i.siparis_no AS SIPARIS_NO, i.kalan_miktar AS KALAN_MIKTAR, i.islem AS ISLEM,
        CASE i.islem WHEN N'IPTAL' THEN N'İptal Et' WHEN N'SEVK' THEN N'Sevk Et' ELSE i.islem END AS ISLEM_ADI,
        i.ACIKLAMA, i.KAYITID, i.TERMINALNO
    FROM dbo.tb_siparisbakiyeislem AS i
    LEFT JOIN dbo.tb_carisabit AS c ON c.CARI_KOD = i.cari_kod
    LEFT JOIN dbo.tb_stoksabit AS s ON s.STOK_KODU = i.stok_kodu
    WHERE i.durum = N'A'
        AND i.cari_kod IN (SELECT v.CARI_KOD FROM dbo.vw_oturum_cari AS v)
    ORDER BY i.islem_tarih, i.inc_key_no;
END;
GO
