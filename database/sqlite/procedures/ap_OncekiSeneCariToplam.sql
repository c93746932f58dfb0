-- ap_OncekiSeneCariToplam(@CARIKOD text)
-- Debit and credit totals of the previous calendar year (read by position).
-- @ata
SELECT CAST(strftime('%Y', 'now', 'localtime') AS INTEGER) - 1 AS YIL;
-- @sonuc
SELECT coalesce(sum(BORC), 0) AS TBORC, coalesce(sum(ALACAK), 0) AS TALACAK
  FROM TBLCAHAR
 WHERE CARI_KOD = :CARIKOD AND TARIH >= printf('%04d-01-01', :YIL) AND TARIH < printf('%04d-01-01', :YIL + 1);
