-- ap_TakipListesiTum(@PLASIYERKODU text)
-- Every watched product of the customers of representative PLASIYERKODU
-- (of every customer the user may see when it is null or empty), newest
-- entry first: the customer, the product with its first-warehouse balance
-- and list price, the wanted quantity and when it was entered.
-- @sonuc
SELECT t.CARI_KODU AS cari_kod, ifnull(c.CARI_ISIM, '') AS cari_isim, t.STOK_KODU AS stok_kodu,
       ifnull(l.STOK_ADI, '') AS stok_adi, ifnull(l.URETICI_KODU, '') AS URETICI_KODU,
       ifnull(c.PLASIYER_KODU, '') AS PLASIYER_KODU, t.KAYIT_ZAMANI, ifnull(l.MARKA, '') AS marka,
       ifnull(l.STOK_BAKIYE, 0) AS STOK_BAKIYE, ifnull(l.LISTE_FIAT, 0) AS LISTE_FIAT, t.MIKTAR AS miktar
  FROM tb_stoktakiplistesi t
  JOIN vw_oturum_cari k ON k.CARI_KOD = t.CARI_KODU
  JOIN tb_carisabit c ON c.CARI_KOD = t.CARI_KODU
  LEFT JOIN vw_liste l ON l.STOK_KODU = t.STOK_KODU
 WHERE ifnull(:PLASIYERKODU, '') = '' OR c.PLASIYER_KODU = :PLASIYERKODU
 ORDER BY t.KAYIT_ZAMANI DESC, t.INCKEYNO DESC;
