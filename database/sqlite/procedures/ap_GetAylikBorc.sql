-- ap_GetAylikBorc(@CARIKOD text)
-- The customer's debit per month of the due date (the movement date when
-- there is none), newest month first.
-- @sonuc
SELECT strftime('%d.%m.%Y', AY) || ' - ' || strftime('%d.%m.%Y', date(AY, '+1 month', '-1 day')) AS SURE,
       round(sum(BORC), 2) AS BORCT
  FROM (SELECT date(coalesce(VADE_TARIHI, TARIH), 'start of month') AS AY, BORC
          FROM TBLCAHAR WHERE CARI_KOD = :CARIKOD AND BORC <> 0)
 GROUP BY AY
 ORDER BY AY DESC;
