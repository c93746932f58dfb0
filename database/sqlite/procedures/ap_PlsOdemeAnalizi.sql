-- ap_PlsOdemeAnalizi(@PLASIYERKODU text, @BAS int, @BIT int)
-- Returns and collections of the representative's customers (every customer
-- the user may see when PLASIYERKODU is empty) in the months BAS..BIT of the
-- current year, each as a percentage of the sales invoiced in those months:
-- MIKTAR = 100 x (sum of the kind's ALACAK) / (sum of BORC of sales
-- invoices 'B'), rounded to 2 decimals; 0 when nothing was invoiced. Kinds:
-- IADEYUZDE 'C' returns invoice, CEKODEMEYUZDE 'E' cheque, SENETODEMEYUZDE
-- 'F' bond, NAKITODEMEYUZDE 'D' cash, HAVALEODEMEYUZDE 'G' transfer,
-- KKARTIODEMEYUZDE 'H' card. Always six rows, in that order.
SELECT raise_error('Ay 1 ile 12 arasında olmalıdır.')
 WHERE ifnull(:BAS, 0) NOT BETWEEN 1 AND 12 OR ifnull(:BIT, 0) NOT BETWEEN 1 AND 12;
SELECT raise_error('Bitiş ayı başlangıç ayından önce olamaz.')
 WHERE :BIT < :BAS;
-- @ata
SELECT printf('%s-%02d-01', strftime('%Y', 'now', 'localtime'), :BAS) AS ILK,
       date(printf('%s-%02d-01', strftime('%Y', 'now', 'localtime'), :BIT), '+1 month') AS SON;
-- @sonuc
WITH h AS (
  SELECT h.HAREKET_TURU, total(h.BORC) AS BORC, total(h.ALACAK) AS ALACAK
    FROM vw_oturum_cari k
    JOIN tb_carisabit c ON c.CARI_KOD = k.CARI_KOD
    JOIN TBLCAHAR h ON h.CARI_KOD = c.CARI_KOD
   WHERE (ifnull(:PLASIYERKODU, '') = '' OR c.PLASIYER_KODU = :PLASIYERKODU)
     AND h.TARIH >= :ILK AND h.TARIH < :SON
   GROUP BY h.HAREKET_TURU),
s AS (SELECT total(BORC) AS SATIS FROM h WHERE HAREKET_TURU = 'B'),
t (SIRA, ISLEM, TUR) AS (VALUES (1, 'IADEYUZDE', 'C'), (2, 'CEKODEMEYUZDE', 'E'), (3, 'SENETODEMEYUZDE', 'F'),
                                (4, 'NAKITODEMEYUZDE', 'D'), (5, 'HAVALEODEMEYUZDE', 'G'), (6, 'KKARTIODEMEYUZDE', 'H'))
SELECT t.ISLEM,
       CASE WHEN s.SATIS > 0
            THEN round(100.0 * ifnull((SELECT h.ALACAK FROM h WHERE h.HAREKET_TURU = t.TUR), 0) / s.SATIS, 2)
            ELSE 0 END AS MIKTAR
  FROM t, s
 ORDER BY t.SIRA;
