-- ap_TakipListesiTum(@PLASIYERKODU text)
-- Every watched product of the customers of representative PLASIYERKODU
-- (of every customer the user may see when it is null or empty), newest
-- entry first: the customer, the product with its first-warehouse balance
-- and list price (vw_liste), the wanted quantity and when it was entered. An
-- entry whose product is gone is listed with blanks. The view is joined,
-- never outer-joined: an outer join would compute it for every product.
-- @sonuc
SELECT t.CARI_KODU AS cari_kod, c.CARI_ISIM AS cari_isim, t.STOK_KODU AS stok_kodu, l.STOK_ADI AS stok_adi,
       l.URETICI_KODU, c.PLASIYER_KODU, t.KAYIT_ZAMANI, l.MARKA AS marka, l.STOK_BAKIYE, l.LISTE_FIAT,
       t.MIKTAR AS miktar, t.INCKEYNO
  FROM tb_stoktakiplistesi t
  JOIN vw_oturum_cari k ON k.CARI_KOD = t.CARI_KODU
  JOIN tb_carisabit c ON c.CARI_KOD = t.CARI_KODU
  JOIN vw_liste l ON l.STOK_KODU = t.STOK_KODU
 WHERE ifnull(:PLASIYERKODU, '') = '' OR c.PLASIYER_KODU = :PLASIYERKODU
UNION ALL
SELECT t.CARI_KODU, c.CARI_ISIM, t.STOK_KODU, '', '', c.PLASIYER_KODU, t.KAYIT_ZAMANI, '', 0, 0, t.MIKTAR,
       t.INCKEYNO
  FROM tb_stoktakiplistesi t
  JOIN vw_oturum_cari k ON k.CARI_KOD = t.CARI_KODU
  JOIN tb_carisabit c ON c.CARI_KOD = t.CARI_KODU
 WHERE (ifnull(:PLASIYERKODU, '') = '' OR c.PLASIYER_KODU = :PLASIYERKODU)
   AND NOT EXISTS (SELECT 1 FROM tb_stoksabit s WHERE s.STOK_KODU = t.STOK_KODU)
 ORDER BY 7 DESC, 12 DESC;
