-- ap_PlasiyerBildirim()
-- The active notices for the sales representatives, newest first.
SELECT BASLIK, ACIKLAMA
  FROM TB_PLASIYERBILDIRIM
 WHERE AKTIF = 1
 ORDER BY TARIH DESC, INCKEYNO DESC;
