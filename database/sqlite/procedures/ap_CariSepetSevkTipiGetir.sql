-- ap_CariSepetSevkTipiGetir(@CARIKOD text, @TIP bool)
-- The shipping methods offered to a customer in the shipping dialog: the
-- customer's own rows of tb_sevktipi and the rows for every customer
-- (CARI_KOD ''), those marked for representatives only when TIP (the user is
-- a representative) is true, headed by the prompt row (SIRA 0). A customer
-- with no method gets no row at all (the dialog then takes free text).
-- SEVK_DETAY: the customer's last order sent this way ("Son sipariş").
SELECT SEVK_TIPI, SEVK_ACIKLAMA, SEVK_DETAY FROM (
  SELECT 0 AS K, p.SIRA, p.SEVK_TIPI, p.SEVK_ACIKLAMA, '' AS SEVK_DETAY
    FROM tb_sevktipi p
   WHERE p.SIRA = 0 AND p.CARI_KOD = ''
     AND EXISTS (SELECT 1 FROM tb_sevktipi t
                  WHERE t.SIRA > 0 AND t.CARI_KOD IN (:CARIKOD, '') AND (t.PLASIYER = 0 OR ifnull(:TIP, 0) <> 0))
  UNION ALL
  SELECT 1, t.SIRA, t.SEVK_TIPI, t.SEVK_ACIKLAMA,
         ifnull((SELECT strftime('%d.%m.%Y', s.tarih) || ' - ' || s.siparis_no || ' nolu sipariş'
                   FROM tb_siparis s
                  WHERE s.cari_kodu = :CARIKOD AND s.SEVKFIRMA = t.SEVK_TIPI AND s.onaylanmis <> 'S'
                  ORDER BY s.siparis_no DESC LIMIT 1), '')
    FROM tb_sevktipi t
   WHERE t.SIRA > 0 AND t.CARI_KOD IN (:CARIKOD, '') AND (t.PLASIYER = 0 OR ifnull(:TIP, 0) <> 0))
 ORDER BY K, SIRA, SEVK_TIPI;
