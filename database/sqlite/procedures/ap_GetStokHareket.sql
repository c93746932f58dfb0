-- ap_GetStokHareket(@STOKKODU text, @SUBEKODU int, @YIL text, @PLASIYERKODU text)
-- Every movement of one product in one branch and year, newest first. YIL is
-- the company of the year (TB_STOKTABLO.SIRKET; a plain year is accepted
-- too). When PLASIYERKODU is given, outgoing movements are limited to the
-- customers that representative serves; incoming movements are all listed.
-- ACIKLAMA names the customer or supplier of the document. The rows show
-- other customers' prices, so only representatives and sales support (a login
-- of tb_plasiyer) may read them.
SELECT raise_error('Stok hareketlerini yalnızca plasiyer görebilir.')
 WHERE NOT EXISTS (SELECT 1 FROM tb_plasiyer p, (SELECT CASE WHEN instr(APP_NAME(), '.t') > 0
                                                  THEN substr(APP_NAME(), 1, instr(APP_NAME(), '.t') - 1)
                                                  ELSE APP_NAME() END AS kod) o
                    WHERE p.plasiyer_giris_kodu = o.kod AND p.PASIF = 0);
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
       trim(h.STHAR_ACIKLAMA || ' ' || ifnull(c.CARI_ISIM, '')) AS ACIKLAMA,
       h.STHAR_GCKOD, h.STHAR_BF, h.STHAR_KDV, h.PLASIYER_KODU, h.STHAR_ACIKLAMA,
       h.IRSALIYE_NO, h.IRSALIYE_TARIH, h.STHAR_SATISK * 100000 AS STHAR_SATISK1, h.STHAR_SATISK2,
       h.STRA_SATISK3, h.STRA_SATISK4, h.STRA_SATISK5, h.STRA_SATISK6, h.STHAR_MALFISK,
       h.STHAR_ODEGUN, h.S_YEDEK2, h.STOK_KODU, h.INCKEYNO
  FROM TBLSTHAR h
  LEFT JOIN tb_carisabit c ON c.CARI_KOD = h.STHAR_ACIKLAMA
 WHERE h.STOK_KODU = :STOKKODU
   AND h.SUBE_KODU = ifnull(:SUBEKODU, 0)
   AND h.STHAR_TARIH >= :YIL_BASI AND h.STHAR_TARIH < :YIL_SONU
   AND (ifnull(:PLASIYERKODU, '') = '' OR h.STHAR_GCKOD = 'G' OR c.PLASIYER_KODU = :PLASIYERKODU)
 ORDER BY h.STHAR_TARIH DESC, h.INCKEYNO DESC;
