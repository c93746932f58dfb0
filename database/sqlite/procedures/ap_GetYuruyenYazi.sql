-- ap_GetYuruyenYazi(@PLAKODU text, @CARIKOD text)
-- The running texts meant for the user (HEDEF '' everyone, 'M' customers,
-- 'P' representatives; HEDEF_KOD one code), in their order.
-- @ata
SELECT CASE WHEN ISNULL(:PLAKODU, '') <> '' THEN :PLAKODU ELSE ISNULL(:CARIKOD, '') END AS KOD,
       CASE WHEN ISNULL(:PLAKODU, '') <> '' THEN 'P' ELSE 'M' END AS HEDEFTIPI;
-- @sonuc
SELECT y.yazi AS yazi, y.sure AS sure
  FROM TB_YURUYENYAZI y
 WHERE y.BASLAMA_ZAMANI <= GETDATE()
   AND y.BITIS_ZAMANI >= DATEADD(dd, 0, DATEDIFF(dd, 0, GETDATE()))
   AND (y.HEDEF = '' OR y.HEDEF = :HEDEFTIPI)
   AND (y.HEDEF_KOD = '' OR y.HEDEF_KOD = :KOD)
 ORDER BY y.SIRA, y.INCKEYNO;
