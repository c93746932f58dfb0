-- Who the connection's user is, and the open ERP order lines.

-- The customers the connection's user may see. The user is the login code at
-- the head of the connection's program name ("C0001.t1.v2.51.0.2", the
-- workstation identity the client gives as its application name): a login of
-- tb_plasiyer sees the customers of his representative code (all of them when
-- his code is empty, sales support); any other login is a customer and sees
-- himself and the other accounts of his group (AYNICARI).
CREATE OR ALTER VIEW dbo.vw_oturum_cari AS
WITH o AS (
    SELECT
        CASE
            WHEN CHARINDEX(N'.t', APP_NAME() COLLATE Latin1_General_100_CS_AS) > 0
                THEN LEFT(APP_NAME(), CHARINDEX(N'.t', APP_NAME() COLLATE Latin1_General_100_CS_AS) - 1)
            ELSE APP_NAME()
        END AS kod
)
SELECT c.CARI_KOD
FROM dbo.tb_carisabit AS c
CROSS JOIN o
WHERE (
    NOT EXISTS (SELECT 1 FROM dbo.tb_plasiyer AS p WHERE p.plasiyer_giris_kodu = o.kod)
    AND (
        c.CARI_KOD = o.kod
        OR (c.AYNICARI <> N''
            AND c.AYNICARI = (SELECT g.AYNICARI FROM dbo.tb_carisabit AS g WHERE g.CARI_KOD = o.kod))
    )
)
OR EXISTS (
    SELECT 1 FROM dbo.tb_plasiyer AS p
    WHERE p.plasiyer_giris_kodu = o.kod AND p.PASIF = 0
        AND (p.PLASIYER_KODU = N'' OR p.PLASIYER_KODU = c.PLASIYER_KODU)
);
GO

-- Open customer-order lines of the ERP (the rule of the closing lists).
CREATE OR ALTER VIEW dbo.vw_acik_siparis_satiri AS
SELECT
    t.INCKEYNO, t.FISNO, t.STRA_SIPKONT, t.STOK_KODU, t.STHAR_ACIKLAMA AS CARI_KODU, t.SUBE_KODU,
    t.STHAR_GCMIK, t.FIRMA_DOVTUT AS TESLIMMIK, t.STHAR_GCMIK - t.FIRMA_DOVTUT AS KALANMIK
FROM dbo.TBLSIPATRA AS t
INNER JOIN dbo.TBLSIPAMAS AS m
    ON m.FATIRS_NO = t.FISNO AND m.FTIRSIP = t.STHAR_FTIRSIP AND m.CARI_KODU = t.STHAR_ACIKLAMA
WHERE t.STHAR_HTUR = N'H' AND t.STHAR_GCKOD = N'C'
    AND ISNULL(m.UPDATE_KODU, N'') <> N'Y' AND m.TIPI <> 1 AND m.TIPI <> 3
    AND ISNULL(t.C_YEDEK6, N'') <> N'P'
    AND ((t.L_YEDEK9 <> -1 AND (t.STHAR_GCMIK > t.FIRMA_DOVTUT OR t.STHAR_MALFISK <> t.FIRMA_DOVMAL))
        OR (t.L_YEDEK9 = -1 AND (t.STHAR_GCMIK2 <> t.FIRMA_DOVTUT OR t.KKMALF <> t.FIRMA_DOVMAL)));
GO
