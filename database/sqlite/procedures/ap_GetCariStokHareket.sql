-- ap_GetCariStokHareket(@STOKKODU text, @CARIKOD text, @YIL text, @PLASIYERKODU text)
-- Movements of one product on the documents of one customer in one year,
-- newest first. YIL is the company of the year (TB_STOKTABLO.SIRKET; a plain
-- year is accepted too). When PLASIYERKODU is given the customer must be one
-- the representative serves, otherwise nothing is listed. A customer outside
-- the caller's own scope is refused.
-- The caller's scope (vw_oturum_cari: a representative's customers, a
-- customer himself) and, for a customer, the accounts of his group
-- (AYNICARI); any other customer is refused.
-- @ata
SELECT CASE WHEN instr(APP_NAME(), '.t') > 0 THEN substr(APP_NAME(), 1, instr(APP_NAME(), '.t') - 1)
            ELSE APP_NAME() END AS OTURUM_KODU;
SELECT raise_error('Bu carinin hareketlerini görme yetkiniz yok.')
 WHERE NOT EXISTS (SELECT 1 FROM vw_oturum_cari o WHERE o.CARI_KOD = :CARIKOD)
   AND NOT EXISTS (SELECT 1 FROM tb_carisabit a JOIN tb_carisabit b ON b.AYNICARI = a.AYNICARI
                    WHERE a.CARI_KOD = :OTURUM_KODU AND a.AYNICARI <> '' AND b.CARI_KOD = :CARIKOD
                      AND NOT EXISTS (SELECT 1 FROM tb_plasiyer p WHERE p.plasiyer_giris_kodu = :OTURUM_KODU));
-- @ata
SELECT coalesce((SELECT YIL FROM TB_STOKTABLO WHERE SIRKET = :YIL), CAST(:YIL AS INTEGER)) AS HAREKET_YILI;
-- @ata
SELECT printf('%04d-01-01', :HAREKET_YILI) AS YIL_BASI, printf('%04d-01-01', :HAREKET_YILI + 1) AS YIL_SONU;
-- @sonuc
SELECT h.STHAR_TARIH, h.FISNO, h.STHAR_HTUR, h.STHAR_NF,
       round(h.STHAR_NF * (1 + h.STHAR_KDV / 100.0), 2) AS KDVLI,
       h.STHAR_DOVTIP, h.STHAR_DOVFIAT, h.SUBE_KODU, h.DEPO_KODU,
       CASE WHEN h.STHAR_GCKOD = 'G' THEN h.STHAR_GCMIK ELSE 0 END AS CLC_GIRIS_MIK,
       CASE WHEN h.STHAR_GCKOD = 'C' THEN h.STHAR_GCMIK ELSE 0 END AS CLC_CIKIS_MIK,
       h.STHAR_GCKOD, h.STHAR_BF, h.STHAR_KDV, h.PLASIYER_KODU, h.STHAR_ACIKLAMA,
       h.IRSALIYE_NO, h.IRSALIYE_TARIH, h.STHAR_SATISK * 100000 AS STHAR_SATISK1, h.STHAR_SATISK2,
       h.STRA_SATISK3, h.STRA_SATISK4, h.STRA_SATISK5, h.STRA_SATISK6, h.STHAR_MALFISK,
       h.STHAR_ODEGUN, h.S_YEDEK2, h.STOK_KODU, h.INCKEYNO
  FROM TBLSTHAR h
 WHERE h.STOK_KODU = :STOKKODU AND h.STHAR_ACIKLAMA = :CARIKOD
   AND h.STHAR_TARIH >= :YIL_BASI AND h.STHAR_TARIH < :YIL_SONU
   AND (ifnull(:PLASIYERKODU, '') = ''
        OR EXISTS (SELECT 1 FROM tb_carisabit c
                    WHERE c.CARI_KOD = :CARIKOD AND c.PLASIYER_KODU = :PLASIYERKODU))
 ORDER BY h.STHAR_TARIH DESC, h.INCKEYNO DESC;
