-- ap_SiparisAnalizDetay(@PLASIYERKODU text, @BASLANGIC date, @BITIS date)
-- The lines of the orders ap_SiparisAnaliz lists (same filters), keyed by
-- siparis_no: net price as the order stored it (after every discount),
-- nettutar = quantity x net price, kdvnettutar = nettutar with the line's VAT
-- rate; the product's present stock state.
SELECT raise_error('Başlangıç tarihi bitiş tarihinden sonra olamaz.')
 WHERE date(:BASLANGIC) > date(:BITIS);
-- @sonuc
SELECT d.siparis_no, d.stok_kodu, ifnull(s.STOK_ADI, '') AS stok_adi, d.cari_kodu AS CARI_KODU, d.miktar,
       -- one product's state at a time: the pricing view as a joined table would be built whole
       ifnull((SELECT u.STOK_DURUM FROM vw_katalog_urun u WHERE u.STOK_KODU = d.stok_kodu), '5YOK') AS STOK_DURUM,
       d.isk1 AS ISK1, d.isk2 AS ISK2, d.isk3 AS ISK3, d.isk4 AS ISK4, d.isk5 AS ISK5, d.isk6 AS ISK6,
       d.kayit_id AS KAYIT_ID, d.gonderen_id AS GONDEREN_ID, d.netfiyat AS net_fiat,
       round(d.miktar * d.netfiyat, 2) AS nettutar,
       round(d.miktar * d.netfiyat * (1 + d.kdv_orani / 100.0), 2) AS kdvnettutar
  FROM tb_siparis o
  JOIN vw_oturum_cari k ON k.CARI_KOD = o.cari_kodu
  JOIN tb_carisabit c ON c.CARI_KOD = o.cari_kodu
  JOIN tb_siparisdetay d ON d.siparis_no = o.siparis_no
  LEFT JOIN tb_stoksabit s ON s.STOK_KODU = d.stok_kodu
 WHERE o.tarih >= date(:BASLANGIC) AND o.tarih < date(:BITIS, '+1 day')
   AND o.onaylanmis <> 'S'
   AND (ifnull(:PLASIYERKODU, '') = '' OR c.PLASIYER_KODU = :PLASIYERKODU)
 ORDER BY d.siparis_no DESC, d.inckeyno;
