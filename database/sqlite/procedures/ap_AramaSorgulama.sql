-- ap_AramaSorgulama(@PLAKODU text, @BASTARIH date, @BITTARIH date)
-- The searches the representative's customers (every customer the user may
-- see when PLAKODU is empty) made between the two days (both included),
-- newest first: the search's restriction text and the number of products it
-- found (SONUC, 0 = found nothing).
SELECT raise_error('Başlangıç tarihi bitiş tarihinden sonra olamaz.')
 WHERE date(:BASTARIH) > date(:BITTARIH);
-- @sonuc
SELECT a.KULLID, c.CARI_ISIM AS cari_isim, a.ZAMANI, a.KISIT1, a.SONUC
  FROM vw_oturum_cari k
  JOIN tb_carisabit c ON c.CARI_KOD = k.CARI_KOD
  JOIN TB_ARAMA a ON a.KULLID = c.CARI_KOD
 WHERE (ifnull(:PLAKODU, '') = '' OR c.PLASIYER_KODU = :PLAKODU)
   AND a.ZAMANI >= date(:BASTARIH) AND a.ZAMANI < date(:BITTARIH, '+1 day')
 ORDER BY a.ZAMANI DESC, a.INCKEYNO DESC;
