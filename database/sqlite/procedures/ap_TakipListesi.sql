-- ap_TakipListesi(@CARIKOD text)
-- The watch list of one customer, oldest entry first, with the product's
-- name, brand, manufacturer code and the stock state of the first warehouse
-- (vw_liste). Only a customer the connection's user may see (vw_oturum_cari)
-- has rows.
-- @sonuc
SELECT t.INCKEYNO, t.STOK_KODU AS stok_kodu, ifnull(l.STOK_ADI, '') AS stok_Adi, ifnull(l.MARKA, '') AS MARKA,
       ifnull(l.URETICI_KODU, '') AS URETICI_KODU, t.MIKTAR AS miktar, ifnull(l.STOK_DURUM, '5YOK') AS stok_durum
  FROM tb_stoktakiplistesi t
  JOIN vw_oturum_cari k ON k.CARI_KOD = t.CARI_KODU
  LEFT JOIN vw_liste l ON l.STOK_KODU = t.STOK_KODU
 WHERE t.CARI_KODU = :CARIKOD
 ORDER BY t.INCKEYNO;
