-- ap_IadeIstekKaydet(@CARIKOD text, @ROLE text, @KULLID text, @KULLISIM text, @PLASIYERMI bool,
--                    OUT @IADENO int)
-- Registers a return request for the returns site and answers its number.
-- Only for a customer the connection's user may see (vw_oturum_cari).
SELECT raise_error('Cari bulunamadı: ' || ifnull(:CARIKOD, ''))
 WHERE NOT EXISTS (SELECT 1 FROM tb_carisabit WHERE CARI_KOD = :CARIKOD);
SELECT raise_error('Bu cari için iade isteği oluşturma yetkiniz bulunmamaktadır: ' || :CARIKOD)
 WHERE NOT EXISTS (SELECT 1 FROM vw_oturum_cari WHERE CARI_KOD = :CARIKOD);
INSERT INTO TB_IADEISTEK (CARI_KOD, ROLE, KULLID, KULLISIM, PLASIYERMI)
VALUES (:CARIKOD, ifnull(:ROLE, ''), ifnull(:KULLID, ''), ifnull(:KULLISIM, ''),
        CASE WHEN ifnull(:PLASIYERMI, 0) <> 0 THEN 1 ELSE 0 END);
-- @ata
SELECT last_insert_rowid() AS IADENO;
