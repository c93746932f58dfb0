-- ap_GetStokBilgi(@STOKKODU text)
-- The information note of a product (hint of the note column); no row when
-- the product has none.
SELECT BILGI
  FROM TBLSTOKBIL
 WHERE STOK_KODU = :STOKKODU AND trim(BILGI) <> '';
