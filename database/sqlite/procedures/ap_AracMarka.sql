-- ap_AracMarka()
-- Vehicle makes, in alphabetical order.
SELECT DISTINCT ARAC_MARKA AS ARAC_MARKA
  FROM tb_aracmodel
 WHERE ARAC_MARKA <> ''
 ORDER BY ARAC_MARKA;
