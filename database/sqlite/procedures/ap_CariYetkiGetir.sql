-- ap_CariYetkiGetir(@CARIKOD text, @TERMINALNO int)
-- Permissions of a customer at a terminal: the terminal's own row, else the
-- customer's default row (terminal 0); no row when neither exists.

-- @sonuc
SELECT y.CARI_KOD, y.TERMINAL_NO, y.SIPARIS_GECME, y.ARAMA_YAPSIN, y.HAREKET_GORME,
       y.YASLANDIRMA_GORME, y.POS_KULLANIM, y.BEKLEMEVRAK_GORME, y.ENCOKSATAN_GORME,
       y.REPXPERT_GORME, y.RESIM_GOSTER, y.MUADIL_GOSTER, y.MIKTAR_GOSTERME
FROM TB_CARIYETKI y
WHERE y.CARI_KOD = :CARIKOD AND y.TERMINAL_NO IN (ifnull(:TERMINALNO, 0), 0)
ORDER BY y.TERMINAL_NO DESC
LIMIT 1;
