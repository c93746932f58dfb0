-- ap_Marka()
-- Supplier brands that have products, in alphabetical order.
SELECT m.MARKA AS MARKA
  FROM tb_marka m
 WHERE m.MARKA <> '' AND EXISTS (SELECT 1 FROM tb_stoksabit s WHERE s.MARKA = m.MARKA)
 ORDER BY m.MARKA;
