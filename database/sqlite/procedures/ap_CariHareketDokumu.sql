-- ap_CariHareketDokumu(@CARIKOD text, OUT @TBORC real, OUT @TALACAK real, OUT @CARIISIM text,
--                      OUT @CARIADRES text, OUT @CARIL text, OUT @CARIILCE text, OUT @CARITEL text)
-- The statement as it is printed, with the customer's card.
-- @ata
SELECT coalesce(sum(BORC), 0) AS TBORC, coalesce(sum(ALACAK), 0) AS TALACAK
  FROM TBLCAHAR WHERE CARI_KOD = :CARIKOD;
-- @ata
SELECT CARI_ISIM AS CARIISIM, trim(ifnull(ADRES1, '') || ' ' || ifnull(ADRES2, '')) AS CARIADRES,
       ifnull(IL, '') AS CARIL, ifnull(ILCE, '') AS CARIILCE, ifnull(TEL1, '') AS CARITEL
  FROM tb_carisabit WHERE CARI_KOD = :CARIKOD;
-- @sonuc
SELECT TARIH, BELGE_NO, VADE_TARIHI, BORC, ALACAK,
       round(sum(BORC - ALACAK) OVER (ORDER BY TARIH, INC_KEY_NUMBER ROWS UNBOUNDED PRECEDING), 2) AS BAKIYE,
       ACIKLAMA
  FROM TBLCAHAR WHERE CARI_KOD = :CARIKOD
 ORDER BY TARIH, INC_KEY_NUMBER;
