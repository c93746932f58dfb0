-- ap_SevkeHazirStok()
-- Open customer-order lines that the stock can ship now. The stock of the
-- main warehouse (DEPO1) is given to the open lines of a product oldest
-- first (order date, order, line), over every customer; a line is ready
-- when the lines before it leave stock for it: durumu 'TAMAMI' when the
-- stock covers its whole remaining quantity, 'KISMEN' when only a part.
-- Listed are the ready lines of the customers the user may see, by region,
-- representative, customer and order. kalantutar = remaining quantity x the
-- line's net price.
-- @sonuc
WITH a AS (
  SELECT b.INCKEYNO, b.FISNO, b.TARIH, b.STOK_KODU, b.CARI_KODU, b.STHAR_GCMIK, b.TESLIMMIK, b.KALANMIK,
         b.STHAR_NF, ifnull(s.DEPO1, 0) AS STOK,
         sum(b.KALANMIK) OVER (PARTITION BY b.STOK_KODU ORDER BY b.TARIH, b.FISNO, b.INCKEYNO
                               ROWS UNBOUNDED PRECEDING) AS BIRIKEN
    FROM vw_siparis_bakiye b
    LEFT JOIN TB_STOKBAKIYE s ON s.STOK_KODU = b.STOK_KODU)
SELECT c.KOD1 AS kod1, c.PLASIYER_KODU, a.CARI_KODU AS CARI_KOD, c.CARI_ISIM AS cari_isim, a.FISNO AS fisno,
       a.TARIH AS tarih, a.STOK_KODU AS stok_kodu, ifnull(u.STOK_ADI, '') AS stok_adi,
       ifnull(u.URETICI_KODU, '') AS URETICI_KODU, ifnull(u.MARKA, '') AS MARKA, ifnull(u.GRUP_KODU, '') AS GRUP_KODU,
       ifnull(u.KOD_1, '') AS KOD_1, ifnull(u.KOD_2, '') AS KOD_2, ifnull(u.KOD_3, '') AS KOD_3,
       CASE WHEN a.BIRIKEN <= a.STOK THEN 'TAMAMI' ELSE 'KISMEN' END AS durumu,
       a.STOK AS BAKIYE, a.STHAR_GCMIK AS miktar, a.TESLIMMIK, a.KALANMIK,
       round(a.KALANMIK * a.STHAR_NF, 2) AS kalantutar, a.INCKEYNO
  FROM a
  JOIN vw_oturum_cari k ON k.CARI_KOD = a.CARI_KODU
  JOIN tb_carisabit c ON c.CARI_KOD = a.CARI_KODU
  LEFT JOIN tb_stoksabit u ON u.STOK_KODU = a.STOK_KODU
 WHERE a.BIRIKEN - a.KALANMIK < a.STOK
 ORDER BY c.KOD1, c.PLASIYER_KODU, a.CARI_KODU, a.TARIH, a.FISNO, a.INCKEYNO;
