-- ap_HizliSiparisCoz(@CARIKOD text, @PLASIYERMI text, @KAYITID text, @ISPLASIYER bool, @KODLAR text)
--
-- Resolves the product codes of a quick-order list for customer CARIKOD in one
-- call. KODLAR is a JSON array of the typed codes, one element per list line
-- (the element's position is the line number SIRA, from 0). PLASIYERMI and
-- KAYITID are the user's identity as the basket stamps it: a customer user
-- ('H') may resolve only for his own customer, a representative only for the
-- customers he serves (his card's PLASIYER_KODU; a user without one, as sales
-- support, serves every customer).
--
-- A code is resolved as the code search of ap_Liste resolves one:
--   1. the product code typed exactly (as typed or in capitals);
--   2. otherwise the manufacturer code or the previous code typed exactly;
--   3. otherwise the product or manufacturer code typed in any case, with the
--      Turkish letters folded and with or without separators (af_KodSade, the
--      form of the index TB_STOKKODARAMA; three characters at least).
-- The first step that finds anything decides; it may find several products
-- (a manufacturer code shared by two products), at most 20.
--
-- Rows: one per line and candidate, in line order, the candidates of a line by
-- product code: SIRA, GIRILEN, ESLESME ('KOD', 'URETICI', 'ONCEKI',
-- 'KOMPAKT'; NULL when nothing was found, the product columns then NULL),
-- STOK_ID, stok_kodu, stok_adi, Marka, uretici_kodu, LISTE_FIAT, netmaliyet,
-- KDVNETMALIYET (priced for CARIKOD by the catalogue views), stok_durum,
-- AKTIF, br1_payda, br2_payda, olcu_br1, UYARI, and the customer's basket row
-- of the product: SEPET_NO (inckeyno), SEPET_MIKTAR (NULL when none).
-- Passive products are listed (AKTIF 0) so that the list can say so; only
-- representatives may order them (ISPLASIYER).
SELECT raise_error('Cari seçilmemiş.') WHERE trim(ifnull(:CARIKOD, '')) = '';
SELECT raise_error('Cari bulunamadı: ' || :CARIKOD)
 WHERE NOT EXISTS (SELECT 1 FROM tb_carisabit WHERE CARI_KOD = :CARIKOD);
SELECT raise_error('Bu cari için işlem yetkiniz yok.')
 WHERE ifnull(:PLASIYERMI, 'H') <> 'E' AND ifnull(:KAYITID, '') <> :CARIKOD;
-- @ata
SELECT ifnull((SELECT PLASIYER_KODU FROM tb_plasiyer WHERE PLASIYER_KODU = :KAYITID
                  OR plasiyer_giris_kodu = :KAYITID LIMIT 1), '') AS KULLANICI_PLASIYER;
SELECT raise_error('Bu cari için işlem yetkiniz yok.')
 WHERE :PLASIYERMI = 'E' AND :KULLANICI_PLASIYER <> ''
   AND (SELECT PLASIYER_KODU FROM tb_carisabit WHERE CARI_KOD = :CARIKOD) <> :KULLANICI_PLASIYER;
SELECT raise_error('Liste okunamadı.') WHERE NOT json_valid(ifnull(:KODLAR, ''));

CREATE TEMP TABLE IF NOT EXISTS hs_satir (
  sira INTEGER PRIMARY KEY, girilen TEXT NOT NULL, buyuk TEXT NOT NULL, kompakt TEXT NOT NULL);
DELETE FROM temp.hs_satir;
INSERT INTO temp.hs_satir (sira, girilen, buyuk, kompakt)
SELECT CAST(j.key AS INTEGER), trim(CAST(j.value AS TEXT)), upper(trim(CAST(j.value AS TEXT))),
       af_KodSade(trim(CAST(j.value AS TEXT)))
  FROM json_each(:KODLAR) j;

CREATE TEMP TABLE IF NOT EXISTS hs_aday (
  sira INTEGER NOT NULL, STOK_ID INTEGER NOT NULL, eslesme TEXT NOT NULL, PRIMARY KEY (sira, STOK_ID));
DELETE FROM temp.hs_aday;

INSERT OR IGNORE INTO temp.hs_aday (sira, STOK_ID, eslesme)
SELECT t.sira, s.STOK_ID, 'KOD'
  FROM temp.hs_satir t JOIN tb_stoksabit s ON s.STOK_KODU IN (t.girilen, t.buyuk)
 WHERE t.girilen <> '';

INSERT OR IGNORE INTO temp.hs_aday (sira, STOK_ID, eslesme)
SELECT t.sira, s.STOK_ID, 'URETICI'
  FROM temp.hs_satir t JOIN tb_stoksabit s ON s.URETICI_KODU IN (t.girilen, t.buyuk)
 WHERE t.girilen <> '' AND t.sira NOT IN (SELECT sira FROM temp.hs_aday);
INSERT OR IGNORE INTO temp.hs_aday (sira, STOK_ID, eslesme)
SELECT t.sira, s.STOK_ID, 'ONCEKI'
  FROM temp.hs_satir t JOIN tb_stoksabit s ON s.ONCEKI_KOD IN (t.girilen, t.buyuk)
 WHERE t.girilen <> '' AND s.ONCEKI_KOD <> ''
   AND t.sira NOT IN (SELECT sira FROM temp.hs_aday WHERE eslesme = 'KOD');

INSERT OR IGNORE INTO temp.hs_aday (sira, STOK_ID, eslesme)
SELECT t.sira, s.STOK_ID, 'KOMPAKT'
  FROM temp.hs_satir t
  JOIN TB_STOKKODARAMA x ON x.TB_STOKKODARAMA MATCH '"' || replace(t.kompakt, '"', '""') || '"'
  JOIN tb_stoksabit s ON s.STOK_ID = x.rowid
 WHERE length(t.kompakt) >= 3 AND t.sira NOT IN (SELECT sira FROM temp.hs_aday)
   AND (af_KodSade(s.STOK_KODU) = t.kompakt OR af_KodSade(s.URETICI_KODU) = t.kompakt);

-- At most 20 candidates a line.
DELETE FROM temp.hs_aday
 WHERE (SELECT count(*) FROM temp.hs_aday b JOIN tb_stoksabit s ON s.STOK_ID = b.STOK_ID
         WHERE b.sira = hs_aday.sira
           AND s.STOK_KODU < (SELECT STOK_KODU FROM tb_stoksabit WHERE STOK_ID = hs_aday.STOK_ID)) >= 20;

-- @sonuc
SELECT t.sira AS SIRA, t.girilen AS GIRILEN, a.eslesme AS ESLESME, l.STOK_ID AS STOK_ID,
       l.stok_kodu AS stok_kodu, l.stok_adi AS stok_adi, l.Marka AS Marka, l.uretici_kodu AS uretici_kodu,
       l.LISTE_FIAT AS LISTE_FIAT, l.netmaliyet AS netmaliyet, l.KDVNETMALIYET AS KDVNETMALIYET,
       l.stok_durum AS stok_durum, l.AKTIF AS AKTIF, l.br1_payda AS br1_payda, l.br2_payda AS br2_payda,
       l.olcu_br1 AS olcu_br1, l.UYARI AS UYARI,
       (SELECT min(sp.inckeyno) FROM tb_sepet sp
         WHERE sp.cari_kodu = :CARIKOD AND sp.stok_kodu = l.stok_kodu) AS SEPET_NO,
       (SELECT sp.miktar FROM tb_sepet sp
         WHERE sp.cari_kodu = :CARIKOD AND sp.stok_kodu = l.stok_kodu ORDER BY sp.inckeyno LIMIT 1) AS SEPET_MIKTAR
  FROM temp.hs_aday a
  JOIN temp.hs_satir t ON t.sira = a.sira
 CROSS JOIN vw_katalog_liste l
 WHERE l.STOK_ID = a.STOK_ID AND l.CARI_KOD = :CARIKOD
UNION ALL
SELECT t.sira, t.girilen, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
       NULL, NULL, NULL, NULL
  FROM temp.hs_satir t
 WHERE t.sira NOT IN (SELECT sira FROM temp.hs_aday)
 ORDER BY SIRA, stok_kodu;

DELETE FROM temp.hs_aday;
DELETE FROM temp.hs_satir;
