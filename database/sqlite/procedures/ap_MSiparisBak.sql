-- ap_MSiparisBak(@CARKODS text, @ILKTARIH date, @SONTARIH date)
-- Open balances of the customer's ERP orders whose date lies between the two
-- days (both included), oldest first, with the product's brand, equivalents
-- flag (and group), stock state and balance. Same scope rule as ap_Siparis.
SELECT raise_error('Başlangıç tarihi bitiş tarihinden sonra olamaz.')
 WHERE date(:ILKTARIH) > date(:SONTARIH);
SELECT raise_error('Bu müşterinin siparişlerini görme yetkiniz yok.')
 WHERE NOT EXISTS (SELECT 1 FROM vw_oturum_cari k WHERE k.CARI_KOD = :CARKODS);
-- @sonuc
SELECT a.FISNO, a.TARIH, a.STOK_KODU, ifnull(u.STOK_ADI, '') AS STOK_ADI,
       ifnull(u.URETICI_KODU, '') AS URETICI_KODU, ifnull(u.MARKA, '') AS MARKA,
       ifnull(u.MUADIL, 0) AS muadil, ifnull(u.MUADILID, 0) AS muadil_kod,
       ifnull(u.STOK_DURUM, '5YOK') AS STOK_DURUM, ifnull(u.STOK_BAKIYE, 0) AS BAKIYE,
       a.STHAR_GCMIK, a.TESLIMMIK, a.KALANMIK, a.CARI_KODU, a.INCKEYNO
  FROM vw_siparis_bakiye a
  LEFT JOIN vw_katalog_urun u ON u.STOK_KODU = a.STOK_KODU
 WHERE a.CARI_KODU = :CARKODS
   AND date(a.TARIH) BETWEEN date(:ILKTARIH) AND date(:SONTARIH)
 ORDER BY a.TARIH, a.FISNO, a.INCKEYNO;
