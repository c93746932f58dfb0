-- ap_LoginKontrol: the login check (see the embedded form for the rules).
-- SONUC 0 success, 2 definitions problem, 7 wrong password; the user's
-- columns are filled only on success. One row, from the key lookups of
-- tb_carisabit / tb_plasiyer.
CREATE OR ALTER PROCEDURE dbo.ap_LoginKontrol
    @GIRISKODU nvarchar(100),
    @PASS nvarchar(100),
    @TERMINALNO int,
    @ISPLASIYER bit
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @terminal int = ISNULL(@TERMINALNO, 0);
    -- @sonuc
    SELECT
        r.SONUC,
        CASE WHEN r.SONUC = 0 THEN r.CARIDURUM ELSE N'' END AS CARIDURUM,
        CASE WHEN r.SONUC = 0 THEN r.PLSKODU ELSE N'' END AS PLSKODU,
        CASE WHEN r.SONUC = 0 THEN r.IS_KARGOLIMIT ELSE 0 END AS IS_KARGOLIMIT,
        CASE WHEN r.SONUC = 0 THEN r.BYEDEK ELSE 0 END AS BYEDEK,
        CASE WHEN r.SONUC = 0 THEN r.FYEDEK ELSE 0 END AS FYEDEK,
        CASE WHEN r.SONUC = 0 THEN r.SYEDEK ELSE N'' END AS SYEDEK,
        CASE WHEN r.SONUC = 0 THEN r.IADEYETKI ELSE N'' END AS IADEYETKI,
        CASE WHEN r.SONUC = 0 THEN r.NETSISADI ELSE N'' END AS NETSISADI,
        CASE WHEN r.SONUC = 0 THEN r.NETSISFIFRE ELSE N'' END AS NETSISFIFRE,
        CASE WHEN r.SONUC = 0 THEN r.KULLANICITIPI ELSE 0 END AS KULLANICITIPI,
        CASE WHEN r.SONUC = 0 THEN r.PLSKISIT ELSE N'' END AS PLSKISIT,
        CASE WHEN r.SONUC = 0 THEN r.ISK_ISACTIVE ELSE 0 END AS ISK_ISACTIVE,
        CASE WHEN r.SONUC = 0 THEN r.ISKKISIT_ISACTIVE ELSE 0 END AS ISKKISIT_ISACTIVE,
        CASE WHEN r.SONUC = 0 THEN r.SIPARIS_MESSAGE ELSE 0 END AS SIPARIS_MESSAGE,
        CASE WHEN r.SONUC = 0 THEN r.POS_MESSAGE ELSE 0 END AS POS_MESSAGE,
        CASE WHEN r.SONUC = 0 THEN r.ISOZELFIYAT ELSE 0 END AS ISOZELFIYAT
    FROM (
        SELECT
            CASE
                WHEN c.CARI_KOD IS NULL OR c.PASIF <> 0 THEN 2
                WHEN ISNULL(c.TSIFRE, N'') = N'' THEN 2
                WHEN UPPER(c.TSIFRE) <> UPPER(ISNULL(@PASS, N'')) THEN 7
                ELSE 0
            END AS SONUC,
            ISNULL(c.CARI_DURUMU, N'') AS CARIDURUM,
            ISNULL(c.PLASIYER_KODU, N'') AS PLSKODU,
            ISNULL(c.IS_KARGOLIMIT, 0) AS IS_KARGOLIMIT,
            ISNULL(c.BYEDEK, 0) AS BYEDEK,
            ISNULL(c.FYEDEK, 0) AS FYEDEK,
            ISNULL(c.SYEDEK, N'') AS SYEDEK,
            ISNULL(c.IADEYETKI, N'') AS IADEYETKI,
            N'' AS NETSISADI,
            N'' AS NETSISFIFRE,
            0 AS KULLANICITIPI,
            N'' AS PLSKISIT,
            0 AS ISK_ISACTIVE,
            0 AS ISKKISIT_ISACTIVE,
            0 AS SIPARIS_MESSAGE,
            0 AS POS_MESSAGE,
            0 AS ISOZELFIYAT
        FROM (SELECT 1 AS bir) AS d
        LEFT JOIN (
            SELECT
                cc.CARI_KOD, cc.PASIF, cc.CARI_DURUMU, cc.PLASIYER_KODU, cc.IS_KARGOLIMIT, cc.BYEDEK,
                cc.FYEDEK, cc.SYEDEK, cc.IADEYETKI,
                CASE @terminal
                    WHEN 1 THEN cc.sifre1 WHEN 2 THEN cc.sifre2 WHEN 3 THEN cc.sifre3
                    WHEN 4 THEN cc.sifre4 WHEN 5 THEN cc.sifre5 WHEN 6 THEN cc.sifre6
                    WHEN 7 THEN cc.sifre7 WHEN 8 THEN cc.sifre8 WHEN 9 THEN cc.sifre9
                    WHEN 10 THEN cc.sifre10 WHEN 11 THEN cc.sifre11 WHEN 12 THEN cc.sifre12
                END AS TSIFRE
            FROM dbo.tb_carisabit AS cc
            WHERE cc.CARI_KOD = @GIRISKODU
        ) AS c ON 1 = 1
        WHERE ISNULL(@ISPLASIYER, 0) = 0
        UNION ALL
        SELECT
            CASE
                WHEN p.plasiyer_giris_kodu IS NULL OR p.PASIF <> 0 THEN 2
                WHEN p.KULLANICITIPI IN (3, 4) AND (pc.CARI_KOD IS NULL OR pc.PASIF <> 0) THEN 2
                WHEN ISNULL(CASE WHEN p.KULLANICITIPI IN (3, 4) THEN pc.sifre1 ELSE p.sifre END, N'') = N'' THEN 2
                WHEN UPPER(CASE WHEN p.KULLANICITIPI IN (3, 4) THEN pc.sifre1 ELSE p.sifre END)
                    <> UPPER(ISNULL(@PASS, N'')) THEN 7
                ELSE 0
            END AS SONUC,
            N'' AS CARIDURUM,
            ISNULL(p.PLASIYER_KODU, N'') AS PLSKODU,
            0 AS IS_KARGOLIMIT,
            ISNULL(p.BYEDEK, 0) AS BYEDEK,
            ISNULL(p.FYEDEK, 0) AS FYEDEK,
            ISNULL(p.SYEDEK, N'') AS SYEDEK,
            ISNULL(p.IADEYETKI, N'') AS IADEYETKI,
            ISNULL(p.NETSISADI, N'') AS NETSISADI,
            ISNULL(p.NETSISFIFRE, N'') AS NETSISFIFRE,
            ISNULL(p.KULLANICITIPI, 1) AS KULLANICITIPI,
            ISNULL(p.PLSKISIT, N'') AS PLSKISIT,
            ISNULL(p.ISK_ISACTIVE, 0) AS ISK_ISACTIVE,
            ISNULL(p.ISKKISIT_ISACTIVE, 0) AS ISKKISIT_ISACTIVE,
            ISNULL(p.SIPARIS_MESSAGE, 0) AS SIPARIS_MESSAGE,
            ISNULL(p.POS_MESSAGE, 0) AS POS_MESSAGE,
            ISNULL(p.ISOZELFIYAT, 0) AS ISOZELFIYAT
        FROM (SELECT 1 AS bir) AS d
        LEFT JOIN dbo.tb_plasiyer AS p ON p.plasiyer_giris_kodu = @GIRISKODU
        LEFT JOIN dbo.tb_carisabit AS pc ON pc.CARI_KOD = p.plasiyer_giris_kodu
        WHERE ISNULL(@ISPLASIYER, 0) <> 0
    ) AS r;
END;
GO
