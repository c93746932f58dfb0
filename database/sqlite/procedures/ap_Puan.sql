-- ap_Puan(@CARIKOD text)
-- The points the customer has earned, by date.
-- @sonuc
SELECT TARIH, BELGE_NO, ACIKLAMA, PUAN FROM TB_PUAN WHERE CARI_KOD = :CARIKOD ORDER BY TARIH, INCKEYNO;
