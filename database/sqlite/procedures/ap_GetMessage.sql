-- ap_GetMessage(@PLAKODU text, @CARIKOD text, @TERMINALNO int, @YERI text)
-- The running announcements of a place ('A' at login, 'P' periodic) meant for
-- the user: HEDEF '' everyone, 'M' customers, 'P' representatives, HEDEF_KOD
-- one code. A periodic one is offered only until this user has a viewing
-- record for it at this terminal (later showings come from ap_GetMessage2).
-- @ata
SELECT CASE WHEN ISNULL(:PLAKODU, '') <> '' THEN :PLAKODU ELSE ISNULL(:CARIKOD, '') END AS KOD,
       CASE WHEN ISNULL(:PLAKODU, '') <> '' THEN 'P' ELSE 'M' END AS HEDEFTIPI;
-- @sonuc
SELECT r.TIP AS TIP, r.ACIKLAMA AS ACIKLAMA, r.INCKEYNO AS INCKEYNO, r.RESIM AS RESIM
  FROM TB_REKLAM r
 WHERE r.AKTIF = 1 AND r.YERI = :YERI
   AND r.BASLAMA_ZAMANI <= GETDATE()
   AND r.BITIS_ZAMANI >= DATEADD(dd, 0, DATEDIFF(dd, 0, GETDATE()))
   AND (r.HEDEF = '' OR r.HEDEF = :HEDEFTIPI)
   AND (r.HEDEF_KOD = '' OR r.HEDEF_KOD = :KOD)
   AND (:YERI <> 'P' OR NOT EXISTS (SELECT 1 FROM tb_reklamdetay d
                                     WHERE d.reklam_id = r.INCKEYNO
                                       AND d.terminal_no = ISNULL(:TERMINALNO, 0)
                                       AND d.musteri_id = :KOD))
 ORDER BY r.INCKEYNO;
