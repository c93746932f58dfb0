-- Order balances: who may see which customer, and the open ERP order lines.

-- The customers the connection's user may see. The user is the login code at
-- the head of the connection's program name ("C0001.t1.v2.51.0.2"): a login of
-- tb_plasiyer sees the customers of his representative code (all of them when
-- his code is empty, sales support); any other login is a customer and sees
-- himself and the other accounts of his group (AYNICARI).
CREATE VIEW vw_oturum_cari AS
WITH o AS (SELECT CASE WHEN instr(APP_NAME(), '.t') > 0
                       THEN substr(APP_NAME(), 1, instr(APP_NAME(), '.t') - 1)
                       ELSE APP_NAME() END AS kod)
SELECT c.CARI_KOD
  FROM tb_carisabit c, o
 -- A customer user: his own account and the other accounts of his group
 -- (AYNICARI), which he may switch to.
 WHERE (NOT EXISTS (SELECT 1 FROM tb_plasiyer p WHERE p.plasiyer_giris_kodu = o.kod)
        AND (c.CARI_KOD = o.kod
             OR (c.AYNICARI <> ''
                 AND c.AYNICARI = (SELECT g.AYNICARI FROM tb_carisabit g WHERE g.CARI_KOD = o.kod))))
    OR EXISTS (SELECT 1 FROM tb_plasiyer p
                WHERE p.plasiyer_giris_kodu = o.kod AND p.PASIF = 0
                  AND (p.PLASIYER_KODU = '' OR p.PLASIYER_KODU = c.PLASIYER_KODU));

-- Open customer-order lines of the ERP: the line's own state and the rule of
-- the closing lists (not closed, not a type 1/3 order, not marked 'Y' or 'P',
-- something outstanding; L_YEDEK9 = -1 lines compare their second quantity).
CREATE VIEW vw_acik_siparis_satiri AS
SELECT t.INCKEYNO, t.FISNO, t.STRA_SIPKONT, t.STOK_KODU, t.STHAR_ACIKLAMA AS CARI_KODU, t.SUBE_KODU,
       t.STHAR_GCMIK, t.FIRMA_DOVTUT AS TESLIMMIK, t.STHAR_GCMIK - t.FIRMA_DOVTUT AS KALANMIK
  FROM TBLSIPATRA t
  JOIN TBLSIPAMAS m ON m.FATIRS_NO = t.FISNO AND m.FTIRSIP = t.STHAR_FTIRSIP AND m.CARI_KODU = t.STHAR_ACIKLAMA
 WHERE t.STHAR_HTUR = 'H' AND t.STHAR_GCKOD = 'C'
   AND ifnull(m.UPDATE_KODU, '') <> 'Y' AND m.TIPI <> 1 AND m.TIPI <> 3
   AND ifnull(t.C_YEDEK6, '') <> 'P'
   AND ((t.L_YEDEK9 <> -1 AND (t.STHAR_GCMIK > t.FIRMA_DOVTUT OR t.STHAR_MALFISK <> t.FIRMA_DOVMAL))
        OR (t.L_YEDEK9 = -1 AND (t.STHAR_GCMIK2 <> t.FIRMA_DOVTUT OR t.KKMALF <> t.FIRMA_DOVMAL)));
