-- ap_TakipListesi(@CARIKOD text)
-- The watch list of one customer, oldest entry first, with the product's
-- name, brand, manufacturer code and the stock state of the first warehouse
-- (vw_liste); an entry whose product is gone keeps its row with blanks (and
-- state "5YOK") so that it can still be deleted. Only a customer the
-- connection's user may see (vw_oturum_cari) has rows. The view is joined,
-- never outer-joined: an outer join would compute it for every product.
-- @sonuc
SELECT t.INCKEYNO, t.STOK_KODU AS stok_kodu, l.STOK_ADI AS stok_Adi, l.MARKA, l.URETICI_KODU,
       t.MIKTAR AS miktar, l.STOK_DURUM AS stok_durum
  FROM tb_stoktakiplistesi t
  JOIN vw_oturum_cari k ON k.CARI_KOD = t.CARI_KODU
  JOIN vw_liste l ON l.STOK_KODU = t.STOK_KODU
 WHERE t.CARI_KODU = :CARIKOD
UNION ALL
SELECT t.INCKEYNO, t.STOK_KODU, '', '', '', t.MIKTAR, '5YOK'
  FROM tb_stoktakiplistesi t
  JOIN vw_oturum_cari k ON k.CARI_KOD = t.CARI_KODU
 WHERE t.CARI_KODU = :CARIKOD
   AND NOT EXISTS (SELECT 1 FROM tb_stoksabit s WHERE s.STOK_KODU = t.STOK_KODU)
 ORDER BY 1;
