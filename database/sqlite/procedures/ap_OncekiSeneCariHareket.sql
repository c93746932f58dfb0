-- ap_OncekiSeneCariHareket(@CARIKOD text)
-- The statement of the previous calendar year, its balance running from
-- that year's first movement.
-- @ata
SELECT CAST(strftime('%Y', 'now', 'localtime') AS INTEGER) - 1 AS YIL;
-- @sonuc
SELECT TARIH, BELGE_NO, VADE_TARIHI, BORC, ALACAK,
       round(sum(BORC - ALACAK) OVER (ORDER BY TARIH, INC_KEY_NUMBER ROWS UNBOUNDED PRECEDING), 2) AS BAKIYE,
       ACIKLAMA
  FROM TBLCAHAR
 WHERE CARI_KOD = :CARIKOD AND TARIH >= printf('%04d-01-01', :YIL) AND TARIH < printf('%04d-01-01', :YIL + 1)
 ORDER BY TARIH, INC_KEY_NUMBER;
