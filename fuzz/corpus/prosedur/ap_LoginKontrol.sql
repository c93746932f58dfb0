-- ap_LoginKontrol(@GIRISKODU text, @PASS text, @TERMINALNO int, @ISPLASIYER bool)
-- Login check. A customer (ISPLASIYER false) is the tb_carisabit row of the code;
-- his password is the digest in the column sifre<TERMINALNO> (terminals 1..12).
-- A representative (ISPLASIYER true) is the tb_plasiyer row of the login code;
-- his password is tb_plasiyer.sifre, for user types 3 and 4 the sifre1 of the
-- tb_carisabit row whose code is his login code. PASS is the digest typed.
-- SONUC: 0 success, 2 definitions problem (unknown or passive account, terminal
-- without password column, no password defined), 7 wrong password. The user's
-- columns are filled only on success.

-- @sonuc
SELECT r.SONUC,
       CASE WHEN r.SONUC = 0 THEN r.CARIDURUM ELSE '' END AS CARIDURUM,
       CASE WHEN r.SONUC = 0 THEN r.PLSKODU ELSE '' END AS PLSKODU,
       CASE WHEN r.SONUC = 0 THEN r.IS_KARGOLIMIT ELSE 0 END AS IS_KARGOLIMIT,
       CASE WHEN r.SONUC = 0 THEN r.BYEDEK ELSE 0 END AS BYEDEK,
       CASE WHEN r.SONUC = 0 THEN r.FYEDEK ELSE 0 END AS FYEDEK,
       CASE WHEN r.SONUC = 0 THEN r.SYEDEK ELSE '' END AS SYEDEK,
       CASE WHEN r.SONUC = 0 THEN r.IADEYETKI ELSE '' END AS IADEYETKI,
       CASE WHEN r.SONUC = 0 THEN r.NETSISADI ELSE '' END AS NETSISADI,
       CASE WHEN r.SONUC = 0 THEN r.NETSISFIFRE ELSE '' END AS NETSISFIFRE,
       CASE WHEN r.SONUC = 0 THEN r.KULLANICITIPI ELSE 0 END AS KULLANICITIPI,
       CASE WHEN r.SONUC = 0 THEN r.PLSKISIT ELSE '' END AS PLSKISIT,
       CASE WHEN r.SONUC = 0 THEN r.ISK_ISACTIVE ELSE 0 END AS ISK_ISACTIVE,
       CASE WHEN r.SONUC = 0 THEN r.ISKKISIT_ISACTIVE ELSE 0 END AS ISKKISIT_ISACTIVE,
       CASE WHEN r.SONUC = 0 THEN r.SIPARIS_MESSAGE ELSE 0 END AS SIPARIS_MESSAGE,
       CASE WHEN r.SONUC = 0 THEN r.POS_MESSAGE ELSE 0 END AS POS_MESSAGE,
       CASE WHEN r.SONUC = 0 THEN r.ISOZELFIYAT ELSE 0 END AS ISOZELFIYAT
FROM (
  SELECT CASE WHEN c.CARI_KOD IS NULL OR c.PASIF <> 0 THEN 2
              WHEN ifnull(c.TSIFRE, '') = '' THEN 2
              WHEN upper(c.TSIFRE) <> upper(ifnull(:PASS, '')) THEN 7
              ELSE 0 END AS SONUC,
         ifnull(c.CARI_DURUMU, '') AS CARIDURUM, ifnull(c.PLASIYER_KODU, '') AS PLSKODU,
         ifnull(c.IS_KARGOLIMIT, 0) AS IS_KARGOLIMIT, ifnull(c.BYEDEK, 0) AS BYEDEK,
         ifnull(c.FYEDEK, 0) AS FYEDEK, ifnull(c.SYEDEK, '') AS SYEDEK,
         ifnull(c.IADEYETKI, '') AS IADEYETKI, '' AS NETSISADI, '' AS NETSISFIFRE,
         0 AS KULLANICITIPI, '' AS PLSKISIT, 0 AS ISK_ISACTIVE, 0 AS ISKKISIT_ISACTIVE,
         0 AS SIPARIS_MESSAGE, 0 AS POS_MESSAGE, 0 AS ISOZELFIYAT
  FROM (SELECT 1) d
  LEFT JOIN (SELECT cc.*, CASE ifnull(:TERMINALNO, 0)
                            WHEN 1 THEN cc.sifre1 WHEN 2 THEN cc.sifre2 WHEN 3 THEN cc.sifre3
                            WHEN 4 THEN cc.sifre4 WHEN 5 THEN cc.sifre5 WHEN 6 THEN cc.sifre6
                            WHEN 7 THEN cc.sifre7 WHEN 8 THEN cc.sifre8 WHEN 9 THEN cc.sifre9
                            WHEN 10 THEN cc.sifre10 WHEN 11 THEN cc.sifre11 WHEN 12 THEN cc.sifre12
                          END AS TSIFRE
             FROM tb_carisabit cc WHERE cc.CARI_KOD = :GIRISKODU) c ON 1
  WHERE ifnull(:ISPLASIYER, 0) = 0
  UNION ALL
  SELECT CASE WHEN p.plasiyer_giris_kodu IS NULL OR p.PASIF <> 0 THEN 2
              WHEN p.KULLANICITIPI IN (3, 4) AND (pc.CARI_KOD IS NULL OR pc.PASIF <> 0) THEN 2
              WHEN ifnull(CASE WHEN p.KULLANICITIPI IN (3, 4) THEN pc.sifre1 ELSE p.sifre END, '') = '' THEN 2
              WHEN upper(CASE WHEN p.KULLANICITIPI IN (3, 4) THEN pc.sifre1 ELSE p.sifre END)
                   <> upper(ifnull(:PASS, '')) THEN 7
              ELSE 0 END AS SONUC,
         '' AS CARIDURUM, ifnull(p.PLASIYER_KODU, '') AS PLSKODU, 0 AS IS_KARGOLIMIT,
         ifnull(p.BYEDEK, 0) AS BYEDEK, ifnull(p.FYEDEK, 0) AS FYEDEK, ifnull(p.SYEDEK, '') AS SYEDEK,
         ifnull(p.IADEYETKI, '') AS IADEYETKI, ifnull(p.NETSISADI, '') AS NETSISADI,
         ifnull(p.NETSISFIFRE, '') AS NETSISFIFRE, ifnull(p.KULLANICITIPI, 1) AS KULLANICITIPI,
         ifnull(p.PLSKISIT, '') AS PLSKISIT, ifnull(p.ISK_ISACTIVE, 0) AS ISK_ISACTIVE,
         ifnull(p.ISKKISIT_ISACTIVE, 0) AS ISKKISIT_ISACTIVE,
         ifnull(p.SIPARIS_MESSAGE, 0) AS SIPARIS_MESSAGE, ifnull(p.POS_MESSAGE, 0) AS POS_MESSAGE,
         ifnull(p.ISOZELFIYAT, 0) AS ISOZELFIYAT
  FROM (SELECT 1) d
  LEFT JOIN tb_plasiyer p ON p.plasiyer_giris_kodu = :GIRISKODU
  LEFT JOIN tb_carisabit pc ON pc.CARI_KOD = p.plasiyer_giris_kodu
  WHERE ifnull(:ISPLASIYER, 0) <> 0
) r;
