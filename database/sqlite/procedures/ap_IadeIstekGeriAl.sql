-- ap_IadeIstekGeriAl(@IADENO int, @CARIKOD text, @ROLE text, @KULLID text, @PLASIYERMI bool)
-- Withdraws a return request whose page could not be opened: only the
-- caller's own (same customer, within the connection's scope, same role,
-- user and kind), only his newest one and only within ten minutes of its
-- registration, so that a request the returns site may already be working
-- on is never touched. Anything else is left as it is, without an error.
DELETE FROM TB_IADEISTEK
 WHERE IADENO = :IADENO
   AND CARI_KOD = :CARIKOD
   AND CARI_KOD IN (SELECT CARI_KOD FROM vw_oturum_cari)
   AND ROLE = ifnull(:ROLE, '') AND KULLID = ifnull(:KULLID, '')
   AND PLASIYERMI = CASE WHEN ifnull(:PLASIYERMI, 0) <> 0 THEN 1 ELSE 0 END
   AND KAYIT_TARIHI >= datetime('now', 'localtime', '-10 minutes')
   AND NOT EXISTS (SELECT 1 FROM TB_IADEISTEK s
                    WHERE s.IADENO > TB_IADEISTEK.IADENO AND s.CARI_KOD = TB_IADEISTEK.CARI_KOD
                      AND s.ROLE = TB_IADEISTEK.ROLE AND s.KULLID = TB_IADEISTEK.KULLID
                      AND s.PLASIYERMI = TB_IADEISTEK.PLASIYERMI);
