-- Ageing: the open part of every debit movement. Credits (payments, returns)
-- close the debits in due-date order, oldest first; what is left of a debit
-- is ACIK. GUN is its age in days (today minus its due date: positive when
-- overdue, negative when not yet due). A movement without a due date is due
-- on its own date. Both windows are partitioned by CARI_KOD, so a filter on
-- the customer reaches the subquery and one customer's ageing reads only
-- his movements.
CREATE VIEW vw_yaslandirma_acik AS
SELECT b.INC_KEY_NUMBER, b.CARI_KOD, b.TARIH, b.BELGE_NO, b.ACIKLAMA, b.BORC,
       b.VADE_GUNU || ' 00:00:00' AS VADE,
       round(min(b.BORC, max(0, b.KUMULATIF - b.ODENEN)), 2) AS ACIK,
       CAST(round(julianday(date('now', 'localtime')) - julianday(b.VADE_GUNU)) AS INTEGER) AS GUN
  FROM (SELECT h.INC_KEY_NUMBER, h.CARI_KOD, h.TARIH, h.BELGE_NO, h.ACIKLAMA, h.BORC,
               date(ifnull(h.VADE_TARIHI, h.TARIH)) AS VADE_GUNU,
               sum(h.BORC) OVER (PARTITION BY h.CARI_KOD
                                 ORDER BY date(ifnull(h.VADE_TARIHI, h.TARIH)), h.TARIH, h.INC_KEY_NUMBER
                                 ROWS UNBOUNDED PRECEDING) AS KUMULATIF,
               total(h.ALACAK) OVER (PARTITION BY h.CARI_KOD) AS ODENEN
          FROM TBLCAHAR h) b
 WHERE b.BORC > 0;
