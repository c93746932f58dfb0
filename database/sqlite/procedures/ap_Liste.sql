-- ap_Liste(@METIN text, @MARKA text, @CARIKOD text, @ANAGRUP text, @ALTGRUP1 text,
--          @ALTGRUP2 text, @ARACMARKA text, @ARACMODEL text, @MUADIL text,
--          @TAMAMLAYICI text, @STOKDURUM text, @KMP bool, @YENI bool, @ISPLASIYER bool,
--          @GRUPKODU text = NULL)
--
-- The product list of the search page, priced for customer CARIKOD
-- (columns: vw_katalog_liste). All given criteria must hold:
--   METIN        every word of the text occurs somewhere in the product code,
--                manufacturer code, name or previous code, or begins a word of
--                the brand (blanks, -, . and / separate its words), ignoring
--                letter case and the Turkish letters (af_EngChange); a word of
--                two letters begins a word there, a word of one letter stands
--                alone; a word listed as a misspelling in tb_robot is replaced
--                by its right form first. The whole text also finds the
--                product or manufacturer code it begins, or one typed without
--                (or with other) separators. The text is matched literally:
--                quotes, % and _ are ordinary characters.
--   MARKA        supplier brand; ANAGRUP main category pattern ("03%");
--   ALTGRUP1/2   sub-category codes (KOD_2, KOD_3); ARACMARKA/ARACMODEL the
--                vehicle the product fits (tb_stokarac);
--   MUADIL       equivalence group; TAMAMLAYICI a member list " ('A','B')";
--   STOKDURUM    "S1".."S7": status of the first warehouse ("1VAR", "2KRT",
--                "3YOL", "4SU", "5YOK", "3ARA", "3MAL"); blank: any;
--   KMP, YENI    products with a campaign in force, new products;
--   ISPLASIYER   representatives also see passive products (AKTIF = 0);
--   GRUPKODU     the product group code ("E": the opportunity products);
--                empty or left out: any.
--
-- Row limit and order: at most 100 rows. The products whose code or
-- manufacturer code equals the text come first, then those whose code begins
-- with it or holds it without separators, then the others; within each part
-- rows are sorted by product code.
-- When more than 100 products qualify, the list holds the first 100 of them
-- in catalogue order (the order in which products were entered); the user
-- narrows the text to see the rest. Products are chosen through the search
-- indexes (TB_STOKARAMA, TB_STOKKODARAMA) or the index of the most selective
-- criterion, the stock state from its stored, indexed column, and prices are
-- computed for the chosen rows only.

-- Criteria longer than the program takes (the client's limit) are refused
-- with a message of their own, not with the engine's pattern errors.
SELECT raise_error('Arama kriteri çok uzun. En fazla 200 karakter yazabilirsiniz.')
 WHERE max(length(ifnull(:METIN, '')), length(ifnull(:MARKA, '')), length(ifnull(:ANAGRUP, '')),
           length(ifnull(:ALTGRUP1, '')), length(ifnull(:ALTGRUP2, '')), length(ifnull(:ARACMARKA, '')),
           length(ifnull(:ARACMODEL, '')), length(ifnull(:MUADIL, '')), length(ifnull(:GRUPKODU, ''))) > 200;
-- @ata
SELECT trim(replace(replace(replace(ifnull(:METIN, ''), char(9), ' '), char(10), ' '), char(13), ' '))
         AS METIN_TEMIZ,
       ifnull(:MARKA, '') AS MARKA, ifnull(:CARIKOD, '') AS CARIKOD,
       ifnull(:ANAGRUP, '') AS ANAGRUP, ifnull(:ALTGRUP1, '') AS ALTGRUP1,
       ifnull(:ALTGRUP2, '') AS ALTGRUP2, trim(ifnull(:ARACMARKA, '')) AS ARACMARKA,
       trim(ifnull(:ARACMODEL, '')) AS ARACMODEL, trim(ifnull(:MUADIL, '')) AS MUADIL,
       trim(ifnull(:TAMAMLAYICI, '')) AS TAMAMLAYICI, trim(ifnull(:GRUPKODU, '')) AS GRUPKODU,
       CASE trim(ifnull(:STOKDURUM, '')) WHEN 'S1' THEN '1VAR' WHEN 'S2' THEN '2KRT'
            WHEN 'S3' THEN '3YOL' WHEN 'S4' THEN '4SU' WHEN 'S5' THEN '5YOK'
            WHEN 'S6' THEN '3ARA' WHEN 'S7' THEN '3MAL' ELSE '' END AS DURUM,
       CASE WHEN ifnull(:KMP, 0) <> 0 THEN 1 ELSE 0 END AS KMP,
       CASE WHEN ifnull(:YENI, 0) <> 0 THEN 1 ELSE 0 END AS YENI,
       CASE WHEN ifnull(:ISPLASIYER, 0) <> 0 THEN 1 ELSE 0 END AS ISPLASIYER,
       100 AS SATIR_SINIRI;
-- @ata
SELECT af_EngChange(:METIN_TEMIZ) AS ARAMA_METNI;
-- The vehicle as it stands in the product's stored vehicle list
-- (tb_stoksabit.ARAC_ANAHTAR, schema_stokliste.sql); NULL when a make or
-- model holds one of that list's separators: tb_stokarac is asked instead.
-- @ata
SELECT CASE WHEN :ARACMARKA = '' AND :ARACMODEL = '' THEN ''
            WHEN instr(:ARACMARKA || :ARACMODEL, char(29)) OR instr(:ARACMARKA || :ARACMODEL, char(30))
                 OR instr(:ARACMARKA || :ARACMODEL, char(31)) THEN NULL
            WHEN :ARACMODEL = '' THEN char(31) || :ARACMARKA || char(30)
            WHEN :ARACMARKA = '' THEN char(30) || :ARACMODEL || char(31)
            ELSE char(31) || :ARACMARKA || char(30) || :ARACMODEL || char(31) END AS ARAC_PARCA;

-- The words of the text, misspellings corrected through the dictionary.
CREATE TEMP TABLE IF NOT EXISTS liste_kelime (sira INTEGER PRIMARY KEY, kelime TEXT NOT NULL);
DELETE FROM temp.liste_kelime;
INSERT INTO temp.liste_kelime (kelime)
WITH RECURSIVE
  parca (kelime, kalan) AS (
    SELECT NULL, :ARAMA_METNI || ' '
    UNION ALL
    SELECT substr(kalan, 1, instr(kalan, ' ') - 1), ltrim(substr(kalan, instr(kalan, ' ') + 1))
      FROM parca WHERE kalan <> ''),
  sozluk (yanlis, dogru, kalan) AS MATERIALIZED (
    SELECT NULL, af_EngChange(trim(d_kelime)),
           replace(replace(af_EngChange(y_kelime), ',', ' '), ';', ' ') || ' '
      FROM tb_robot WHERE EXISTS (SELECT 1 FROM parca WHERE kelime <> '')
    UNION ALL
    SELECT substr(kalan, 1, instr(kalan, ' ') - 1), dogru, ltrim(substr(kalan, instr(kalan, ' ') + 1))
      FROM sozluk WHERE kalan <> ''),
  duzgun (kelime) AS (
    SELECT coalesce((SELECT z.dogru FROM sozluk z WHERE z.yanlis = p.kelime AND z.dogru <> '' LIMIT 1),
                    p.kelime)
      FROM parca p WHERE p.kelime <> '')
SELECT kelime FROM duzgun;

-- FTS query: every word as a quoted phrase (quotes doubled, so nothing in the
-- text is query syntax). The trigram index needs three characters: a word of
-- two letters is sought at the start of a word (" xy"), a word of one letter
-- standing alone (" x ").
-- @ata
SELECT (SELECT group_concat('"' || CASE length(kelime) WHEN 1 THEN ' ' || replace(kelime, '"', '""') || ' '
                                                       WHEN 2 THEN ' ' || replace(kelime, '"', '""')
                                                       ELSE replace(kelime, '"', '""') END || '"', ' AND ')
          FROM temp.liste_kelime) AS FTS_SORGU,
       (SELECT count(*) FROM temp.liste_kelime) AS KELIME_SAYISI,
       af_KodSade(:METIN_TEMIZ) AS KOD_KOMPAKT,
       upper(:METIN_TEMIZ) AS KOD_ONEKI;
-- The first matches of the text (up to a cap) are kept: when the text is
-- rare they are all its matches, read once; when it is common, the stock
-- state's products up to the last of them tell which set is the smaller one.
CREATE TEMP TABLE IF NOT EXISTS liste_metin_aday (STOK_ID INTEGER PRIMARY KEY);
DELETE FROM temp.liste_metin_aday;
INSERT INTO temp.liste_metin_aday (STOK_ID)
SELECT rowid FROM TB_STOKARAMA WHERE :KELIME_SAYISI > 0 AND TB_STOKARAMA MATCH :FTS_SORGU LIMIT 2000;
-- @ata
SELECT count(*) AS METIN_ADAY, ifnull(max(STOK_ID), 0) AS METIN_SON,
       (SELECT count(*) FROM temp.liste_kelime WHERE length(kelime) < 3) AS KISA_KELIME
  FROM temp.liste_metin_aday;
-- How dense the stock state is up to the text's last kept match: its index
-- entries there (at most 20000 read) and those that pass the filters the
-- index carries, each of which will have its row read for the text.
-- @ata
SELECT count(*) AS DURUM_ADAY, ifnull(sum(gecer), 0) AS DURUM_GECEN FROM (
  SELECT (:ISPLASIYER <> 0 OR d.AKTIF <> 0) AND (:YENI = 0 OR d.YENI <> 0)
           AND (:MARKA = '' OR d.MARKA = :MARKA) AND (:ANAGRUP = '' OR d.KOD_1 LIKE :ANAGRUP)
           AND (:ALTGRUP1 = '' OR d.KOD_2 = :ALTGRUP1) AND (:ALTGRUP2 = '' OR d.KOD_3 = :ALTGRUP2)
           AND (:GRUPKODU = '' OR d.GRUP_KODU = :GRUPKODU)
           AND (:ARAC_PARCA IS NULL OR instr(d.ARAC_ANAHTAR, :ARAC_PARCA) > 0) AS gecer
    FROM (SELECT d.AKTIF, d.YENI, d.MARKA, d.KOD_1, d.KOD_2, d.KOD_3, d.GRUP_KODU, d.ARAC_ANAHTAR
            FROM tb_stoksabit d INDEXED BY ix_stoksabit_liste_durum
           WHERE :DURUM <> '' AND :MARKA = '' AND :METIN_ADAY >= 2000 AND d.STOK_DURUM = :DURUM
             AND d.STOK_ID <= :METIN_SON LIMIT 20000) d
  UNION ALL
  SELECT (:ISPLASIYER <> 0 OR d.AKTIF <> 0) AND (:YENI = 0 OR d.YENI <> 0)
           AND (:MARKA = '' OR d.MARKA = :MARKA) AND (:ANAGRUP = '' OR d.KOD_1 LIKE :ANAGRUP)
           AND (:ALTGRUP1 = '' OR d.KOD_2 = :ALTGRUP1) AND (:ALTGRUP2 = '' OR d.KOD_3 = :ALTGRUP2)
           AND (:GRUPKODU = '' OR d.GRUP_KODU = :GRUPKODU)
           AND (:ARAC_PARCA IS NULL OR instr(d.ARAC_ANAHTAR, :ARAC_PARCA) > 0) AS gecer
    FROM (SELECT d.AKTIF, d.YENI, d.MARKA, d.KOD_1, d.KOD_2, d.KOD_3, d.GRUP_KODU, d.ARAC_ANAHTAR
            FROM tb_stoksabit d INDEXED BY ix_stoksabit_liste_durum_marka
           WHERE :DURUM <> '' AND :MARKA <> '' AND :METIN_ADAY >= 2000 AND d.STOK_DURUM = :DURUM
             AND d.MARKA = :MARKA AND d.STOK_ID <= :METIN_SON LIMIT 20000) d);
-- The campaigns running today as the products' stored lists hold them, and
-- how dense the products with any campaign are up to the text's last kept
-- match (the same count as for the stock state).
CREATE TEMP TABLE IF NOT EXISTS liste_kampanya (parca TEXT PRIMARY KEY);
DELETE FROM temp.liste_kampanya;
INSERT OR IGNORE INTO temp.liste_kampanya (parca)
SELECT char(31) || k.KAMPANYA_ID || char(31) FROM TB_KAMPANYA k
 WHERE :KMP <> 0 AND k.AKTIF = 1 AND date('now', 'localtime') BETWEEN date(k.BASLAMA_TARIHI) AND date(k.BITIS_TARIHI);
-- @ata
SELECT count(*) AS KMP_ADAY, ifnull(sum(gecer), 0) AS KMP_GECEN FROM (
  SELECT (:ISPLASIYER <> 0 OR d.AKTIF <> 0) AND (:YENI = 0 OR d.YENI <> 0)
           AND (:MARKA = '' OR d.MARKA = :MARKA) AND (:ANAGRUP = '' OR d.KOD_1 LIKE :ANAGRUP)
           AND (:ALTGRUP1 = '' OR d.KOD_2 = :ALTGRUP1) AND (:ALTGRUP2 = '' OR d.KOD_3 = :ALTGRUP2)
           AND (:GRUPKODU = '' OR d.GRUP_KODU = :GRUPKODU)
           AND (:ARAC_PARCA IS NULL OR instr(d.ARAC_ANAHTAR, :ARAC_PARCA) > 0)
           AND (:DURUM = '' OR d.STOK_DURUM = :DURUM)
           AND EXISTS (SELECT 1 FROM temp.liste_kampanya r WHERE instr(d.KAMPANYA_ANAHTAR, r.parca) > 0) AS gecer
    FROM (SELECT d.AKTIF, d.YENI, d.MARKA, d.KOD_1, d.KOD_2, d.KOD_3, d.GRUP_KODU, d.ARAC_ANAHTAR, d.STOK_DURUM,
                 d.KAMPANYA_ANAHTAR
            FROM tb_stoksabit d INDEXED BY ix_stoksabit_liste_kampanya
           WHERE :KMP <> 0 AND :METIN_ADAY >= 2000 AND d.KAMPANYA_ANAHTAR <> '' AND d.STOK_ID <= :METIN_SON
           LIMIT 20000) d);
-- Which set leads: the text's matches unless reading the stock state's or
-- the campaign products' index and the rows that pass it costs less
-- (measured: an index entry about a fifth of a match, a row read at random
-- about eight); without a text the most selective criterion, the stock state
-- taking the place of the vehicle and supplier indexes (all three list in
-- product order).
-- @ata
SELECT CASE WHEN :DURUM <> '' AND :DURUM_ADAY < 20000 THEN :DURUM_GECEN * 8 + :DURUM_ADAY / 5
            ELSE 2000 END AS DURUM_MALIYET,
       CASE WHEN :KMP <> 0 AND :KMP_ADAY < 20000 THEN :KMP_GECEN * 8 + :KMP_ADAY / 5 ELSE 2000 END AS KMP_MALIYET;
-- @ata
SELECT CASE WHEN length(:KOD_KOMPAKT) >= 3 THEN '"' || replace(:KOD_KOMPAKT, '"', '""') || '"' END AS KOD_SORGU,
       CASE WHEN :MUADIL <> '' THEN CAST(:MUADIL AS INTEGER) END AS MUADIL_ID,
       CASE WHEN :KELIME_SAYISI > 0 THEN
                 CASE WHEN :METIN_ADAY < 2000 OR :DURUM_MALIYET >= 2000 AND :KMP_MALIYET >= 2000 THEN 'FTS'
                      WHEN :KMP_MALIYET < :DURUM_MALIYET THEN 'KMP_METIN'
                      WHEN :MARKA <> '' THEN 'DURUM_MARKA' ELSE 'DURUM' END
            WHEN :TAMAMLAYICI <> '' THEN 'UYE'
            WHEN :MUADIL <> '' THEN 'MUADIL'
            WHEN :GRUPKODU <> '' THEN 'GRUP'
            WHEN :KMP <> 0 THEN 'KMP'
            WHEN :DURUM <> '' AND :MARKA <> '' THEN 'DURUM_MARKA'
            WHEN :DURUM <> '' AND :ARACMARKA <> '' THEN 'DURUM'
            WHEN :ARACMARKA <> '' THEN 'ARAC'
            WHEN :MARKA <> '' THEN 'MARKA'
            WHEN :ALTGRUP1 <> '' THEN 'ALT'
            WHEN :ANAGRUP <> '' AND :ANAGRUP <> '%' THEN 'ANA'
            WHEN :YENI <> 0 THEN 'YENI'
            WHEN :DURUM <> '' THEN 'DURUM'
            ELSE 'TUM' END AS SURUCU;

-- Members of a complementary group, from the quoted list " ('A','B')".
CREATE TEMP TABLE IF NOT EXISTS liste_uye (stok_kodu TEXT PRIMARY KEY);
DELETE FROM temp.liste_uye;
INSERT OR IGNORE INTO temp.liste_uye (stok_kodu)
WITH RECURSIVE
  harf (i, tirnakta, tampon, cikti) AS (
    SELECT 0, 0, '', NULL
    UNION ALL
    SELECT CASE WHEN tirnakta = 1 AND substr(:TAMAMLAYICI, i + 1, 2) = '''''' THEN i + 2 ELSE i + 1 END,
           CASE WHEN tirnakta = 1 AND substr(:TAMAMLAYICI, i + 1, 2) = '''''' THEN 1
                WHEN substr(:TAMAMLAYICI, i + 1, 1) = '''' THEN 1 - tirnakta
                ELSE tirnakta END,
           CASE WHEN tirnakta = 0 THEN ''
                WHEN substr(:TAMAMLAYICI, i + 1, 2) = '''''' THEN tampon || ''''
                WHEN substr(:TAMAMLAYICI, i + 1, 1) = '''' THEN ''
                ELSE tampon || substr(:TAMAMLAYICI, i + 1, 1) END,
           CASE WHEN tirnakta = 1 AND substr(:TAMAMLAYICI, i + 1, 1) = ''''
                 AND substr(:TAMAMLAYICI, i + 1, 2) <> '''''' THEN tampon END
      FROM harf WHERE i < length(:TAMAMLAYICI))
SELECT cikti FROM harf WHERE cikti IS NOT NULL;

CREATE TEMP TABLE IF NOT EXISTS liste_kriter (
  MARKA TEXT, ANAGRUP TEXT, ALTGRUP1 TEXT, ALTGRUP2 TEXT, ARACMARKA TEXT, ARACMODEL TEXT,
  MUADIL_ID INTEGER, UYE_VAR INTEGER, DURUM TEXT, KMP INTEGER, YENI INTEGER, ISPLASIYER INTEGER,
  METIN TEXT, GRUPKODU TEXT, ARAC_PARCA TEXT);
DELETE FROM temp.liste_kriter;
INSERT INTO temp.liste_kriter
VALUES (:MARKA, :ANAGRUP, :ALTGRUP1, :ALTGRUP2, :ARACMARKA, :ARACMODEL, :MUADIL_ID,
        CASE WHEN :TAMAMLAYICI <> '' THEN 1 ELSE 0 END, :DURUM, :KMP, :YENI, :ISPLASIYER,
        :METIN_TEMIZ, :GRUPKODU, :ARAC_PARCA);

-- Products that satisfy every criterion but the text (which the indexes
-- check).
CREATE TEMP VIEW IF NOT EXISTS liste_uygun AS
SELECT s.STOK_ID, s.STOK_KODU, s.URETICI_KODU
  FROM temp.liste_kriter k, tb_stoksabit s
 WHERE (k.ISPLASIYER <> 0 OR s.AKTIF <> 0)
   AND (k.DURUM = '' OR s.STOK_DURUM = k.DURUM)
   AND (k.YENI = 0 OR s.YENI <> 0)
   AND (k.MARKA = '' OR s.MARKA = k.MARKA)
   AND (k.ANAGRUP = '' OR s.KOD_1 LIKE k.ANAGRUP)
   AND (k.ALTGRUP1 = '' OR s.KOD_2 = k.ALTGRUP1)
   AND (k.ALTGRUP2 = '' OR s.KOD_3 = k.ALTGRUP2)
   AND (k.ARAC_PARCA IS NULL OR instr(s.ARAC_ANAHTAR, k.ARAC_PARCA) > 0)
   AND (k.ARAC_PARCA IS NOT NULL OR EXISTS (SELECT 1 FROM tb_stokarac a
                                     WHERE a.STOK_KODU = s.STOK_KODU AND a.ARAC_MARKA = k.ARACMARKA
                                       AND (k.ARACMODEL = '' OR a.ARAC_MODEL = k.ARACMODEL))
        OR k.ARACMARKA = '' AND EXISTS (SELECT 1 FROM tb_stokarac a
                                          WHERE a.STOK_KODU = s.STOK_KODU AND a.ARAC_MODEL = k.ARACMODEL))
   AND (k.MUADIL_ID IS NULL OR s.MUADILID = k.MUADIL_ID)
   AND (k.GRUPKODU = '' OR s.GRUP_KODU = k.GRUPKODU)
   AND (k.UYE_VAR = 0 OR s.STOK_KODU IN (SELECT u.stok_kodu FROM temp.liste_uye u))
   AND (k.KMP = 0 OR EXISTS (SELECT 1 FROM vw_katalog_kampanya g WHERE g.STOK_KODU = s.STOK_KODU));

-- Products whose own text holds every word: anywhere in the code,
-- manufacturer code, name or previous code, in the brand only as the
-- beginning of one of its words (the index finds a word inside any field, so
-- a product that has a word only inside its brand, "fren" in DORFREN, is left
-- out). HAM is the text the search index was made from.
CREATE TEMP VIEW IF NOT EXISTS liste_metinli AS
SELECT s.STOK_ID,
       ifnull(s.STOK_KODU, '') || ifnull(s.URETICI_KODU, '') || ifnull(s.STOK_ADI, '') || ifnull(s.MARKA, '') ||
       ifnull(s.ONCEKI_KOD, '') AS HAM
  FROM tb_stoksabit s
 WHERE NOT EXISTS (
     SELECT 1 FROM (SELECT CASE length(k.kelime) WHEN 1 THEN ' ' || k.kelime || ' '
                                                 WHEN 2 THEN ' ' || k.kelime
                                                 ELSE k.kelime END AS parca
                      FROM temp.liste_kelime k) w
      WHERE instr(' ' || af_EngChange(ifnull(s.STOK_KODU, '') || ' ' || ifnull(s.URETICI_KODU, '') || ' ' ||
                                      ifnull(s.STOK_ADI, '') || ' ' || ifnull(s.ONCEKI_KOD, '')) || ' ',
                  w.parca) = 0
        AND instr(' ' || replace(replace(replace(af_EngChange(ifnull(s.MARKA, '')), '-', ' '), '.', ' '), '/', ' ')
                      || ' ',
                  ' ' || ltrim(w.parca)) = 0);

CREATE TEMP TABLE IF NOT EXISTS liste_aday (STOK_ID INTEGER PRIMARY KEY, sira INTEGER NOT NULL);
DELETE FROM temp.liste_aday;

-- The code or manufacturer code typed in full, then the codes that begin
-- with the text.
INSERT OR IGNORE INTO temp.liste_aday (STOK_ID, sira)
SELECT u.STOK_ID, 0 FROM temp.liste_uygun u
 WHERE :KELIME_SAYISI > 0 AND (u.STOK_KODU = :METIN_TEMIZ OR u.URETICI_KODU = :METIN_TEMIZ)
 LIMIT :SATIR_SINIRI;
INSERT OR IGNORE INTO temp.liste_aday (STOK_ID, sira)
SELECT STOK_ID, 1 FROM (
  SELECT u.STOK_ID FROM temp.liste_uygun u
   WHERE :KELIME_SAYISI > 0 AND u.STOK_KODU >= :KOD_ONEKI AND u.STOK_KODU < :KOD_ONEKI || char(1114111)
   LIMIT :SATIR_SINIRI)
UNION ALL
SELECT STOK_ID, 1 FROM (
  SELECT u.STOK_ID FROM temp.liste_uygun u
   WHERE :KELIME_SAYISI > 0 AND u.URETICI_KODU >= :KOD_ONEKI AND u.URETICI_KODU < :KOD_ONEKI || char(1114111)
   LIMIT :SATIR_SINIRI)
LIMIT :SATIR_SINIRI - (SELECT count(*) FROM temp.liste_aday);

-- Codes typed without their separators.
INSERT OR IGNORE INTO temp.liste_aday (STOK_ID, sira)
SELECT u.STOK_ID, 1
  FROM TB_STOKKODARAMA x
  JOIN temp.liste_uygun u ON u.STOK_ID = x.rowid
 WHERE :KOD_SORGU IS NOT NULL AND x.TB_STOKKODARAMA MATCH :KOD_SORGU
   AND x.rowid NOT IN (SELECT STOK_ID FROM temp.liste_aday)
 LIMIT :SATIR_SINIRI - (SELECT count(*) FROM temp.liste_aday);

-- The text leads: its matches in product order (those kept above, then the
-- rest from the index), the stock state, supplier and group checked in their
-- own indexes first, and only the candidates that pass them are read.
INSERT OR IGNORE INTO temp.liste_aday (STOK_ID, sira)
SELECT u.STOK_ID, 2
  FROM (SELECT STOK_ID FROM temp.liste_metin_aday
        UNION ALL
        SELECT rowid FROM TB_STOKARAMA
         WHERE :METIN_ADAY >= 2000 AND TB_STOKARAMA MATCH :FTS_SORGU AND rowid > :METIN_SON) x
 CROSS JOIN temp.liste_uygun u ON u.STOK_ID = x.STOK_ID
 WHERE :SURUCU = 'FTS'
   AND (:DURUM = '' OR EXISTS (SELECT 1 FROM tb_stoksabit d INDEXED BY ix_stoksabit_liste_durum
                                WHERE d.STOK_DURUM = :DURUM AND d.STOK_ID = x.STOK_ID))
   AND (:MARKA = '' OR EXISTS (SELECT 1 FROM tb_stoksabit d INDEXED BY ix_stoksabit_marka
                                WHERE d.MARKA = :MARKA AND d.STOK_ID = x.STOK_ID))
   AND (:GRUPKODU = '' OR EXISTS (SELECT 1 FROM tb_stoksabit d INDEXED BY ix_stoksabit_grup
                                   WHERE d.GRUP_KODU = :GRUPKODU AND d.GRUP_KODU <> '' AND d.STOK_ID = x.STOK_ID))
   AND x.STOK_ID NOT IN (SELECT STOK_ID FROM temp.liste_aday)
   AND EXISTS (SELECT 1 FROM temp.liste_metinli m WHERE m.STOK_ID = x.STOK_ID)
 LIMIT :SATIR_SINIRI - (SELECT count(*) FROM temp.liste_aday);

-- The stock state leads (with the supplier when one is given), or the
-- products with a campaign line: their products in product order through an
-- index that carries the other filters' columns, the code and the stored
-- vehicle and campaign lists, so that the row of a product is read only when
-- they pass (the campaign then checked on its running lines). A
-- text is then checked on the row: a word of three or more letters found in
-- the product's own text is in the search index too, unless the text holds a
-- letter the index folds otherwise (the legacy Ý, Þ, Ð forms), so the index
-- is asked only then and for shorter words.
INSERT OR IGNORE INTO temp.liste_aday (STOK_ID, sira)
SELECT STOK_ID, 2 FROM (
  SELECT d.STOK_ID FROM tb_stoksabit d INDEXED BY ix_stoksabit_liste_durum
   CROSS JOIN temp.liste_uygun u ON u.STOK_ID = d.STOK_ID
   WHERE :SURUCU = 'DURUM' AND d.STOK_DURUM = :DURUM
     AND (:ISPLASIYER <> 0 OR d.AKTIF <> 0) AND (:YENI = 0 OR d.YENI <> 0)
     AND (:MARKA = '' OR d.MARKA = :MARKA) AND (:ANAGRUP = '' OR d.KOD_1 LIKE :ANAGRUP)
     AND (:ALTGRUP1 = '' OR d.KOD_2 = :ALTGRUP1) AND (:ALTGRUP2 = '' OR d.KOD_3 = :ALTGRUP2)
     AND (:GRUPKODU = '' OR d.GRUP_KODU = :GRUPKODU)
     AND (:ARAC_PARCA IS NULL OR instr(d.ARAC_ANAHTAR, :ARAC_PARCA) > 0)
     AND (:KMP = 0 OR EXISTS (SELECT 1 FROM vw_katalog_kampanya g WHERE g.STOK_KODU = d.STOK_KODU))
     AND (:KELIME_SAYISI = 0
          OR d.STOK_ID NOT IN (SELECT STOK_ID FROM temp.liste_aday)
             AND EXISTS (SELECT 1 FROM temp.liste_metinli m
                          WHERE m.STOK_ID = d.STOK_ID
                            AND (:KISA_KELIME = 0 AND m.HAM NOT GLOB '*[ÝýÞþÐð]*'
                                 OR EXISTS (SELECT 1 FROM TB_STOKARAMA x
                                             WHERE x.TB_STOKARAMA MATCH :FTS_SORGU AND x.rowid = d.STOK_ID))))
   ORDER BY d.STOK_ID
   LIMIT :SATIR_SINIRI - (SELECT count(*) FROM temp.liste_aday))
UNION ALL
SELECT STOK_ID, 2 FROM (
  SELECT d.STOK_ID FROM tb_stoksabit d INDEXED BY ix_stoksabit_liste_durum_marka
   CROSS JOIN temp.liste_uygun u ON u.STOK_ID = d.STOK_ID
   WHERE :SURUCU = 'DURUM_MARKA' AND d.STOK_DURUM = :DURUM AND d.MARKA = :MARKA
     AND (:ISPLASIYER <> 0 OR d.AKTIF <> 0) AND (:YENI = 0 OR d.YENI <> 0)
     AND (:MARKA = '' OR d.MARKA = :MARKA) AND (:ANAGRUP = '' OR d.KOD_1 LIKE :ANAGRUP)
     AND (:ALTGRUP1 = '' OR d.KOD_2 = :ALTGRUP1) AND (:ALTGRUP2 = '' OR d.KOD_3 = :ALTGRUP2)
     AND (:GRUPKODU = '' OR d.GRUP_KODU = :GRUPKODU)
     AND (:ARAC_PARCA IS NULL OR instr(d.ARAC_ANAHTAR, :ARAC_PARCA) > 0)
     AND (:KMP = 0 OR EXISTS (SELECT 1 FROM vw_katalog_kampanya g WHERE g.STOK_KODU = d.STOK_KODU))
     AND (:KELIME_SAYISI = 0
          OR d.STOK_ID NOT IN (SELECT STOK_ID FROM temp.liste_aday)
             AND EXISTS (SELECT 1 FROM temp.liste_metinli m
                          WHERE m.STOK_ID = d.STOK_ID
                            AND (:KISA_KELIME = 0 AND m.HAM NOT GLOB '*[ÝýÞþÐð]*'
                                 OR EXISTS (SELECT 1 FROM TB_STOKARAMA x
                                             WHERE x.TB_STOKARAMA MATCH :FTS_SORGU AND x.rowid = d.STOK_ID))))
   ORDER BY d.STOK_ID
   LIMIT :SATIR_SINIRI - (SELECT count(*) FROM temp.liste_aday))
UNION ALL
SELECT STOK_ID, 2 FROM (
  SELECT d.STOK_ID FROM tb_stoksabit d INDEXED BY ix_stoksabit_liste_kampanya
   CROSS JOIN temp.liste_uygun u ON u.STOK_ID = d.STOK_ID
   WHERE :SURUCU = 'KMP_METIN' AND d.KAMPANYA_ANAHTAR <> '' AND (:DURUM = '' OR d.STOK_DURUM = :DURUM)
     AND EXISTS (SELECT 1 FROM temp.liste_kampanya r WHERE instr(d.KAMPANYA_ANAHTAR, r.parca) > 0)
     AND (:ISPLASIYER <> 0 OR d.AKTIF <> 0) AND (:YENI = 0 OR d.YENI <> 0)
     AND (:MARKA = '' OR d.MARKA = :MARKA) AND (:ANAGRUP = '' OR d.KOD_1 LIKE :ANAGRUP)
     AND (:ALTGRUP1 = '' OR d.KOD_2 = :ALTGRUP1) AND (:ALTGRUP2 = '' OR d.KOD_3 = :ALTGRUP2)
     AND (:GRUPKODU = '' OR d.GRUP_KODU = :GRUPKODU)
     AND (:ARAC_PARCA IS NULL OR instr(d.ARAC_ANAHTAR, :ARAC_PARCA) > 0)
     AND (:KMP = 0 OR EXISTS (SELECT 1 FROM vw_katalog_kampanya g WHERE g.STOK_KODU = d.STOK_KODU))
     AND (:KELIME_SAYISI = 0
          OR d.STOK_ID NOT IN (SELECT STOK_ID FROM temp.liste_aday)
             AND EXISTS (SELECT 1 FROM temp.liste_metinli m
                          WHERE m.STOK_ID = d.STOK_ID
                            AND (:KISA_KELIME = 0 AND m.HAM NOT GLOB '*[ÝýÞþÐð]*'
                                 OR EXISTS (SELECT 1 FROM TB_STOKARAMA x
                                             WHERE x.TB_STOKARAMA MATCH :FTS_SORGU AND x.rowid = d.STOK_ID))))
   ORDER BY d.STOK_ID
   LIMIT :SATIR_SINIRI - (SELECT count(*) FROM temp.liste_aday));

-- Without a text the most selective criterion leads; a stock state given
-- with it is checked in its own index before a product is read.
INSERT OR IGNORE INTO temp.liste_aday (STOK_ID, sira)
SELECT STOK_ID, 2 FROM (
  SELECT u.STOK_ID FROM temp.liste_uye m
    JOIN tb_stoksabit s ON s.STOK_KODU = m.stok_kodu
    JOIN temp.liste_uygun u ON u.STOK_ID = s.STOK_ID
   WHERE :SURUCU = 'UYE' LIMIT :SATIR_SINIRI)
UNION ALL
SELECT STOK_ID, 2 FROM (
  SELECT u.STOK_ID FROM tb_stoksabit s
    JOIN temp.liste_uygun u ON u.STOK_ID = s.STOK_ID
   WHERE :SURUCU = 'MUADIL' AND s.MUADILID = :MUADIL_ID AND s.MUADILID <> 0 LIMIT :SATIR_SINIRI)
UNION ALL
SELECT STOK_ID, 2 FROM (
  SELECT u.STOK_ID FROM tb_stoksabit s INDEXED BY ix_stoksabit_grup
    JOIN temp.liste_uygun u ON u.STOK_ID = s.STOK_ID
   WHERE :SURUCU = 'GRUP' AND s.GRUP_KODU = :GRUPKODU AND s.GRUP_KODU <> '' LIMIT :SATIR_SINIRI)
UNION ALL
SELECT STOK_ID, 2 FROM (
  SELECT DISTINCT u.STOK_ID FROM vw_katalog_kampanya g
    JOIN tb_stoksabit s ON s.STOK_KODU = g.STOK_KODU
    JOIN temp.liste_uygun u ON u.STOK_ID = s.STOK_ID
   WHERE :SURUCU = 'KMP' LIMIT :SATIR_SINIRI)
UNION ALL
SELECT STOK_ID, 2 FROM (
  SELECT DISTINCT u.STOK_ID FROM tb_stokarac a
    JOIN tb_stoksabit s ON s.STOK_KODU = a.STOK_KODU
    JOIN temp.liste_uygun u ON u.STOK_ID = s.STOK_ID
   WHERE :SURUCU = 'ARAC' AND a.ARAC_MARKA = :ARACMARKA LIMIT :SATIR_SINIRI)
UNION ALL
SELECT STOK_ID, 2 FROM (
  SELECT u.STOK_ID FROM tb_stoksabit s
    JOIN temp.liste_uygun u ON u.STOK_ID = s.STOK_ID
   WHERE :SURUCU = 'MARKA' AND s.MARKA = :MARKA
     AND (:DURUM = '' OR EXISTS (SELECT 1 FROM tb_stoksabit d INDEXED BY ix_stoksabit_liste_durum
                                  WHERE d.STOK_DURUM = :DURUM AND d.STOK_ID = s.STOK_ID))
   LIMIT :SATIR_SINIRI)
UNION ALL
SELECT STOK_ID, 2 FROM (
  SELECT u.STOK_ID FROM tb_stoksabit s
    JOIN temp.liste_uygun u ON u.STOK_ID = s.STOK_ID
   WHERE :SURUCU = 'ALT' AND s.KOD_2 = :ALTGRUP1
     AND (:DURUM = '' OR EXISTS (SELECT 1 FROM tb_stoksabit d INDEXED BY ix_stoksabit_liste_durum
                                  WHERE d.STOK_DURUM = :DURUM AND d.STOK_ID = s.STOK_ID))
   LIMIT :SATIR_SINIRI)
UNION ALL
SELECT STOK_ID, 2 FROM (
  SELECT u.STOK_ID FROM tb_stoksabit s
    JOIN temp.liste_uygun u ON u.STOK_ID = s.STOK_ID
   WHERE :SURUCU = 'ANA' AND s.KOD_1 >= rtrim(:ANAGRUP, '%')
     AND s.KOD_1 < rtrim(:ANAGRUP, '%') || char(1114111)
     AND (:DURUM = '' OR EXISTS (SELECT 1 FROM tb_stoksabit d INDEXED BY ix_stoksabit_liste_durum
                                  WHERE d.STOK_DURUM = :DURUM AND d.STOK_ID = s.STOK_ID))
   LIMIT :SATIR_SINIRI)
UNION ALL
SELECT STOK_ID, 2 FROM (
  SELECT u.STOK_ID FROM tb_stoksabit s
    JOIN temp.liste_uygun u ON u.STOK_ID = s.STOK_ID
   WHERE :SURUCU = 'YENI' AND s.YENI <> 0
     AND (:DURUM = '' OR EXISTS (SELECT 1 FROM tb_stoksabit d INDEXED BY ix_stoksabit_liste_durum
                                  WHERE d.STOK_DURUM = :DURUM AND d.STOK_ID = s.STOK_ID))
   LIMIT :SATIR_SINIRI)
UNION ALL
SELECT STOK_ID, 2 FROM (
  SELECT u.STOK_ID FROM temp.liste_uygun u WHERE :SURUCU = 'TUM' LIMIT :SATIR_SINIRI);

-- ap_ListeNew (catalogue view) marks its call here to receive the pictures.
CREATE TEMP TABLE IF NOT EXISTS liste_gorunum (katalog INTEGER);
-- @sonuc
SELECT l.*,
       CASE WHEN EXISTS (SELECT 1 FROM temp.liste_gorunum WHERE katalog = 1)
            THEN (SELECT e.BILGI FROM TBLEVRAK e
                   WHERE e.KOD = l.stok_kodu
                     AND upper(substr(e.DOSYAADI, -3)) IN ('JPG', 'PNG', 'BMP', 'GIF')
                   ORDER BY e.INCKEYNO LIMIT 1) END AS STOK_IMG
  FROM temp.liste_aday a
 CROSS JOIN vw_katalog_liste l
 WHERE l.STOK_ID = a.STOK_ID AND l.CARI_KOD = :CARIKOD
 ORDER BY a.sira, l.stok_kodu;

DELETE FROM temp.liste_aday;
DELETE FROM temp.liste_metin_aday;
DELETE FROM temp.liste_kampanya;
DELETE FROM temp.liste_kelime;
DELETE FROM temp.liste_uye;
DELETE FROM temp.liste_kriter;
