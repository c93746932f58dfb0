-- ap_TahsilatListesi(@CARIKOD text, @TARIH date)
-- The collections recorded for a customer on a day, in entry order. Only for
-- a customer the connection's user may see.
SELECT raise_error('Bu carinin bilgilerini görme yetkiniz bulunmamaktadır: ' || ifnull(:CARIKOD, ''))
 WHERE NOT EXISTS (SELECT 1 FROM vw_oturum_cari WHERE CARI_KOD = :CARIKOD);
-- @sonuc
SELECT TL_INCKEYNO, TL_TARIH, TL_TAHSILATSEKLI, TL_VADE, TL_MIKTAR, TL_NOT, TL_KAYDEDEN, TL_CARIKOD
  FROM TB_TAHSILATLISTESI
 WHERE TL_CARIKOD = :CARIKOD AND date(TL_TARIH) = date(:TARIH)
 ORDER BY TL_INCKEYNO;
