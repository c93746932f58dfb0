-- ap_SepetCariDegisim(@EskiCariKod text, @YeniCariKod text, @PLASIYERKODU text,
--                     @TumSepet bool)
-- Moves the marked lines (sp_onay = 1) of the old customer's basket to the new
-- customer. PLASIYERKODU is the login code of the user, a representative's
-- (a customer user is refused): with TumSepet false
-- only the lines that user wrote (kayit_id) move, with TumSepet true every
-- marked line of the customer. The target must exist and, when the user has a
-- representative code of his own (a representative's card, or a customer's
-- own representative), must be served by that representative. A product that
-- the target basket already holds keeps its row: the quantities are added
-- onto one target row, which keeps its discount, note and special price.
-- Only a representative (a login of tb_plasiyer) moves baskets; a customer
-- user's login code is his customer code.
SELECT raise_error('Sepeti başka bir cariye yalnızca plasiyer aktarabilir.')
 WHERE NOT EXISTS (SELECT 1 FROM tb_plasiyer WHERE plasiyer_giris_kodu = :PLASIYERKODU);
SELECT raise_error('Yeni cari Kod girmelisiniz.')
 WHERE trim(ifnull(:YeniCariKod, '')) = '';
SELECT raise_error('Yeni cari Kod girmelisiniz.')
 WHERE :YeniCariKod = :EskiCariKod;
SELECT raise_error('Cari bulunamadı: ' || :YeniCariKod)
 WHERE NOT EXISTS (SELECT 1 FROM tb_carisabit WHERE CARI_KOD = :YeniCariKod);
-- @ata
SELECT coalesce((SELECT PLASIYER_KODU FROM tb_plasiyer WHERE plasiyer_giris_kodu = :PLASIYERKODU),
                (SELECT PLASIYER_KODU FROM tb_carisabit WHERE CARI_KOD = :PLASIYERKODU),
                '') AS KULLANICI_PLASIYER;
SELECT raise_error('Cari ' || :YeniCariKod || ' başka bir plasiyere bağlı, sepet aktarılamaz.')
 WHERE :KULLANICI_PLASIYER <> ''
   AND (SELECT PLASIYER_KODU FROM tb_carisabit WHERE CARI_KOD = :YeniCariKod) <> :KULLANICI_PLASIYER;
-- Both baskets must be in the connection's scope.
SELECT raise_error('Cari ' || ifnull(:EskiCariKod, '') || ' başka bir plasiyere bağlı, sepet aktarılamaz.')
 WHERE NOT EXISTS (SELECT 1 FROM vw_oturum_cari k WHERE k.CARI_KOD = :EskiCariKod);
SELECT raise_error('Cari ' || :YeniCariKod || ' başka bir plasiyere bağlı, sepet aktarılamaz.')
 WHERE NOT EXISTS (SELECT 1 FROM vw_oturum_cari k WHERE k.CARI_KOD = :YeniCariKod);
CREATE TEMP TABLE IF NOT EXISTS sepet_aktarim (inckeyno INTEGER PRIMARY KEY, stok_kodu TEXT, miktar REAL);
DELETE FROM temp.sepet_aktarim;
INSERT INTO temp.sepet_aktarim (inckeyno, stok_kodu, miktar)
SELECT inckeyno, stok_kodu, miktar FROM tb_sepet
 WHERE cari_kodu = :EskiCariKod AND sp_onay = 1
   AND (ifnull(:TumSepet, 0) <> 0 OR kayit_id = :PLASIYERKODU);
-- One target row per product takes the quantity (the watch list may have
-- left two rows of a product): the oldest.
UPDATE tb_sepet
   SET miktar = miktar + (SELECT sum(a.miktar) FROM temp.sepet_aktarim a WHERE a.stok_kodu = tb_sepet.stok_kodu)
 WHERE inckeyno IN (SELECT min(t.inckeyno) FROM tb_sepet t
                     WHERE t.cari_kodu = :YeniCariKod
                       AND t.stok_kodu IN (SELECT stok_kodu FROM temp.sepet_aktarim)
                     GROUP BY t.stok_kodu);
DELETE FROM tb_sepet
 WHERE inckeyno IN (SELECT a.inckeyno FROM temp.sepet_aktarim a
                     WHERE EXISTS (SELECT 1 FROM tb_sepet t
                                    WHERE t.cari_kodu = :YeniCariKod AND t.stok_kodu = a.stok_kodu));
UPDATE tb_sepet SET cari_kodu = :YeniCariKod
 WHERE inckeyno IN (SELECT inckeyno FROM temp.sepet_aktarim);
DELETE FROM temp.sepet_aktarim;
