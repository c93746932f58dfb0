-- ap_GetYaslandirmaRNK(@CARIKOD text, OUT @GECIKMEGUN int, OUT @ODEMEVADE date, OUT @CARIISIM text,
--                      OUT @CARIADRES text, OUT @CARIL text, OUT @CARIILCE text, OUT @CARITEL text,
--                      OUT @CARIKOSULKOD text, OUT @KULL2S text, OUT @KULL3S text, OUT @KULL4S text,
--                      OUT @KULL6S text, OUT @KULL8S text, OUT @KULL8N real)
-- The ageing page of one customer: the open debts of ap_GetYaslandirma
-- (same rows, same GECIKMEGUN and ODEMEVADE) with, per row, ORTALAMA = the
-- running amount-weighted average of the days overdue, Kirmizimi = 1 when
-- the row is overdue (GUN > 0; rows come oldest due date first, so the first
-- row is red whenever anything is overdue) and telafi = the part of the
-- document already paid. The customer card's KULL fields go out as they are.
-- Only for a customer the connection's user may see.
SELECT raise_error('Bu carinin bilgilerini görme yetkiniz bulunmamaktadır: ' || ifnull(:CARIKOD, ''))
 WHERE NOT EXISTS (SELECT 1 FROM vw_oturum_cari WHERE CARI_KOD = :CARIKOD);
-- @ata
SELECT CARI_ISIM AS CARIISIM, ifnull(ADRES1, '') AS CARIADRES, ifnull(IL, '') AS CARIL,
       ifnull(ILCE, '') AS CARIILCE, ifnull(TEL1, '') AS CARITEL, KOSUL_KODU AS CARIKOSULKOD,
       ifnull(KULL2S, '') AS KULL2S, ifnull(KULL3S, '') AS KULL3S, ifnull(KULL4S, '') AS KULL4S,
       ifnull(KULL6S, '') AS KULL6S, ifnull(KULL8S, '') AS KULL8S, ifnull(KULL8N, 0) AS KULL8N
  FROM tb_carisabit WHERE CARI_KOD = :CARIKOD;
-- @ata
SELECT CAST(ifnull(round(total(ACIK * GUN) / nullif(total(ACIK), 0)), 0) AS INTEGER) AS GECIKMEGUN
  FROM vw_yaslandirma_acik WHERE CARI_KOD = :CARIKOD AND ACIK > 0;
-- @ata
SELECT date('now', 'localtime', (-ifnull(:GECIKMEGUN, 0)) || ' days') || ' 00:00:00' AS ODEMEVADE;
-- @sonuc
SELECT TARIH AS tarih, BELGE_NO AS fisno, substr(ACIKLAMA, 1, 80) AS aciklama, VADE AS vade, ACIK AS tutar, GUN AS gun,
       round(sum(ACIK) OVER w, 2) AS TOPLAM,
       round(sum(ACIK * GUN) OVER w / sum(ACIK) OVER w, 2) AS ORTALAMA,
       CASE WHEN GUN > 0 THEN 1 ELSE 0 END AS Kirmizimi,
       round(BORC - ACIK, 2) AS telafi
  FROM vw_yaslandirma_acik
 WHERE CARI_KOD = :CARIKOD AND ACIK > 0
WINDOW w AS (ORDER BY VADE, TARIH, INC_KEY_NUMBER ROWS UNBOUNDED PRECEDING)
 ORDER BY VADE, TARIH, INC_KEY_NUMBER;
