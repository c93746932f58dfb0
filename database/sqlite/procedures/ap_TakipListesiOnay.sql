-- ap_TakipListesiOnay(@INCKEYNO int, @ONAY int)
-- Saves the arrivals dialog's tick of one entry (1 ticked, 0 not); an entry
-- of a customer outside the user's scope is not touched.
UPDATE tb_stoktakiplistesi SET onay = CASE WHEN ifnull(:ONAY, 0) <> 0 THEN 1 ELSE 0 END
 WHERE INCKEYNO = :INCKEYNO AND CARI_KODU IN (SELECT CARI_KOD FROM vw_oturum_cari);
