-- ap_Siparis(@CARIKOD text, @ONAY text, @KAYITID text, @PLASIYERMI text)
-- The customer's orders of one state ("H" waiting, "E" transferred), newest
-- first. KAYITID and PLASIYERMI name the user (kayit_id rule): a customer
-- outside his scope is refused.
SELECT raise_error('Bu müşterinin siparişlerini görme yetkiniz yok.')
 WHERE NOT EXISTS (SELECT 1 FROM vw_kullanici_kapsam k
                    WHERE k.KULLANICI = ifnull(:KAYITID, '') AND k.CARI_KOD = :CARIKOD
                      AND k.PLASIYERMI = CASE WHEN :PLASIYERMI = 'E' THEN 'E' ELSE 'H' END);
-- @sonuc
SELECT o.siparis_no, o.tarih, o.genel_toplam, o.siparis_not, o.entegre_no, o.ONAYLAYAN, o.aktaran,
       o.onay_tarih, o.siparis_yanit, o.cari_kodu, o.kilitli
  FROM tb_siparis o
 WHERE o.cari_kodu = :CARIKOD AND o.onaylanmis = :ONAY
 ORDER BY o.siparis_no DESC;
