-- ap_StokMusteriSiparis(@STOKKODU text, @SUBEKODU int)
-- Open ERP order balances of one product over the customers the user may see
-- (a customer: only himself), of the branch when SUBEKODU is given, oldest first.
-- @sonuc
SELECT a.TARIH, a.FISNO, a.STOK_KODU, a.CARI_KODU, ifnull(c.CARI_ISIM, '') AS CARI_ISIM,
       a.STHAR_GCMIK, a.TESLIMMIK, a.KALANMIK
  FROM vw_siparis_bakiye a
  JOIN vw_oturum_cari k ON k.CARI_KOD = a.CARI_KODU
  LEFT JOIN tb_carisabit c ON c.CARI_KOD = a.CARI_KODU
 WHERE a.STOK_KODU = :STOKKODU
   AND (:SUBEKODU IS NULL OR a.SUBE_KODU = :SUBEKODU)
 ORDER BY a.TARIH, a.FISNO;
