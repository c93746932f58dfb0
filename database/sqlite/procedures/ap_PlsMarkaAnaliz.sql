-- ap_PlsMarkaAnaliz(@PLASIYERKODU text, @STARTMONTH int, @ENDMONTH int)
-- Sales by supplier brand of the representative's customers (every
-- customer the user may see when PLASIYERKODU is empty) in the months
-- STARTMONTH..ENDMONTH of the current year, computed as ap_CariMarkaAnaliz:
-- quantity x net price of sales-invoice lines less returns-invoice lines.
SELECT raise_error('Ay 1 ile 12 arasında olmalıdır.')
 WHERE ifnull(:STARTMONTH, 0) NOT BETWEEN 1 AND 12 OR ifnull(:ENDMONTH, 0) NOT BETWEEN 1 AND 12;
SELECT raise_error('Bitiş ayı başlangıç ayından önce olamaz.')
 WHERE :ENDMONTH < :STARTMONTH;
-- @ata
SELECT printf('%s-%02d-01', strftime('%Y', 'now', 'localtime'), :STARTMONTH) AS ILK,
       date(printf('%s-%02d-01', strftime('%Y', 'now', 'localtime'), :ENDMONTH), '+1 month') AS SON;
-- @sonuc
SELECT ifnull(s.MARKA, '') AS marka,
       round(sum(CASE WHEN h.STHAR_GCKOD = 'C' THEN 1 ELSE -1 END * h.STHAR_GCMIK * h.STHAR_NF), 2) AS satis_tutari
  FROM vw_oturum_cari k
  JOIN tb_carisabit c ON c.CARI_KOD = k.CARI_KOD
  JOIN TBLSTHAR h ON h.STHAR_ACIKLAMA = c.CARI_KOD
  LEFT JOIN tb_stoksabit s ON s.STOK_KODU = h.STOK_KODU
 WHERE (ifnull(:PLASIYERKODU, '') = '' OR c.PLASIYER_KODU = :PLASIYERKODU)
   AND h.STHAR_TARIH >= :ILK AND h.STHAR_TARIH < :SON
   AND ((h.STHAR_GCKOD = 'C' AND h.STHAR_FTIRSIP = '1') OR (h.STHAR_GCKOD = 'G' AND h.STHAR_FTIRSIP = '2'))
 GROUP BY ifnull(s.MARKA, '')
 ORDER BY satis_tutari DESC, marka;
