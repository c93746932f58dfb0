-- ap_HizliStok(@METIN text, @MARKA text, @MUADILID text)
--
-- Products for the equivalence-group maintenance window. All given criteria
-- must hold:
--   METIN     every word occurs in the product code, manufacturer code or
--             name, ignoring letter case and the Turkish letters
--             (af_EngChange); matched literally (%, _ and quotes are plain);
--   MARKA     supplier brand;
--   MUADILID  equivalence group (a number; anything else finds nothing).
-- SATIS1 is the product's list price (vw_katalog_urun.LISTE_FIAT), MUADIL_KOD
-- its group (0 none), STOK_BAKIYE the balance of the first warehouse.
-- At most 1000 rows, sorted by product code.

-- @ata
SELECT upper(trim(af_EngChange(trim(ifnull(:METIN, ''))))) AS ARAMA,
       trim(ifnull(:MARKA, '')) AS MARKA_F,
       trim(ifnull(:MUADILID, '')) AS MUADIL_F;
-- @ata
SELECT CASE WHEN :MUADIL_F = '' THEN NULL
            WHEN :MUADIL_F GLOB '[0-9]*' AND :MUADIL_F NOT GLOB '*[^0-9]*' THEN CAST(:MUADIL_F AS INTEGER)
            ELSE -1 END AS GRUP;

CREATE TEMP TABLE IF NOT EXISTS hizli_kelime (kelime TEXT NOT NULL);
DELETE FROM temp.hizli_kelime;
INSERT INTO temp.hizli_kelime (kelime)
WITH RECURSIVE parca (kelime, kalan) AS (
    SELECT NULL, :ARAMA || ' '
    UNION ALL
    SELECT substr(kalan, 1, instr(kalan, ' ') - 1), ltrim(substr(kalan, instr(kalan, ' ') + 1))
      FROM parca WHERE kalan <> '')
SELECT kelime FROM parca WHERE kelime <> '';

-- @sonuc
SELECT u.IMG AS IMG, s.STOK_KODU AS STOK_KODU, s.STOK_ADI AS STOK_ADI, s.URETICI_KODU AS URETICI_KODU,
       u.STOK_BAKIYE AS STOK_BAKIYE, u.LISTE_FIAT AS SATIS1, s.MUADILID AS MUADIL_KOD, s.MARKA AS MARKA,
       s.GRUP_KODU AS GRUP_KODU, s.KOD_1 AS KOD_1, s.KOD_2 AS KOD_2, s.KOD_3 AS KOD_3, s.KOD_4 AS KOD_4,
       s.KOD_5 AS KOD_5, s.KULL1S AS KULL1S, ifnull(s.KULL2S, '') AS KULL2S, ifnull(s.KULL3S, '') AS KULL3S,
       ifnull(s.KULL4S, '') AS KULL4S, ifnull(s.KULL5S, '') AS KULL5S, ifnull(s.KULL6S, '') AS KULL6S,
       ifnull(s.KULL7S, '') AS KULL7S, ifnull(s.KULL8S, '') AS KULL8S
  FROM tb_stoksabit s
  JOIN vw_katalog_urun u ON u.STOK_ID = s.STOK_ID
 WHERE (:MARKA_F = '' OR s.MARKA = :MARKA_F)
   AND (:GRUP IS NULL OR (s.MUADILID = :GRUP AND s.MUADILID <> 0))
   AND NOT EXISTS (SELECT 1 FROM temp.hizli_kelime k
                    WHERE instr(upper(af_EngChange(s.STOK_KODU || ' ' || s.URETICI_KODU || ' ' || s.STOK_ADI)),
                                k.kelime) = 0)
 ORDER BY s.STOK_KODU
 LIMIT 1000;
DELETE FROM temp.hizli_kelime;
