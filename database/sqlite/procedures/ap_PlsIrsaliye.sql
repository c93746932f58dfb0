-- ap_PlsIrsaliye(@PLASIYERKODU text)
-- Dispatch notes of the representative's customers (every customer the user
-- may see when PLASIYERKODU is not given) that no sales invoice has taken up
-- yet, newest first, with their shipping type and number.
-- @sonuc
SELECT f.TARIH, f.FATIRS_NO, ifnull(e.ACIK4, '') AS ACIK4, f.CARI_KODU, ifnull(c.CARI_ISIM, '') AS CARI_ISIM,
       f.ACIKLAMA, f.FATKALEM_ADEDI, f.GENELTOPLAM
  FROM TBLFATUIRS f
  JOIN tb_carisabit c ON c.CARI_KOD = f.CARI_KODU
  JOIN vw_oturum_cari k ON k.CARI_KOD = f.CARI_KODU
  LEFT JOIN TBLFATUEK e ON e.FKOD = f.FTIRSIP AND e.FATIRSNO = f.FATIRS_NO AND e.CKOD = f.CARI_KODU
                       AND e.SUBE_KODU = f.SUBE_KODU
 WHERE f.FTIRSIP = '3' AND f.TIPI <> 1
   AND (ifnull(:PLASIYERKODU, '') = '' OR c.PLASIYER_KODU = :PLASIYERKODU)
   AND NOT EXISTS (SELECT 1 FROM TBLSTHAR h
                    WHERE h.STHAR_FTIRSIP = '1' AND h.IRSALIYE_NO = f.FATIRS_NO
                      AND h.STHAR_ACIKLAMA = f.CARI_KODU)
 ORDER BY f.TARIH DESC, f.FATIRS_NO DESC;
