-- ap_SiparisBakiyeIslemleri()
-- The active balance decisions (durum 'A') for sales support, oldest first,
-- restricted to the customers the caller may see (vw_oturum_cari).
-- @sonuc
SELECT i.inc_key_no AS INC_KEY_NO, i.cari_kod AS CARI_KOD, ifnull(c.CARI_ISIM, '') AS CARI_ISIM,
       i.islem_tarih AS ISLEM_TARIH, i.stok_kodu AS STOK_KODU, ifnull(s.STOK_ADI, '') AS STOK_ADI,
       i.siparis_no AS SIPARIS_NO, i.kalan_miktar AS KALAN_MIKTAR, i.islem AS ISLEM,
       CASE i.islem WHEN 'IPTAL' THEN 'İptal Et' WHEN 'SEVK' THEN 'Sevk Et' ELSE i.islem END AS ISLEM_ADI,
       i.ACIKLAMA, i.KAYITID, i.TERMINALNO
  FROM tb_siparisbakiyeislem i
  LEFT JOIN tb_carisabit c ON c.CARI_KOD = i.cari_kod
  LEFT JOIN tb_stoksabit s ON s.STOK_KODU = i.stok_kodu
 WHERE i.durum = 'A'
   AND i.cari_kod IN (SELECT CARI_KOD FROM vw_oturum_cari)
 ORDER BY i.islem_tarih, i.inc_key_no;
