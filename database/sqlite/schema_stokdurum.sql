-- The stock status of the first warehouse, stored with the product so that
-- the product list filters on it through an index (schema_stokliste.sql)
-- instead of computing it for every candidate. The value is the one the catalogue view computes
-- (vw_katalog_urun.STOK_DURUM, views_katalog.sql); these triggers keep it
-- current on every write that changes it: the product's minimum stock, supply
-- state or code, and its balance row (first warehouse, goods at receipt, on
-- the way).
ALTER TABLE tb_stoksabit ADD COLUMN STOK_DURUM TEXT NOT NULL DEFAULT '5YOK';

CREATE TRIGGER tr_stoksabit_durum_ins AFTER INSERT ON tb_stoksabit BEGIN
  UPDATE tb_stoksabit SET STOK_DURUM = (SELECT u.STOK_DURUM FROM vw_katalog_urun u WHERE u.STOK_ID = NEW.STOK_ID)
   WHERE STOK_ID = NEW.STOK_ID;
END;

CREATE TRIGGER tr_stoksabit_durum_upd AFTER UPDATE OF STOK_KODU, ASGARI_STOK, TEDARIK_DURUMU ON tb_stoksabit BEGIN
  UPDATE tb_stoksabit SET STOK_DURUM = (SELECT u.STOK_DURUM FROM vw_katalog_urun u WHERE u.STOK_ID = NEW.STOK_ID)
   WHERE STOK_ID = NEW.STOK_ID;
END;

CREATE TRIGGER tr_stokbakiye_durum_ins AFTER INSERT ON TB_STOKBAKIYE BEGIN
  UPDATE tb_stoksabit SET STOK_DURUM = (SELECT u.STOK_DURUM FROM vw_katalog_urun u WHERE u.STOK_ID = tb_stoksabit.STOK_ID)
   WHERE STOK_KODU = NEW.STOK_KODU;
END;

CREATE TRIGGER tr_stokbakiye_durum_upd AFTER UPDATE OF STOK_KODU, DEPO1, MALKABUL_MIK, YOLDAKI_MIK ON TB_STOKBAKIYE BEGIN
  UPDATE tb_stoksabit SET STOK_DURUM = (SELECT u.STOK_DURUM FROM vw_katalog_urun u WHERE u.STOK_ID = tb_stoksabit.STOK_ID)
   WHERE STOK_KODU IN (OLD.STOK_KODU, NEW.STOK_KODU);
END;

CREATE TRIGGER tr_stokbakiye_durum_del AFTER DELETE ON TB_STOKBAKIYE BEGIN
  UPDATE tb_stoksabit SET STOK_DURUM = (SELECT u.STOK_DURUM FROM vw_katalog_urun u WHERE u.STOK_ID = tb_stoksabit.STOK_ID)
   WHERE STOK_KODU = OLD.STOK_KODU;
END;
