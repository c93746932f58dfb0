-- Search index of product codes typed without their separators. Loaded after
-- schema.sql (it indexes tb_stoksabit, whose full-text index TB_STOKARAMA
-- covers code, manufacturer code, name, brand and previous code).
--
-- Manufacturer codes are written in many ways ("0 986 452 041",
-- "0986-452-041", "0986452041"); this index holds the product code and the
-- manufacturer code with blanks, hyphens, dots and slashes removed, so that
-- the quick search finds a code however its separators were typed.
-- rowid = tb_stoksabit.STOK_ID; trigram tokens; contentless.
CREATE VIRTUAL TABLE TB_STOKKODARAMA USING fts5(KOD, content='', tokenize='trigram');

CREATE TRIGGER tr_stoksabit_kodarama_ins AFTER INSERT ON tb_stoksabit BEGIN
  INSERT INTO TB_STOKKODARAMA (rowid, KOD) VALUES (NEW.STOK_ID, upper(
    replace(replace(replace(replace(NEW.STOK_KODU, ' ', ''), '-', ''), '.', ''), '/', '')
    || ' ' ||
    replace(replace(replace(replace(NEW.URETICI_KODU, ' ', ''), '-', ''), '.', ''), '/', '')));
END;

CREATE TRIGGER tr_stoksabit_kodarama_del AFTER DELETE ON tb_stoksabit BEGIN
  INSERT INTO TB_STOKKODARAMA (TB_STOKKODARAMA, rowid, KOD) VALUES ('delete', OLD.STOK_ID, upper(
    replace(replace(replace(replace(OLD.STOK_KODU, ' ', ''), '-', ''), '.', ''), '/', '')
    || ' ' ||
    replace(replace(replace(replace(OLD.URETICI_KODU, ' ', ''), '-', ''), '.', ''), '/', '')));
END;

CREATE TRIGGER tr_stoksabit_kodarama_upd AFTER UPDATE OF STOK_KODU, URETICI_KODU ON tb_stoksabit BEGIN
  INSERT INTO TB_STOKKODARAMA (TB_STOKKODARAMA, rowid, KOD) VALUES ('delete', OLD.STOK_ID, upper(
    replace(replace(replace(replace(OLD.STOK_KODU, ' ', ''), '-', ''), '.', ''), '/', '')
    || ' ' ||
    replace(replace(replace(replace(OLD.URETICI_KODU, ' ', ''), '-', ''), '.', ''), '/', '')));
  INSERT INTO TB_STOKKODARAMA (rowid, KOD) VALUES (NEW.STOK_ID, upper(
    replace(replace(replace(replace(NEW.STOK_KODU, ' ', ''), '-', ''), '.', ''), '/', '')
    || ' ' ||
    replace(replace(replace(replace(NEW.URETICI_KODU, ' ', ''), '-', ''), '.', ''), '/', '')));
END;

-- Campaign lines in force are found per campaign when the list is restricted
-- to campaign products.
CREATE INDEX IF NOT EXISTS ix_kampanyadetay_kampanya ON TB_KAMPANYADETAY (KAMPANYA_ID, STOK_KODU);
