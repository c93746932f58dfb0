-- ap_SanalPOSOdeme(@PLASIYERKODU text, @BASLAMA date, @BITIS date)
-- Card payments of the days BASLAMA..BITIS (both included) of the customers
-- of one representative (his customers' PLASIYER_KODU), or of every customer
-- the connection's user may see when PLASIYERKODU is empty; newest first.
-- PLASIYER_KODU is the customer's representative.
-- @sonuc
SELECT p.CARI_KOD AS cari_kod, ifnull(c.CARI_ISIM, '') AS cari_isim, ifnull(c.PLASIYER_KODU, '') AS PLASIYER_KODU,
       p.ISLEMTARIHI, p.BANKAADI, p.TAKSITSAYISI, p.KARTUZERINDEKIISIM, p.IS3D, p.TUTAR
  FROM TB_SANALPOS p
  JOIN vw_oturum_cari k ON k.CARI_KOD = p.CARI_KOD
  JOIN tb_carisabit c ON c.CARI_KOD = p.CARI_KOD
 WHERE (ifnull(:PLASIYERKODU, '') = '' OR c.PLASIYER_KODU = :PLASIYERKODU)
   AND date(p.ISLEMTARIHI) >= date(:BASLAMA) AND date(p.ISLEMTARIHI) <= date(:BITIS)
 ORDER BY p.ISLEMTARIHI DESC, p.ISLEMNO DESC;
