-- ap_BekleyenSiparis(@KILIT text)
-- The order monitor of the sales-support page: the orders waiting for the
-- transfer ('H') and those whose transfer failed ('X', reason in HATAACK),
-- oldest first, of the customers the connection's user may see
-- (vw_oturum_cari). KILIT 'H' leaves out locked orders; null lists them all.
--   KILIT_SEBEP  the lock reason of a locked order;
--   SUBEADI      the branch the order ships from (TB_SUBELER, else the
--                single shipping place of the settings);
--   KALEMADEDI   the number of order lines.
SELECT CASE WHEN s.kilitli = 'E' THEN s.kilit_aciklama ELSE '' END AS KILIT_SEBEP, s.siparis_no,
       coalesce(sb.SUBE_ADI, a.SUBE_ADI, s.SUBE_KODU) AS SUBEADI, s.tarih, s.SEVKTIPI, s.SEVKFIRMA,
       s.kilitli, s.kilitli AS KILIT, s.cari_kodu, s.kosul_kodu AS KOSUL_KODU,
       (SELECT count(*) FROM tb_siparisdetay d WHERE d.siparis_no = s.siparis_no) AS KALEMADEDI,
       ifnull(c.PLASIYER_KODU, '') AS PLASIYER_KODU, s.muhasebe_onay, ifnull(c.CARI_ISIM, '') AS cari_isim,
       ifnull(c.ILCE, '') AS ILCE, ifnull(c.IL, '') AS IL, s.genel_toplam, s.siparis_not,
       s.onaylanmis AS ONAYLANMIS, s.YETKILI, s.HATAACK, s.gonderen_id AS GONDEREN
  FROM tb_siparis s
  JOIN vw_oturum_cari k ON k.CARI_KOD = s.cari_kodu
  LEFT JOIN tb_carisabit c ON c.CARI_KOD = s.cari_kodu
  LEFT JOIN TB_SUBELER sb ON sb.SUBE_KODU = s.SUBE_KODU AND sb.DEPO_KODU = s.DEPO_KODU
  LEFT JOIN tb_ayarlar a ON a.ID = (SELECT min(ID) FROM tb_ayarlar)
 WHERE s.onaylanmis IN ('H', 'X')
   AND (ifnull(:KILIT, '') <> 'H' OR s.kilitli <> 'E')
 ORDER BY s.siparis_no;
