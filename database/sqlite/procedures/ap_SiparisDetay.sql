-- ap_SiparisDetay(@CARIKOD text, @ONAY text)
-- The lines of the customer's orders of one state (the detail of ap_Siparis,
-- joined on siparis_no), with the product's name and manufacturer code and
-- the line's net and VAT-inclusive net amounts. Same scope rule.
SELECT raise_error('Bu müşterinin siparişlerini görme yetkiniz yok.')
 WHERE NOT EXISTS (SELECT 1 FROM vw_oturum_cari k WHERE k.CARI_KOD = :CARIKOD);
-- @sonuc
SELECT d.inckeyno, d.siparis_no, d.stok_kodu, ifnull(s.STOK_ADI, '') AS stok_adi,
       ifnull(s.URETICI_KODU, '') AS uretici_kodu, d.miktar, d.netfiyat AS net_fiat,
       round(d.miktar * d.netfiyat, 2) AS nettutar,
       round(d.miktar * d.netfiyat * (1 + d.kdv_orani / 100.0), 2) AS kdvnettutar,
       d.kayit_id AS KAYIT_ID, d.gonderen_id AS GONDEREN_ID
  FROM tb_siparisdetay d
  JOIN tb_siparis o ON o.siparis_no = d.siparis_no
  LEFT JOIN tb_stoksabit s ON s.STOK_KODU = d.stok_kodu
 WHERE o.cari_kodu = :CARIKOD AND o.onaylanmis = :ONAY
 ORDER BY d.siparis_no DESC, d.inckeyno;
