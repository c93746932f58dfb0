-- ap_VadeKontrolSistemi(@CARIKOD text, @VADE int)
-- The customer's overdue debt (S1): the debit movements whose due date lies
-- more than VADE days back, less everything the customer has paid or been
-- credited, never below 0. Credits close the oldest due dates first, so this
-- is the open amount of vw_yaslandirma_acik older than VADE days. Only for a
-- customer the connection's user may see.
SELECT raise_error('Bu carinin bilgilerini görme yetkiniz bulunmamaktadır: ' || ifnull(:CARIKOD, ''))
 WHERE NOT EXISTS (SELECT 1 FROM vw_oturum_cari WHERE CARI_KOD = :CARIKOD);
-- @sonuc
SELECT max(0, round(ifnull(sum(CASE WHEN date(ifnull(VADE_TARIHI, TARIH))
                                         < date('now', 'localtime', '-' || ifnull(:VADE, 0) || ' days')
                                    THEN BORC ELSE 0 END), 0)
                    - ifnull(sum(ALACAK), 0), 2)) AS S1
  FROM TBLCAHAR
 WHERE CARI_KOD = :CARIKOD;
