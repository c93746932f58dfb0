-- ap_GetPlasiyer()
-- The representatives, for the representative choice of the order detail window.

-- @sonuc
SELECT k.KOD AS PLASIYER_KODU, k.ACIKLAMA, k.CEPTEL, k.EMAIL
FROM TB_PLSKAYIT k
ORDER BY k.KOD;
