-- ap_SiparisDetayKalem(@siparis_no int)
-- The lines of one order for the order detail window, in the order they were
-- written, with the product's name, brand, manufacturer and shelf codes, its
-- minimum quantity (br1_payda) and the balance of the first warehouse.
-- @sonuc
SELECT row_number() OVER (ORDER BY d.inckeyno) AS SIRA, d.inckeyno, d.siparis_no,
       d.stok_kodu AS STOK_KODU, ifnull(s.STOK_ADI, '') AS STOK_ADI, d.sp_not,
       ifnull(s.MARKA, '') AS MARKA, ifnull(s.URETICI_KODU, '') AS URETICI_KODU,
       ifnull(s.KULL1S, '') AS RAF_KODU, d.brutfiyat, d.miktar AS MIKTAR,
       d.genel_isk1, d.genel_isk2, d.genel_isk3, d.isk1, d.isk2, d.isk3, d.isk4, d.isk5, d.isk6,
       d.netfiyat, d.miktar * d.netfiyat AS NETTOPLAM, ifnull(b.DEPO1, 0) AS STOK_BAKIYE,
       d.DEPO_KODU, d.kdv_orani AS KDV_ORANI, ifnull(s.BR1_PAYDA, 1) AS br1_payda, d.cari_kodu
  FROM tb_siparisdetay d
  LEFT JOIN tb_stoksabit s ON s.STOK_KODU = d.stok_kodu
  LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = d.stok_kodu
 WHERE d.siparis_no = :siparis_no
 ORDER BY d.inckeyno;
