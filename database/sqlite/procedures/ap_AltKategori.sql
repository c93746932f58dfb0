-- ap_AltKategori(@KOD text)
-- Sub-categories (value, description) of the main category whose code
-- begins the pattern KOD ("03%"). Sub-category codes extend the code of
-- their main category.
SELECT KOD, ACIKLAMA
  FROM tb_kategori
 WHERE UST_KOD <> '' AND UST_KOD LIKE ifnull(:KOD, '')
 ORDER BY KOD;
