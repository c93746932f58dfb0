-- ap_GetMessage2(@PLAKODU text, @CARIKOD text, @TERMINALNO int)
-- Periodic announcements this user has already seen at this terminal whose
-- last showing is at least TEKRAR_DAKIKA minutes ago: they are due again.
-- @ata
SELECT CASE WHEN ISNULL(:PLAKODU, '') <> '' THEN :PLAKODU ELSE ISNULL(:CARIKOD, '') END AS KOD,
       CASE WHEN ISNULL(:PLAKODU, '') <> '' THEN 'P' ELSE 'M' END AS HEDEFTIPI;
-- @sonuc
SELECT r.TIP AS tip, r.ACIKLAMA AS ACIKLAMA, r.INCKEYNO AS inckeyno, r.RESIM AS RESIM
  FROM TB_REKLAM r
 WHERE r.AKTIF = 1 AND r.YERI = 'P'
   AND r.BASLAMA_ZAMANI <= GETDATE()
   AND r.BITIS_ZAMANI >= DATEADD(dd, 0, DATEDIFF(dd, 0, GETDATE()))
   AND (r.HEDEF = '' OR r.HEDEF = :HEDEFTIPI)
   AND (r.HEDEF_KOD = '' OR r.HEDEF_KOD = :KOD)
   AND EXISTS (SELECT 1 FROM tb_reklamdetay d
                WHERE d.reklam_id = r.INCKEYNO
                  AND d.terminal_no = ISNULL(:TERMINALNO, 0)
                  AND d.musteri_id = :KOD
                  AND d.GOSTERIM_ZAMANI <= DATEADD(mi, -r.TEKRAR_DAKIKA, GETDATE()))
 ORDER BY r.INCKEYNO;
