-- ap_AracModel(@MARKA text)
-- Models of one vehicle make, in alphabetical order.
SELECT ARAC_MODEL AS ARAC_MODEL
  FROM tb_aracmodel
 WHERE ARAC_MARKA = :MARKA AND ARAC_MODEL <> ''
 ORDER BY ARAC_MODEL;
