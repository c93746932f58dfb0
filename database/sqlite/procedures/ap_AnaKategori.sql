-- ap_AnaKategori()
-- Main product categories (value, description). The first row stands for
-- "every category": choosing it sends an empty main-category criterion.
SELECT '' AS KOD, 'TÜMÜ' AS ACIKLAMA, 0 AS SIRA
UNION ALL
SELECT KOD, ACIKLAMA, 1 FROM tb_kategori WHERE UST_KOD = '' AND KOD <> ''
 ORDER BY SIRA, KOD;
