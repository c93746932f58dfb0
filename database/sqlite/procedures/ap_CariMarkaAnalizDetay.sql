-- ap_CariMarkaAnalizDetay(@CARIKOD text, @STARTMONTH int, @ENDMONTH int)
-- The products behind ap_CariMarkaAnaliz: per brand and product the net
-- quantity (sold less returned) in the same lines and months; same checks.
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
SELECT ifnull(s.MARKA, '') AS MARKA, h.STOK_KODU, ifnull(s.STOK_ADI, '') AS STOK_ADI,
       sum(CASE WHEN h.STHAR_GCKOD = 'C' THEN 1 ELSE -1 END * h.STHAR_GCMIK) AS MIKTAR
  FROM TBLSTHAR h
  LEFT JOIN tb_stoksabit s ON s.STOK_KODU = h.STOK_KODU
 WHERE h.STHAR_ACIKLAMA = :CARIKOD
   AND h.STHAR_TARIH >= :ILK AND h.STHAR_TARIH < :SON
   AND ((h.STHAR_GCKOD = 'C' AND h.STHAR_FTIRSIP = '1') OR (h.STHAR_GCKOD = 'G' AND h.STHAR_FTIRSIP = '2'))
 GROUP BY ifnull(s.MARKA, ''), h.STOK_KODU
 ORDER BY MARKA, MIKTAR DESC, h.STOK_KODU;
