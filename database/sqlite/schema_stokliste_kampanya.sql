-- The campaigns a product has lines in (TB_KAMPANYADETAY), stored with it as
-- char(31) || id || char(31) for each, so that the product list restricted to
-- campaign products can start from the products that have any (the partial
-- index below, in product order) instead of reading every match of a common
-- text. Whether a campaign runs today is decided by the list when it reads
-- them; kept by triggers on the campaign lines and on the product's code.
-- Loaded after schema_stokliste.sql (the vehicle list).
ALTER TABLE tb_stoksabit ADD COLUMN KAMPANYA_ANAHTAR TEXT NOT NULL DEFAULT '';

CREATE TRIGGER tr_kampanyadetay_anahtar_ins AFTER INSERT ON TB_KAMPANYADETAY BEGIN
  UPDATE tb_stoksabit
     SET KAMPANYA_ANAHTAR = (SELECT ifnull(group_concat(char(31) || g.KAMPANYA_ID || char(31), ''), '')
                               FROM TB_KAMPANYADETAY g WHERE g.STOK_KODU = NEW.STOK_KODU)
   WHERE STOK_KODU = NEW.STOK_KODU;
END;

CREATE TRIGGER tr_kampanyadetay_anahtar_del AFTER DELETE ON TB_KAMPANYADETAY BEGIN
  UPDATE tb_stoksabit
     SET KAMPANYA_ANAHTAR = (SELECT ifnull(group_concat(char(31) || g.KAMPANYA_ID || char(31), ''), '')
                               FROM TB_KAMPANYADETAY g WHERE g.STOK_KODU = OLD.STOK_KODU)
   WHERE STOK_KODU = OLD.STOK_KODU;
END;

CREATE TRIGGER tr_kampanyadetay_anahtar_upd AFTER UPDATE OF STOK_KODU, KAMPANYA_ID ON TB_KAMPANYADETAY BEGIN
  UPDATE tb_stoksabit
     SET KAMPANYA_ANAHTAR = (SELECT ifnull(group_concat(char(31) || g.KAMPANYA_ID || char(31), ''), '')
                               FROM TB_KAMPANYADETAY g WHERE g.STOK_KODU = tb_stoksabit.STOK_KODU)
   WHERE STOK_KODU IN (OLD.STOK_KODU, NEW.STOK_KODU);
END;

CREATE TRIGGER tr_stoksabit_kampanya AFTER INSERT ON tb_stoksabit BEGIN
  UPDATE tb_stoksabit
     SET KAMPANYA_ANAHTAR = (SELECT ifnull(group_concat(char(31) || g.KAMPANYA_ID || char(31), ''), '')
                               FROM TB_KAMPANYADETAY g WHERE g.STOK_KODU = NEW.STOK_KODU)
   WHERE STOK_ID = NEW.STOK_ID;
END;

CREATE TRIGGER tr_stoksabit_kampanya_upd AFTER UPDATE OF STOK_KODU, KAMPANYA_ANAHTAR ON tb_stoksabit BEGIN
  UPDATE tb_stoksabit
     SET KAMPANYA_ANAHTAR = (SELECT ifnull(group_concat(char(31) || g.KAMPANYA_ID || char(31), ''), '')
                               FROM TB_KAMPANYADETAY g WHERE g.STOK_KODU = NEW.STOK_KODU)
   WHERE STOK_ID = NEW.STOK_ID;
END;

CREATE INDEX ix_stoksabit_liste_kampanya
  ON tb_stoksabit (STOK_ID, KAMPANYA_ANAHTAR, STOK_KODU, STOK_DURUM, MARKA, YENI, AKTIF, KOD_1, KOD_2, KOD_3,
                   GRUP_KODU, ARAC_ANAHTAR)
  WHERE KAMPANYA_ANAHTAR <> '';
