-- ap_HizliStok: products for the equivalence-group maintenance window. All
-- given criteria must hold: every word of METIN occurs in the product code,
-- manufacturer code or name, ignoring letter case and the Turkish letters
-- (af_EngChange), matched literally (%, _ and quotes are plain); MARKA the
-- supplier brand; MUADILID the equivalence group (a number; anything else
-- finds nothing). SATIS1 is the list price, MUADIL_KOD the group (0 none),
-- STOK_BAKIYE the balance of the first warehouse. At most 1000 rows, by
-- product code. Words of three or more characters are first looked up in the
-- search's n-gram table (the products holding all their pieces; that text
-- holds code, manufacturer code and name in the same folding), then confirmed
-- on the product's own text.
CREATE OR ALTER PROCEDURE dbo.ap_HizliStok
    @METIN nvarchar(4000),
    @MARKA nvarchar(100),
    @MUADILID nvarchar(100)
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @arama nvarchar(4000) = UPPER(LTRIM(RTRIM(dbo.af_EngChange(LTRIM(RTRIM(ISNULL(@METIN, N'')))))));
    DECLARE @markaF nvarchar(100) = LTRIM(RTRIM(ISNULL(@MARKA, N'')));
    DECLARE @m nvarchar(100) = LTRIM(RTRIM(ISNULL(@MUADILID, N'')));
    DECLARE @grup int = CASE
        WHEN @m = N'' THEN NULL
        WHEN @m NOT LIKE N'%[^0-9]%' AND TRY_CAST(@m AS decimal(38, 0)) <= 2147483647 THEN CAST(CAST(@m AS decimal(38, 0)) AS int)
        ELSE -1
    END;
    DECLARE @kelime TABLE (
        sira int IDENTITY (1, 1) PRIMARY KEY, kelime nvarchar(4000) COLLATE Latin1_General_100_BIN2 NOT NULL
    );
    INSERT INTO @kelime (kelime)
    SELECT w.value FROM STRING_SPLIT(@arama, N' ') AS w WHERE w.value <> N'';
    DECLARE @parca TABLE (gram nchar(3) COLLATE Latin1_General_100_BIN2 NOT NULL PRIMARY KEY);
    INSERT INTO @parca (gram)
    SELECT DISTINCT SUBSTRING(k.kelime, n.i, 3)
    FROM @kelime AS k
    INNER JOIN dbo.tb_sayilar AS n ON n.i <= LEN(k.kelime) - 2;
    DECLARE @parcaSayisi int = (SELECT COUNT(*) FROM @parca);
    -- @sonuc
    SELECT TOP (1000)
        u.IMG AS IMG, s.STOK_KODU AS STOK_KODU, s.STOK_ADI AS STOK_ADI, s.URETICI_KODU AS URETICI_KODU,
        u.STOK_BAKIYE AS STOK_BAKIYE, u.LISTE_FIAT AS SATIS1, s.MUADILID AS MUADIL_KOD, s.MARKA AS MARKA,
        s.GRUP_KODU AS GRUP_KODU, s.KOD_1 AS KOD_1, s.KOD_2 AS KOD_2, s.KOD_3 AS KOD_3, s.KOD_4 AS KOD_4,
        s.KOD_5 AS KOD_5, s.KULL1S AS KULL1S, ISNULL(s.KULL2S, N'') AS KULL2S, ISNULL(s.KULL3S, N'') AS KULL3S,
        ISNULL(s.KULL4S, N'') AS KULL4S, ISNULL(s.KULL5S, N'') AS KULL5S, ISNULL(s.KULL6S, N'') AS KULL6S,
        ISNULL(s.KULL7S, N'') AS KULL7S, ISNULL(s.KULL8S, N'') AS KULL8S
    FROM dbo.tb_stoksabit AS s
    INNER JOIN dbo.vw_katalog_urun AS u ON u.STOK_ID = s.STOK_ID
    WHERE (@markaF = N'' OR s.MARKA = @markaF)
        AND (@grup IS NULL OR (s.MUADILID = @grup AND s.MUADILID <> 0))
        AND (@parcaSayisi = 0 OR s.STOK_ID IN (
            SELECT g.STOK_ID FROM dbo.TB_STOKARAMA_GRAM AS g
            INNER JOIN @parca AS p ON p.gram = g.GRAM
            GROUP BY g.STOK_ID
            HAVING COUNT(*) = @parcaSayisi
        ))
        AND NOT EXISTS (
            SELECT 1 FROM @kelime AS k
            WHERE CHARINDEX(k.kelime, UPPER(dbo.af_EngChange(CONCAT(s.STOK_KODU, N' ', s.URETICI_KODU, N' ', s.STOK_ADI)))) = 0
        )
    ORDER BY s.STOK_KODU
    OPTION (RECOMPILE);
END;
GO
