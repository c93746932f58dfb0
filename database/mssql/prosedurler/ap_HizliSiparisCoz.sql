-- ap_HizliSiparisCoz: resolves the product codes of a quick-order list for
-- customer CARIKOD in one call. KODLAR is a JSON array of the typed codes, one
-- element per list line (its position is the line number SIRA, from 0).
-- PLASIYERMI and KAYITID are the user's identity as the basket stamps it: a
-- customer user ('H') may resolve only for his own customer, a representative
-- only for the customers he serves (a user without a representative code, as
-- sales support, serves every customer).
-- A code is resolved as the code search resolves one: 1. the product code
-- typed exactly; 2. otherwise the manufacturer code or the previous code
-- typed exactly; 3. otherwise the product or manufacturer code with the
-- Turkish letters folded and with or without separators (af_KodSade; three
-- characters at least), looked up in TB_STOKKODSADE. The first step that
-- finds anything decides; at most 20 candidates a line, by product code. Each
-- step is one set-based statement over all lines, a seek a line (the code
-- columns' indexes). Rows: one per line and candidate, in line order, priced
-- for CARIKOD by the catalogue views, with the customer's basket row of the
-- product (SEPET_NO, SEPET_MIKTAR; NULL when none); a line without a
-- candidate has NULL product columns. Passive products are listed (AKTIF 0).
CREATE OR ALTER PROCEDURE dbo.ap_HizliSiparisCoz
    @CARIKOD nvarchar(100),
    @PLASIYERMI nvarchar(100),
    @KAYITID nvarchar(400),
    @ISPLASIYER bit,
    @KODLAR nvarchar(max)
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @mesaj nvarchar(300);
    IF LTRIM(RTRIM(ISNULL(@CARIKOD, N''))) = N''
        THROW 50000, N'Cari seçilmemiş.', 1;
    IF NOT EXISTS (SELECT 1 FROM dbo.tb_carisabit WHERE CARI_KOD = @CARIKOD)
    BEGIN
        SET @mesaj = N'Cari bulunamadı: ' + @CARIKOD;
        THROW 50000, @mesaj, 1;
    END;
    IF ISNULL(@PLASIYERMI, N'H') <> N'E' AND ISNULL(@KAYITID, N'') <> @CARIKOD
        THROW 50000, N'Bu cari için işlem yetkiniz yok.', 1;
    DECLARE @kullaniciPlasiyer nvarchar(100) = ISNULL((
        SELECT TOP (1) p.PLASIYER_KODU FROM dbo.tb_plasiyer AS p
        WHERE p.PLASIYER_KODU = @KAYITID OR p.plasiyer_giris_kodu = @KAYITID
        ORDER BY p.plasiyer_giris_kodu
    ), N'');
    IF @PLASIYERMI = N'E' AND @kullaniciPlasiyer <> N''
        AND (SELECT c.PLASIYER_KODU FROM dbo.tb_carisabit AS c WHERE c.CARI_KOD = @CARIKOD) <> @kullaniciPlasiyer
        THROW 50000, N'Bu cari için işlem yetkiniz yok.', 1;
    -- valid JSON first (OPENJSON fails on anything else), then an array (type 4)
    IF ISNULL(ISJSON(@KODLAR), 0) = 0
        THROW 50000, N'Liste okunamadı.', 1;
    IF (SELECT j.type FROM OPENJSON(N'[' + @KODLAR + N']') AS j) <> 4
        THROW 50000, N'Liste okunamadı.', 1;

    DECLARE @satir TABLE (
        sira int NOT NULL PRIMARY KEY,
        girilen nvarchar(4000) NOT NULL,
        kompakt nvarchar(4000) COLLATE Latin1_General_100_BIN2 NOT NULL
    );
    INSERT INTO @satir (sira, girilen, kompakt)
    SELECT CAST(j.[key] AS int), x.girilen, UPPER(dbo.af_KodSade(x.girilen))
    FROM OPENJSON(@KODLAR) AS j
    CROSS APPLY (SELECT LEFT(LTRIM(RTRIM(ISNULL(j.value, N''))), 4000) AS girilen) AS x;

    DECLARE @aday TABLE (
        sira int NOT NULL, STOK_ID int NOT NULL, stok_kodu nvarchar(100) NOT NULL, eslesme nvarchar(10) NOT NULL,
        PRIMARY KEY (sira, STOK_ID)
    );
    -- 1. the product code (the database compares without letter case)
    INSERT INTO @aday (sira, STOK_ID, stok_kodu, eslesme)
    SELECT t.sira, s.STOK_ID, s.STOK_KODU, N'KOD'
    FROM @satir AS t
    INNER JOIN dbo.tb_stoksabit AS s ON s.STOK_KODU = t.girilen
    WHERE t.girilen <> N'';
    -- 2. the manufacturer code, then the previous code, of the lines step 1 did not
    -- find (the previous code's index is filtered on ONCEKI_KOD <> '', so is the query)
    INSERT INTO @aday (sira, STOK_ID, stok_kodu, eslesme)
    SELECT t.sira, s.STOK_ID, s.STOK_KODU, N'URETICI'
    FROM @satir AS t
    INNER JOIN dbo.tb_stoksabit AS s ON s.URETICI_KODU = t.girilen
    WHERE t.girilen <> N''
        AND NOT EXISTS (SELECT 1 FROM @aday AS a WHERE a.sira = t.sira);
    INSERT INTO @aday (sira, STOK_ID, stok_kodu, eslesme)
    SELECT t.sira, s.STOK_ID, s.STOK_KODU, N'ONCEKI'
    FROM @satir AS t
    INNER JOIN dbo.tb_stoksabit AS s ON s.ONCEKI_KOD = t.girilen
    WHERE t.girilen <> N'' AND s.ONCEKI_KOD <> ''
        AND NOT EXISTS (SELECT 1 FROM @aday AS a WHERE a.sira = t.sira AND a.eslesme = N'KOD')
        AND NOT EXISTS (SELECT 1 FROM @aday AS a WHERE a.sira = t.sira AND a.STOK_ID = s.STOK_ID);
    -- 3. the folded code without separators, of the lines still without a candidate
    INSERT INTO @aday (sira, STOK_ID, stok_kodu, eslesme)
    SELECT t.sira, s.STOK_ID, s.STOK_KODU, N'KOMPAKT'
    FROM @satir AS t
    INNER JOIN dbo.TB_STOKKODSADE AS k ON k.KOD = t.kompakt
    INNER JOIN dbo.tb_stoksabit AS s ON s.STOK_ID = k.STOK_ID
    WHERE LEN(t.kompakt) >= 3
        AND NOT EXISTS (SELECT 1 FROM @aday AS a WHERE a.sira = t.sira);
    -- At most 20 candidates a line.
    WITH n AS (
        SELECT ROW_NUMBER() OVER (PARTITION BY a.sira ORDER BY a.stok_kodu) AS sn FROM @aday AS a
    )

    DELETE FROM n WHERE sn > 20;

    -- @sonuc
    SELECT
        t.sira AS SIRA, t.girilen AS GIRILEN, a.eslesme AS ESLESME, l.STOK_ID AS STOK_ID,
        l.stok_kodu AS stok_kodu, l.stok_adi AS stok_adi, l.Marka AS Marka, l.uretici_kodu AS uretici_kodu,
        l.LISTE_FIAT AS LISTE_FIAT, l.netmaliyet AS netmaliyet, l.KDVNETMALIYET AS KDVNETMALIYET,
        l.stok_durum AS stok_durum, l.AKTIF AS AKTIF, l.br1_payda AS br1_payda, l.br2_payda AS br2_payda,
        l.olcu_br1 AS olcu_br1, l.UYARI AS UYARI, b.inckeyno AS SEPET_NO, b.miktar AS SEPET_MIKTAR
    FROM @satir AS t
    LEFT JOIN @aday AS a ON a.sira = t.sira
    OUTER APPLY (
        SELECT
            v.STOK_ID, v.stok_kodu, v.stok_adi, v.Marka, v.uretici_kodu, v.LISTE_FIAT, v.netmaliyet,
            v.KDVNETMALIYET, v.stok_durum, v.AKTIF, v.br1_payda, v.br2_payda, v.olcu_br1, v.UYARI
        FROM dbo.vw_katalog_liste AS v
        WHERE v.STOK_ID = a.STOK_ID AND v.CARI_KOD = @CARIKOD
    ) AS l
    OUTER APPLY (
        SELECT TOP (1) sp.inckeyno, sp.miktar
        FROM dbo.tb_sepet AS sp
        WHERE sp.cari_kodu = @CARIKOD AND sp.stok_kodu = l.stok_kodu
        ORDER BY sp.inckeyno
    ) AS b
    ORDER BY t.sira, l.stok_kodu;
END;
GO
