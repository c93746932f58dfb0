-- ap_CariMarkaAnaliz(@CARIKOD text, @STARTMONTH int, @ENDMONTH int)
-- The customer's sales by supplier brand in the months STARTMONTH..ENDMONTH
-- (1..12) of the current year: satis_tutari = sum of quantity x net price
-- (after the line discounts, before the general discounts and VAT) of his
-- sales-invoice lines (kind 1, 'C'), less the same of his returns-invoice
-- lines (kind 2, 'G'); largest first. CARIKOD must be a customer the user
-- may see.
SELECT raise_error('Ay 1 ile 12 arasında olmalıdır.')
 WHERE ifnull(:STARTMONTH, 0) NOT BETWEEN 1 AND 12 OR ifnull(:ENDMONTH, 0) NOT BETWEEN 1 AND 12;
SELECT raise_error('Bitiş ayı başlangıç ayından önce olamaz.')
 WHERE :ENDMONTH < :STARTMONTH;
SELECT raise_error('Bu müşterinin bilgilerini görme yetkiniz yok.')
 WHERE NOT EXISTS (SELECT 1 FROM vw_oturum_cari k WHERE k.CARI_KOD = :CARIKOD);
-- @ata
SELECT printf('%s-%02d-01', strftime('%Y', 'now', 'localtime'), :STARTMONTH) AS ILK,
       date(printf('%s-%02d-01', strftime('%Y', 'now', 'localtime'), :ENDMONTH), '+1 month') AS SON;
-- @sonuc
SELECT ifnull(s.MARKA, '') AS marka,
       round(sum(CASE WHEN h.STHAR_GCKOD = 'C' THEN 1 ELSE -1 END * h.STHAR_GCMIK * h.STHAR_NF), 2) AS satis_tutari
  FROM TBLSTHAR h
  LEFT JOIN tb_stoksabit s ON s.STOK_KODU = h.STOK_KODU
 WHERE h.STHAR_ACIKLAMA = :CARIKOD
   AND h.STHAR_TARIH >= :ILK AND h.STHAR_TARIH < :SON
   AND ((h.STHAR_GCKOD = 'C' AND h.STHAR_FTIRSIP = '1') OR (h.STHAR_GCKOD = 'G' AND h.STHAR_FTIRSIP = '2'))
 GROUP BY ifnull(s.MARKA, '')
 ORDER BY satis_tutari DESC, marka;
