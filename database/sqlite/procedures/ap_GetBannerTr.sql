-- ap_GetBannerTr(@KONUM text, @IPOS int)
-- One page (ten rows from IPOS) of the running banners of a position ('L' or
-- 'R'), in key order, under the same time rule as the loader's count.
SELECT INCKEYNO, RESIM, ARAMATEXT, MARKA, LINK, ISLINK
  FROM TB_BANNER
 WHERE BASLAMA_ZAMANI <= GETDATE()
   AND BITIS_ZAMANI >= DATEADD(dd, 0, DATEDIFF(dd, 0, GETDATE()))
   AND KONUM = :KONUM
 ORDER BY INCKEYNO
 LIMIT 10 OFFSET ISNULL(:IPOS, 0);
