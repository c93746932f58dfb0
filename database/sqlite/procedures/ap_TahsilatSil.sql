-- ap_TahsilatSil(@INCKEYNO int)
-- Deletes one collection, only of a customer the connection's user may see.
SELECT raise_error('Bu tahsilatı silme yetkiniz bulunmamaktadır.')
 WHERE EXISTS (SELECT 1 FROM TB_TAHSILATLISTESI t WHERE t.TL_INCKEYNO = :INCKEYNO
                  AND NOT EXISTS (SELECT 1 FROM vw_oturum_cari o WHERE o.CARI_KOD = t.TL_CARIKOD));
DELETE FROM TB_TAHSILATLISTESI WHERE TL_INCKEYNO = :INCKEYNO;
