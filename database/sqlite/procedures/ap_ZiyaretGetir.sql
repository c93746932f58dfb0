-- ap_ZiyaretGetir(@CARIKOD text, @TARIH date)
-- The visit row of a customer on a day (none or one). Only for a customer
-- the connection's user may see.
SELECT raise_error('Bu carinin bilgilerini görme yetkiniz bulunmamaktadır: ' || ifnull(:CARIKOD, ''))
 WHERE NOT EXISTS (SELECT 1 FROM vw_oturum_cari WHERE CARI_KOD = :CARIKOD);
-- @sonuc
SELECT INCKEYNO, cari_kod, tarih, giristarih, cikistarih, notlar, PLASIYER_KODU
  FROM TB_ZIYARET
 WHERE cari_kod = :CARIKOD AND date(tarih) = date(:TARIH);
