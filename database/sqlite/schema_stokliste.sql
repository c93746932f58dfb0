-- What the product list (ap_Liste) needs to start from the stock state when
-- the text is a common one. Loaded after schema_stokdurum.sql (the state
-- column).
--
-- The vehicles a product fits (tb_stokarac) as one stored text, so that the
-- vehicle filter is tested in the index below with the other filters: every
-- make and model as char(31) || make || char(30) || model || char(31), the
-- characters 30 and 31 inside a value written as char(29) (a list asked for
-- a make or model holding one of 29..31 looks in tb_stokarac itself). Kept by
-- triggers on the vehicle rows and on the product's code.
ALTER TABLE tb_stoksabit ADD COLUMN ARAC_ANAHTAR TEXT NOT NULL DEFAULT '';

CREATE TRIGGER tr_stokarac_anahtar_ins AFTER INSERT ON tb_stokarac BEGIN
  UPDATE tb_stoksabit
     SET ARAC_ANAHTAR = (SELECT ifnull(group_concat(char(31) || replace(replace(a.ARAC_MARKA, char(30), char(29)), char(31), char(29))
                                        || char(30) || replace(replace(a.ARAC_MODEL, char(30), char(29)), char(31), char(29))
                                        || char(31), ''), '')
                          FROM tb_stokarac a WHERE a.STOK_KODU = NEW.STOK_KODU)
   WHERE STOK_KODU = NEW.STOK_KODU;
END;

CREATE TRIGGER tr_stokarac_anahtar_del AFTER DELETE ON tb_stokarac BEGIN
  UPDATE tb_stoksabit
     SET ARAC_ANAHTAR = (SELECT ifnull(group_concat(char(31) || replace(replace(a.ARAC_MARKA, char(30), char(29)), char(31), char(29))
                                        || char(30) || replace(replace(a.ARAC_MODEL, char(30), char(29)), char(31), char(29))
                                        || char(31), ''), '')
                          FROM tb_stokarac a WHERE a.STOK_KODU = OLD.STOK_KODU)
   WHERE STOK_KODU = OLD.STOK_KODU;
END;

CREATE TRIGGER tr_stokarac_anahtar_upd AFTER UPDATE ON tb_stokarac BEGIN
  UPDATE tb_stoksabit
     SET ARAC_ANAHTAR = (SELECT ifnull(group_concat(char(31) || replace(replace(a.ARAC_MARKA, char(30), char(29)), char(31), char(29))
                                        || char(30) || replace(replace(a.ARAC_MODEL, char(30), char(29)), char(31), char(29))
                                        || char(31), ''), '')
                          FROM tb_stokarac a WHERE a.STOK_KODU = tb_stoksabit.STOK_KODU)
   WHERE STOK_KODU IN (OLD.STOK_KODU, NEW.STOK_KODU);
END;

CREATE TRIGGER tr_stoksabit_anahtar AFTER INSERT ON tb_stoksabit BEGIN
  UPDATE tb_stoksabit
     SET ARAC_ANAHTAR = (SELECT ifnull(group_concat(char(31) || replace(replace(a.ARAC_MARKA, char(30), char(29)), char(31), char(29))
                                        || char(30) || replace(replace(a.ARAC_MODEL, char(30), char(29)), char(31), char(29))
                                        || char(31), ''), '')
                          FROM tb_stokarac a WHERE a.STOK_KODU = NEW.STOK_KODU)
   WHERE STOK_ID = NEW.STOK_ID;
END;

CREATE TRIGGER tr_stoksabit_anahtar_upd AFTER UPDATE OF STOK_KODU, ARAC_ANAHTAR ON tb_stoksabit BEGIN
  UPDATE tb_stoksabit
     SET ARAC_ANAHTAR = (SELECT ifnull(group_concat(char(31) || replace(replace(a.ARAC_MARKA, char(30), char(29)), char(31), char(29))
                                        || char(30) || replace(replace(a.ARAC_MODEL, char(30), char(29)), char(31), char(29))
                                        || char(31), ''), '')
                          FROM tb_stokarac a WHERE a.STOK_KODU = NEW.STOK_KODU)
   WHERE STOK_ID = NEW.STOK_ID;
END;

-- The products of a state (and of a state and a supplier) in product order,
-- with the columns the other filters test and the code the campaign look-up
-- needs, so that a candidate is rejected before its row is read.
CREATE INDEX ix_stoksabit_liste_durum
  ON tb_stoksabit (STOK_DURUM, STOK_ID, STOK_KODU, MARKA, YENI, AKTIF, KOD_1, KOD_2, KOD_3, GRUP_KODU, ARAC_ANAHTAR);
CREATE INDEX ix_stoksabit_liste_durum_marka
  ON tb_stoksabit (STOK_DURUM, MARKA, STOK_ID, STOK_KODU, YENI, AKTIF, KOD_1, KOD_2, KOD_3, GRUP_KODU, ARAC_ANAHTAR);
