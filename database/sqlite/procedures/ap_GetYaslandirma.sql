-- ap_GetYaslandirma(@CARIKOD text, OUT @GECIKMEGUN int, OUT @ODEMEVADE date, OUT @CARIISIM text,
--                   OUT @CARIADRES text, OUT @CARIL text, OUT @CARIILCE text, OUT @CARITEL text,
--                   OUT @CARIKOSULKOD text)
-- The printed ageing of one customer: his open debts (vw_yaslandirma_acik,
-- credits close the oldest due dates first) in due-date order. TUTAR is the
-- open amount, GUN its days overdue (negative: not yet due), ADAT = TUTAR x
-- GUN, TOPLAM the running open balance (the last row holds the total).
-- GECIKMEGUN is the amount-weighted average of GUN (sum ADAT / sum TUTAR,
-- rounded), ODEMEVADE the average due date: today - GECIKMEGUN. Only for a
-- customer the connection's user may see.
SELECT raise_error('Bu carinin bilgilerini görme yetkiniz bulunmamaktadır: ' || ifnull(:CARIKOD, ''))
 WHERE NOT EXISTS (SELECT 1 FROM vw_oturum_cari WHERE CARI_KOD = :CARIKOD);
-- @ata
SELECT CARI_ISIM AS CARIISIM, ifnull(ADRES1, '') AS CARIADRES, ifnull(IL, '') AS CARIL,
       ifnull(ILCE, '') AS CARIILCE, ifnull(TEL1, '') AS CARITEL, KOSUL_KODU AS CARIKOSULKOD
  FROM tb_carisabit WHERE CARI_KOD = :CARIKOD;
-- @ata
SELECT CAST(ifnull(round(total(ACIK * GUN) / nullif(total(ACIK), 0)), 0) AS INTEGER) AS GECIKMEGUN
  FROM vw_yaslandirma_acik WHERE CARI_KOD = :CARIKOD AND ACIK > 0;
-- @ata
SELECT date('now', 'localtime', (-ifnull(:GECIKMEGUN, 0)) || ' days') || ' 00:00:00' AS ODEMEVADE;
-- @sonuc
SELECT BELGE_NO AS FISNO, substr(ACIKLAMA, 1, 80) AS ACIKLAMA, VADE, ACIK AS TUTAR,
       round(ACIK * GUN, 2) AS ADAT, GUN,
       round(sum(ACIK) OVER (ORDER BY VADE, TARIH, INC_KEY_NUMBER ROWS UNBOUNDED PRECEDING), 2) AS TOPLAM,
       TARIH
  FROM vw_yaslandirma_acik
 WHERE CARI_KOD = :CARIKOD AND ACIK > 0
 ORDER BY VADE, TARIH, INC_KEY_NUMBER;
