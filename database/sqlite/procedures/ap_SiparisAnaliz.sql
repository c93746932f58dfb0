-- ap_SiparisAnaliz(@PLASIYERKODU text, @BASLANGIC date, @BITIS date)
-- The orders placed between the two days (both included) by the
-- representative's customers (every customer the user may see when
-- PLASIYERKODU is empty), every state but deleted ('S'), newest first, with
-- the customer's region and representative; SEVKTIPI spelt out.
SELECT raise_error('Başlangıç tarihi bitiş tarihinden sonra olamaz.')
 WHERE date(:BASLANGIC) > date(:BITIS);
-- @sonuc
SELECT c.KOD1, o.siparis_no, c.PLASIYER_KODU AS PLSKODU, o.cari_kodu AS cari_kod, c.CARI_ISIM AS cari_isim,
       o.tarih, CASE o.SEVKTIPI WHEN 'N' THEN 'NORMAL SEVK' WHEN 'A' THEN 'ACİL SEVK' ELSE o.SEVKTIPI END AS SEVKTIPI,
       o.SEVKFIRMA, o.entegre_no, o.onaylanmis, o.plasiyermi, o.plasiyer_kodu, o.genel_toplam,
       o.siparis_not, o.siparis_yanit
  FROM tb_siparis o
  JOIN vw_oturum_cari k ON k.CARI_KOD = o.cari_kodu
  JOIN tb_carisabit c ON c.CARI_KOD = o.cari_kodu
 WHERE o.tarih >= date(:BASLANGIC) AND o.tarih < date(:BITIS, '+1 day')
   AND o.onaylanmis <> 'S'
   AND (ifnull(:PLASIYERKODU, '') = '' OR c.PLASIYER_KODU = :PLASIYERKODU)
 ORDER BY o.tarih DESC, o.siparis_no DESC;
