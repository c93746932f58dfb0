-- ap_TakipListesiSepeteAktar(@CARIKOD text, @ANAHTARLAR text, @PLASIYERMI text,
--                            @PLASIYERKODU text, @TERMINALNO int, @KAYITID text)
-- Moves the ticked entries (onay = 1) among the keys ANAHTARLAR (",1,5,9,",
-- the rows the arrivals dialog shows) of the customer's watch list into his
-- basket: one new basket row per entry with the entry's quantity, without
-- looking for a row of the product already there (the basket may then hold
-- two rows of it), and the entries are deleted. Insert and delete are one
-- transaction under the write lock: an entry moves once (a second run finds
-- it gone) and is never lost. Answers the number of rows moved.
SELECT raise_error('Bu carinin takip listesi için yetkiniz yok: ' || ifnull(:CARIKOD, ''))
 WHERE NOT EXISTS (SELECT 1 FROM vw_oturum_cari k WHERE k.CARI_KOD = :CARIKOD);
CREATE TEMP TABLE IF NOT EXISTS takip_aktarim (inckeyno INTEGER PRIMARY KEY, stok_kodu TEXT, miktar REAL);
DELETE FROM temp.takip_aktarim;
INSERT INTO temp.takip_aktarim (inckeyno, stok_kodu, miktar)
SELECT INCKEYNO, STOK_KODU, MIKTAR FROM tb_stoktakiplistesi
 WHERE CARI_KODU = :CARIKOD AND onay = 1
   AND instr(ifnull(:ANAHTARLAR, ''), ',' || INCKEYNO || ',') > 0;
INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk, kayit_id,
                      sp_not, OZELFIYAT)
SELECT :CARIKOD, a.stok_kodu, a.miktar, ifnull(:PLASIYERMI, 'H'), ifnull(:PLASIYERKODU, ''), ifnull(:TERMINALNO, 0),
       0, ifnull(:KAYITID, ''), '', 0
  FROM temp.takip_aktarim a ORDER BY a.inckeyno;
DELETE FROM tb_stoktakiplistesi WHERE INCKEYNO IN (SELECT inckeyno FROM temp.takip_aktarim);
-- @sonuc
SELECT count(*) AS AKTARILAN FROM temp.takip_aktarim;
