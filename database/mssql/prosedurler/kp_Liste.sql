-- kp_Liste: the product list of the search page (ap_Liste) and of the
-- catalogue view (ap_ListeNew, @KATALOG 1: with the product's first picture),
-- by the rules of the embedded ap_Liste: every word of the text in the
-- product's code, manufacturer code, name or previous code, or beginning a
-- word of its brand; misspellings of tb_robot corrected; codes typed whole,
-- as a beginning or without separators first; the other criteria all hold;
-- at most 100 rows. The words are found through the n-gram table
-- TB_STOKARAMA_GRAM (tablolar/020_arama.sql): the products holding every
-- three-character piece of every word, confirmed on their one search text;
-- without a text the most selective criterion leads. @P_GRUPKODU (left out:
-- any) keeps the products of one group code ("E": the opportunity
-- products). Prices are computed for the chosen rows only (vw_katalog_liste
-- by STOK_ID and CARI_KOD). The parameters carry a P_ before the name of the
-- cleaned local value: variable names are compared without case on most
-- servers, so @METIN and @metin would be one name.
CREATE OR ALTER PROCEDURE dbo.kp_Liste
    @P_METIN nvarchar(4000),
    @P_MARKA nvarchar(4000),
    @CARIKOD nvarchar(100),
    @P_ANAGRUP nvarchar(4000),
    @P_ALTGRUP1 nvarchar(4000),
    @P_ALTGRUP2 nvarchar(4000),
    @P_ARACMARKA nvarchar(4000),
    @P_ARACMODEL nvarchar(4000),
    @P_MUADIL nvarchar(4000),
    @P_TAMAMLAYICI nvarchar(max),
    @STOKDURUM nvarchar(10),
    @P_KMP bit,
    @P_YENI bit,
    @ISPLASIYER bit,
    @KATALOG bit,
    @P_GRUPKODU nvarchar(4000) = NULL
AS
BEGIN
    SET NOCOUNT ON;
    IF (
        SELECT MAX(x.uzunluk) FROM (VALUES
            (LEN(ISNULL(@P_METIN, N''))), (LEN(ISNULL(@P_MARKA, N''))), (LEN(ISNULL(@P_ANAGRUP, N''))),
            (LEN(ISNULL(@P_ALTGRUP1, N''))), (LEN(ISNULL(@P_ALTGRUP2, N''))), (LEN(ISNULL(@P_ARACMARKA, N''))),
            (LEN(ISNULL(@P_ARACMODEL, N''))), (LEN(ISNULL(@P_MUADIL, N''))), (LEN(ISNULL(@P_GRUPKODU, N'')))
        ) AS x (uzunluk)
    ) > 200
        THROW 50000, N'Arama kriteri çok uzun. En fazla 200 karakter yazabilirsiniz.', 1;
    DECLARE @metin nvarchar(400) = LTRIM(RTRIM(
        REPLACE(REPLACE(REPLACE(ISNULL(@P_METIN, N''), NCHAR(9), N' '), NCHAR(10), N' '), NCHAR(13), N' ')));
    DECLARE @marka nvarchar(200) = ISNULL(@P_MARKA, N'');
    DECLARE @anagrup nvarchar(200) = ISNULL(@P_ANAGRUP, N'');
    DECLARE @altgrup1 nvarchar(200) = ISNULL(@P_ALTGRUP1, N'');
    DECLARE @altgrup2 nvarchar(200) = ISNULL(@P_ALTGRUP2, N'');
    DECLARE @aracmarka nvarchar(200) = LTRIM(RTRIM(ISNULL(@P_ARACMARKA, N'')));
    DECLARE @aracmodel nvarchar(200) = LTRIM(RTRIM(ISNULL(@P_ARACMODEL, N'')));
    DECLARE @muadil nvarchar(200) = LTRIM(RTRIM(ISNULL(@P_MUADIL, N'')));
    DECLARE @tamamlayici nvarchar(max) = LTRIM(RTRIM(ISNULL(@P_TAMAMLAYICI, N'')));
    DECLARE @grupkodu nvarchar(200) = LTRIM(RTRIM(ISNULL(@P_GRUPKODU, N'')));
    DECLARE @durum nvarchar(4) = CASE LTRIM(RTRIM(ISNULL(@STOKDURUM, N'')))
        WHEN N'S1' THEN N'1VAR' WHEN N'S2' THEN N'2KRT' WHEN N'S3' THEN N'3YOL' WHEN N'S4' THEN N'4SU'
        WHEN N'S5' THEN N'5YOK' WHEN N'S6' THEN N'3ARA' WHEN N'S7' THEN N'3MAL' ELSE N''
    END;
    DECLARE @kmp int = CASE WHEN ISNULL(@P_KMP, 0) <> 0 THEN 1 ELSE 0 END;
    DECLARE @yeni int = CASE WHEN ISNULL(@P_YENI, 0) <> 0 THEN 1 ELSE 0 END;
    DECLARE @plasiyer int = CASE WHEN ISNULL(@ISPLASIYER, 0) <> 0 THEN 1 ELSE 0 END;
    DECLARE @sinir int = 100;
    DECLARE @muadilId int = CASE WHEN @muadil <> N'' THEN TRY_CAST(@muadil AS int) END;
    DECLARE @uyeVar int = CASE WHEN @tamamlayici <> N'' THEN 1 ELSE 0 END;
    DECLARE @kod nvarchar(400) = UPPER(@metin);
    DECLARE @kodSade nvarchar(400) = UPPER(dbo.af_KodSade(@metin));

    -- The words of the text, misspellings corrected through the dictionary;
    -- desen is what the word must match: a word of two letters at the start
    -- of a word, one of one letter standing alone.
    DECLARE @kelime TABLE (
        sira int IDENTITY (1, 1) PRIMARY KEY, kelime nvarchar(400) NOT NULL, desen nvarchar(402) NOT NULL
    );
    INSERT INTO @kelime (kelime, desen)
    SELECT
        y.kelime,
        UPPER(CASE LEN(y.kelime) WHEN 1 THEN N' ' + y.kelime + N' ' WHEN 2 THEN N' ' + y.kelime ELSE y.kelime END)
    FROM (
        SELECT COALESCE(d.dogru, w.value) AS kelime
        FROM STRING_SPLIT(dbo.af_EngChange(@metin), N' ') AS w
        OUTER APPLY (
            SELECT TOP (1) dbo.af_EngChange(LTRIM(RTRIM(r.d_kelime))) AS dogru
            FROM dbo.tb_robot AS r
            WHERE CHARINDEX(N' ' + w.value + N' ',
                N' ' + REPLACE(REPLACE(dbo.af_EngChange(r.y_kelime), N',', N' '), N';', N' ') + N' ') > 0
                AND LTRIM(RTRIM(r.d_kelime)) <> N''
            ORDER BY r.inckeyno
        ) AS d
        WHERE w.value <> N''
    ) AS y;
    DECLARE @kelimeSayisi int = (SELECT COUNT(*) FROM @kelime);

    -- Members of a complementary group, from the quoted list " ('A','B')".
    DECLARE @uye TABLE (stok_kodu nvarchar(100) NOT NULL PRIMARY KEY);
    DECLARE @i int = 1;
    DECLARE @n int = LEN(@tamamlayici);
    DECLARE @tirnakta int = 0;
    DECLARE @tampon nvarchar(200) = N'';
    DECLARE @c nchar(1);
    WHILE @i <= @n
    BEGIN
        SET @c = SUBSTRING(@tamamlayici, @i, 1);
        IF @tirnakta = 1 AND @c = N'''' AND SUBSTRING(@tamamlayici, @i + 1, 1) = N''''
        BEGIN
            SET @tampon = @tampon + N'''';
            SET @i = @i + 2;
            CONTINUE;
        END;
        IF @c = N''''
        BEGIN
            IF @tirnakta = 1 AND NOT EXISTS (SELECT 1 FROM @uye WHERE stok_kodu = @tampon)
                INSERT INTO @uye (stok_kodu) VALUES (@tampon);
            SET @tirnakta = 1 - @tirnakta;
            SET @tampon = N'';
        END
        ELSE IF @tirnakta = 1
            SET @tampon = @tampon + @c;
        SET @i = @i + 1;
    END;

    DECLARE @surucu nvarchar(10) = CASE
        WHEN @kelimeSayisi > 0 THEN N'METIN'
        WHEN @tamamlayici <> N'' THEN N'UYE'
        WHEN @muadil <> N'' THEN N'MUADIL'
        WHEN @grupkodu <> N'' THEN N'GRUP'
        WHEN @kmp <> 0 THEN N'KMP'
        WHEN @aracmarka <> N'' THEN N'ARAC'
        WHEN @marka <> N'' THEN N'MARKA'
        WHEN @altgrup1 <> N'' THEN N'ALT'
        WHEN @anagrup <> N'' AND @anagrup <> N'%' THEN N'ANA'
        WHEN @yeni <> 0 THEN N'YENI'
        ELSE N'TUM'
    END;

    -- The pieces of every word, for the index.
    DECLARE @parca TABLE (
        kelime int NOT NULL, gram nchar(3) COLLATE Latin1_General_100_BIN2 NOT NULL, PRIMARY KEY (kelime, gram)
    );
    INSERT INTO @parca (kelime, gram)
    SELECT DISTINCT k.sira, SUBSTRING(k.desen, n.i, 3)
    FROM @kelime AS k
    INNER JOIN dbo.tb_sayilar AS n ON n.i <= DATALENGTH(k.desen) / 2 - 2;
    DECLARE @parcaSayisi int = (SELECT COUNT(*) FROM @parca);
    DECLARE @onek nvarchar(800) = REPLACE(REPLACE(REPLACE(@kod, N'[', N'[[]'), N'%', N'[%]'), N'_', N'[_]') + N'%';

    -- The candidates of the leading criterion in their parts (0 the code or
    -- manufacturer code typed in full, 1 codes beginning with the text or
    -- typed without separators, 2 the rest), the other criteria applied once,
    -- the first 100 in part and catalogue order.
    DECLARE @aday TABLE (STOK_ID int NOT NULL PRIMARY KEY, sira int NOT NULL);
    INSERT INTO @aday (STOK_ID, sira)
    SELECT TOP (@sinir) s.STOK_ID, MIN(c.sira)
    FROM (
        SELECT t.STOK_ID, 0 AS sira FROM dbo.tb_stoksabit AS t
        WHERE @surucu = N'METIN' AND (t.STOK_KODU = @metin OR t.URETICI_KODU = @metin)
        UNION ALL
        SELECT t.STOK_ID, 1 AS sira FROM dbo.tb_stoksabit AS t
        WHERE @surucu = N'METIN' AND (t.STOK_KODU LIKE @onek OR t.URETICI_KODU LIKE @onek)
        UNION ALL
        SELECT x.STOK_ID, 1 AS sira FROM dbo.TB_STOKARAMA AS x
        WHERE @surucu = N'METIN' AND LEN(@kodSade) >= 3 AND CHARINDEX(@kodSade, x.KOD) > 0
        UNION ALL
        -- every word: the products holding all its pieces, then the word on
        -- the one search text; in the brand only as the beginning of a word
        SELECT x.STOK_ID, 2 AS sira
        FROM dbo.TB_STOKARAMA AS x
        INNER JOIN dbo.tb_stoksabit AS t ON t.STOK_ID = x.STOK_ID
        WHERE @surucu = N'METIN'
            AND x.STOK_ID IN (
                SELECT g.STOK_ID FROM dbo.TB_STOKARAMA_GRAM AS g
                INNER JOIN @parca AS p ON p.gram = g.GRAM
                GROUP BY g.STOK_ID
                HAVING COUNT(*) = @parcaSayisi
            )
            AND NOT EXISTS (
                SELECT 1 FROM @kelime AS k
                WHERE CHARINDEX(k.desen, N' ' + x.ARAMA + N' ') = 0
                    OR (CHARINDEX(LOWER(k.desen), N' ' + dbo.af_EngChange(CONCAT(t.STOK_KODU, N' ', t.URETICI_KODU, N' ',
                            t.STOK_ADI, N' ', t.ONCEKI_KOD)) + N' ') = 0
                        AND CHARINDEX(N' ' + LTRIM(LOWER(k.desen)), N' ' + REPLACE(REPLACE(REPLACE(
                            dbo.af_EngChange(ISNULL(t.MARKA, N'')), N'-', N' '), N'.', N' '), N'/', N' ') + N' ') = 0)
            )
        UNION ALL
        SELECT t.STOK_ID, 2 AS sira FROM dbo.tb_stoksabit AS t INNER JOIN @uye AS m ON m.stok_kodu = t.STOK_KODU
        WHERE @surucu = N'UYE'
        UNION ALL
        SELECT t.STOK_ID, 2 AS sira FROM dbo.tb_stoksabit AS t
        WHERE @surucu = N'MUADIL' AND t.MUADILID = @muadilId AND t.MUADILID <> 0
        UNION ALL
        -- the filtered index ix_stoksabit_grup holds the grouped products only
        SELECT t.STOK_ID, 2 AS sira FROM dbo.tb_stoksabit AS t
        WHERE @surucu = N'GRUP' AND t.GRUP_KODU = @grupkodu AND t.GRUP_KODU <> N''
        UNION ALL
        SELECT t.STOK_ID, 2 AS sira FROM dbo.tb_stoksabit AS t
        WHERE @surucu = N'KMP' AND EXISTS (SELECT 1 FROM dbo.vw_katalog_kampanya AS g WHERE g.STOK_KODU = t.STOK_KODU)
        UNION ALL
        SELECT t.STOK_ID, 2 AS sira FROM dbo.tb_stoksabit AS t
        WHERE @surucu = N'ARAC'
            AND EXISTS (SELECT 1 FROM dbo.tb_stokarac AS a WHERE a.STOK_KODU = t.STOK_KODU AND a.ARAC_MARKA = @aracmarka)
        UNION ALL
        SELECT t.STOK_ID, 2 AS sira FROM dbo.tb_stoksabit AS t WHERE @surucu = N'MARKA' AND t.MARKA = @marka
        UNION ALL
        SELECT t.STOK_ID, 2 AS sira FROM dbo.tb_stoksabit AS t WHERE @surucu = N'ALT' AND t.KOD_2 = @altgrup1
        UNION ALL
        SELECT t.STOK_ID, 2 AS sira FROM dbo.tb_stoksabit AS t WHERE @surucu = N'ANA' AND t.KOD_1 LIKE @anagrup
        UNION ALL
        SELECT t.STOK_ID, 2 AS sira FROM dbo.tb_stoksabit AS t WHERE @surucu = N'YENI' AND t.YENI <> 0
        UNION ALL
        SELECT t.STOK_ID, 2 AS sira FROM dbo.tb_stoksabit AS t WHERE @surucu = N'TUM'
    ) AS c
    INNER JOIN dbo.tb_stoksabit AS s ON s.STOK_ID = c.STOK_ID
    WHERE (@plasiyer <> 0 OR s.AKTIF <> 0)
        AND (@marka = N'' OR s.MARKA = @marka)
        AND (@anagrup = N'' OR s.KOD_1 LIKE @anagrup)
        AND (@altgrup1 = N'' OR s.KOD_2 = @altgrup1)
        AND (@altgrup2 = N'' OR s.KOD_3 = @altgrup2)
        AND (@aracmarka = N'' OR EXISTS (
            SELECT 1 FROM dbo.tb_stokarac AS a
            WHERE a.STOK_KODU = s.STOK_KODU AND a.ARAC_MARKA = @aracmarka
                AND (@aracmodel = N'' OR a.ARAC_MODEL = @aracmodel)))
        AND (@aracmarka <> N'' OR @aracmodel = N'' OR EXISTS (
            SELECT 1 FROM dbo.tb_stokarac AS a WHERE a.STOK_KODU = s.STOK_KODU AND a.ARAC_MODEL = @aracmodel))
        AND (@muadilId IS NULL OR s.MUADILID = @muadilId)
        AND (@grupkodu = N'' OR s.GRUP_KODU = @grupkodu)
        AND (@uyeVar = 0 OR s.STOK_KODU IN (SELECT m.stok_kodu FROM @uye AS m))
        AND (@durum = N'' OR (SELECT v.STOK_DURUM FROM dbo.vw_katalog_urun AS v WHERE v.STOK_ID = s.STOK_ID) = @durum)
        AND (@kmp = 0 OR EXISTS (SELECT 1 FROM dbo.vw_katalog_kampanya AS g WHERE g.STOK_KODU = s.STOK_KODU))
        AND (@yeni = 0 OR s.YENI <> 0)
    GROUP BY s.STOK_ID
    ORDER BY MIN(c.sira), s.STOK_ID
    OPTION (RECOMPILE);

    -- @sonuc
    SELECT
        l.*,
        CASE
            WHEN @KATALOG = 1 THEN (
                SELECT TOP (1) e.BILGI FROM dbo.TBLEVRAK AS e
                WHERE e.KOD = l.stok_kodu AND UPPER(RIGHT(e.DOSYAADI, 3)) IN (N'JPG', N'PNG', N'BMP', N'GIF')
                ORDER BY e.INCKEYNO
            )
        END AS STOK_IMG
    FROM @aday AS a
    INNER JOIN dbo.vw_katalog_liste AS l ON l.STOK_ID = a.STOK_ID AND l.CARI_KOD = @CARIKOD
    ORDER BY a.sira, l.stok_kodu;
END;
GO
