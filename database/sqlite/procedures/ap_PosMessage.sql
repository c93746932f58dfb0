-- ap_PosMessage()
-- The POS payment notice of sales support: the oldest card payment nobody
-- has been told of yet (customer code, customer name, amount), marked as
-- told in the same step, so each payment is announced once and two
-- sales-support workstations never announce the same one twice. Only a
-- sales-support login (KULLANICITIPI 2) gets and consumes notices.
CREATE TEMP TABLE IF NOT EXISTS tmp_posmessage (ISLEMNO INTEGER);
DELETE FROM tmp_posmessage;
INSERT INTO tmp_posmessage (ISLEMNO)
SELECT p.ISLEMNO
  FROM TB_SANALPOS p
 WHERE p.BILDIRILDI = 0
   AND EXISTS (SELECT 1 FROM tb_plasiyer u
                WHERE u.plasiyer_giris_kodu = CASE WHEN instr(APP_NAME(), '.t') > 0
                                                   THEN substr(APP_NAME(), 1, instr(APP_NAME(), '.t') - 1)
                                                   ELSE APP_NAME() END
                  AND u.KULLANICITIPI = 2 AND u.PASIF = 0)
 ORDER BY p.ISLEMTARIHI, p.ISLEMNO
 LIMIT 1;
UPDATE TB_SANALPOS SET BILDIRILDI = 1 WHERE ISLEMNO IN (SELECT ISLEMNO FROM tmp_posmessage);
-- @sonuc
SELECT p.CARI_KOD, ifnull(c.CARI_ISIM, '') AS CARI_ISIM, p.TUTAR
  FROM tmp_posmessage t
  JOIN TB_SANALPOS p ON p.ISLEMNO = t.ISLEMNO
  LEFT JOIN tb_carisabit c ON c.CARI_KOD = p.CARI_KOD;
