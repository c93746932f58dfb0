-- ap_SiparisToplamHesapla(@SIPARISNO int)
-- Recomputes the header totals of one order from its lines by the rule of
-- vw_siparis_toplam. Runs inside the caller's transaction when there is one.
SELECT raise_error('Sipariş bulunamadı: ' || ifnull(:SIPARISNO, ''))
 WHERE NOT EXISTS (SELECT 1 FROM tb_siparis WHERE siparis_no = :SIPARISNO);
UPDATE tb_siparis
   SET brut_toplam = v.brut_toplam, iskonto = v.iskonto, kdv = v.kdv, genel_toplam = v.genel_toplam,
       genel_isk1t = v.genel_isk1t, genel_isk2t = v.genel_isk2t, genel_isk3t = v.genel_isk3t
  FROM (SELECT * FROM vw_siparis_toplam WHERE siparis_no = :SIPARISNO) v
 WHERE tb_siparis.siparis_no = v.siparis_no;
