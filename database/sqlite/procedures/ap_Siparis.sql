-- ap_Siparis(@CARIKOD text, @ONAY text)
-- The customer's orders of one state ("H" waiting, "E" transferred), newest
-- first. A customer the connection's user may not see (vw_oturum_cari) is
-- refused.
SELECT raise_error('Bu müşterinin siparişlerini görme yetkiniz yok.')
 WHERE NOT EXISTS (SELECT 1 FROM vw_oturum_cari k WHERE k.CARI_KOD = :CARIKOD);
-- @sonuc
SELECT o.siparis_no, o.tarih, o.genel_toplam, o.siparis_not, o.entegre_no, o.ONAYLAYAN, o.aktaran,
       o.onay_tarih, o.siparis_yanit, o.cari_kodu, o.kilitli
  FROM tb_siparis o
 WHERE o.cari_kodu = :CARIKOD AND o.onaylanmis = :ONAY
 ORDER BY o.siparis_no DESC;
