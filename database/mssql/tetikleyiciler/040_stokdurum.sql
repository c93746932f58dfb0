-- The stored stock state of the first warehouse (tb_stoksabit.STOK_DURUM, the
-- embedded schema_stokdurum.sql): kept equal to the value the catalogue view
-- computes (vw_katalog_urun.STOK_DURUM, one definition for both) on every
-- write that changes it: a product's minimum stock, supply state or code, and
-- its balance row (first warehouse, goods at receipt, on the way). Set-based:
-- one statement for all rows of the write; the state is recomputed for the
-- rows written and stored only where it differs, so the trigger's own update
-- (and a write of other columns) changes nothing more and cannot recurse.
-- The view is made after the triggers; its name is resolved when a trigger
-- first runs.

DROP TRIGGER IF EXISTS dbo.tr_stoksabit_durum;
GO
CREATE TRIGGER dbo.tr_stoksabit_durum ON dbo.tb_stoksabit
AFTER INSERT, UPDATE
AS
BEGIN
    SET NOCOUNT ON;
    IF NOT EXISTS (SELECT 1 FROM inserted) RETURN;
    UPDATE s SET STOK_DURUM = u.STOK_DURUM
    FROM dbo.tb_stoksabit AS s
    INNER JOIN inserted AS i ON i.STOK_ID = s.STOK_ID
    INNER JOIN dbo.vw_katalog_urun AS u ON u.STOK_ID = s.STOK_ID
    WHERE s.STOK_DURUM <> u.STOK_DURUM;
END;
GO

DROP TRIGGER IF EXISTS dbo.tr_stokbakiye_durum;
GO
CREATE TRIGGER dbo.tr_stokbakiye_durum ON dbo.TB_STOKBAKIYE
AFTER INSERT, UPDATE, DELETE
AS
BEGIN
    SET NOCOUNT ON;
    IF NOT EXISTS (SELECT 1 FROM inserted) AND NOT EXISTS (SELECT 1 FROM deleted) RETURN;
    UPDATE s SET STOK_DURUM = u.STOK_DURUM
    FROM dbo.tb_stoksabit AS s
    INNER JOIN dbo.vw_katalog_urun AS u ON u.STOK_ID = s.STOK_ID
    WHERE s.STOK_KODU IN (SELECT i.STOK_KODU FROM inserted AS i UNION SELECT d.STOK_KODU FROM deleted AS d)
        AND s.STOK_DURUM <> u.STOK_DURUM;
END;
GO
