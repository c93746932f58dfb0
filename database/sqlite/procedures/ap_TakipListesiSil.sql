-- ap_TakipListesiSil(@INCKEYNO int)
-- Deletes one watch entry ("Satır Sil"); an entry of a customer outside the
-- user's scope is not touched.
DELETE FROM tb_stoktakiplistesi
 WHERE INCKEYNO = :INCKEYNO AND CARI_KODU IN (SELECT CARI_KOD FROM vw_oturum_cari);
