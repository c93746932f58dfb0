-- ap_BABS(@CARIKOD text)
-- Monthly invoice summary per customer for the BA/BS forms: sales invoices
-- (kind 1) count as BS, purchase invoices (kind 2) as BA; the total is the
-- amount without VAT. A null customer lists every customer the connection's
-- user may see (vw_oturum_cari): all of them for sales support.
-- @sonuc
SELECT f.CARI_KODU AS CARI_KODU, c.CARI_ISIM, ifnull(c.VERGI_DAIRESI, '') AS vergi_dairesi,
       ifnull(c.VERGI_NO, '') AS vergi_no, strftime('%Y/%m', f.TARIH) AS AY,
       count(*) AS BELGE_ADEDI, CASE f.FTIRSIP WHEN '1' THEN 'BS' ELSE 'BA' END AS TIP,
       round(sum(f.GENELTOPLAM - f.KDV), 2) AS NETTOPLAM
  FROM TBLFATUIRS f
  JOIN vw_oturum_cari k ON k.CARI_KOD = f.CARI_KODU
  LEFT JOIN tb_carisabit c ON c.CARI_KOD = f.CARI_KODU
 WHERE f.FTIRSIP IN ('1', '2') AND (:CARIKOD IS NULL OR f.CARI_KODU = :CARIKOD)
 GROUP BY f.CARI_KODU, strftime('%Y/%m', f.TARIH), f.FTIRSIP
 ORDER BY AY DESC, f.CARI_KODU, TIP;
