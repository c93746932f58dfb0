-- ap_PlsSiparisBakiye(@PLASIYERKODU text, @SUBEKODU int)
-- Open ERP order balances of the representative's customers (every customer
-- the user may see when PLASIYERKODU is not given), of the branch when
-- SUBEKODU is given; the remaining amount at the line's net price.
-- @sonuc
SELECT c.PLASIYER_KODU, ifnull(c.CARI_ISIM, '') AS CARI_ISIM, ifnull(c.IL, '') AS IL,
       ifnull(c.ILCE, '') AS ILCE, a.FISNO AS fisno, a.TARIH, a.STOK_KODU,
       ifnull(s.STOK_ADI, '') AS STOK_ADI, ifnull(s.URETICI_KODU, '') AS URETICI_KODU,
       ifnull(s.MARKA, '') AS MARKA, ifnull(b.DEPO1, 0) AS STOK_BAKIYE,
       a.STHAR_GCMIK AS SIPARIS_MIKTAR, a.TESLIMMIK AS SEVK_MIKTAR, a.KALANMIK AS KALAN_MIKTAR,
       round(a.KALANMIK * a.STHAR_NF, 2) AS kalantutar, a.CARI_KODU
  FROM vw_siparis_bakiye a
  JOIN tb_carisabit c ON c.CARI_KOD = a.CARI_KODU
  JOIN vw_oturum_cari k ON k.CARI_KOD = a.CARI_KODU
  LEFT JOIN tb_stoksabit s ON s.STOK_KODU = a.STOK_KODU
  LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = a.STOK_KODU
 WHERE (ifnull(:PLASIYERKODU, '') = '' OR c.PLASIYER_KODU = :PLASIYERKODU)
   AND (:SUBEKODU IS NULL OR a.SUBE_KODU = :SUBEKODU)
 ORDER BY c.CARI_ISIM, a.TARIH, a.FISNO;
