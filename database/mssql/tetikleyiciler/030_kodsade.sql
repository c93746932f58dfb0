-- Keeps the code look-up (tablolar/040_kodsade.sql) in step with the
-- products: the rows of a product are written again when it is added,
-- removed, or its code or manufacturer code changes.
DROP TRIGGER IF EXISTS dbo.tr_stoksabit_kodsade;
GO
CREATE TRIGGER dbo.tr_stoksabit_kodsade ON dbo.tb_stoksabit
AFTER INSERT, UPDATE, DELETE
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @degisen TABLE (STOK_ID int NOT NULL PRIMARY KEY);
    INSERT INTO @degisen (STOK_ID)
    SELECT d.STOK_ID
    FROM deleted AS d
    LEFT JOIN inserted AS i ON i.STOK_ID = d.STOK_ID
    WHERE i.STOK_ID IS NULL
        OR ISNULL(i.STOK_KODU, N'') <> ISNULL(d.STOK_KODU, N'')
        OR ISNULL(i.URETICI_KODU, N'') <> ISNULL(d.URETICI_KODU, N'')
    UNION
    SELECT i.STOK_ID
    FROM inserted AS i
    LEFT JOIN deleted AS d ON d.STOK_ID = i.STOK_ID
    WHERE d.STOK_ID IS NULL;
    IF NOT EXISTS (SELECT 1 FROM @degisen) RETURN;
    DELETE k FROM dbo.TB_STOKKODSADE AS k INNER JOIN @degisen AS x ON x.STOK_ID = k.STOK_ID;
    INSERT INTO dbo.TB_STOKKODSADE (KOD, STOK_ID)
    SELECT DISTINCT v.KOD, i.STOK_ID
    FROM inserted AS i
    INNER JOIN @degisen AS x ON x.STOK_ID = i.STOK_ID
    CROSS APPLY (
        VALUES (UPPER(dbo.af_KodSade(i.STOK_KODU))), (UPPER(dbo.af_KodSade(i.URETICI_KODU)))
    ) AS v (KOD)
    WHERE v.KOD <> N'';
END;
GO
-- Products written before the trigger existed.
INSERT INTO dbo.TB_STOKKODSADE (KOD, STOK_ID)
SELECT DISTINCT v.KOD, s.STOK_ID
FROM dbo.tb_stoksabit AS s
CROSS APPLY (
    VALUES (UPPER(dbo.af_KodSade(s.STOK_KODU))), (UPPER(dbo.af_KodSade(s.URETICI_KODU)))
) AS v (KOD)
WHERE v.KOD <> N''
    AND NOT EXISTS (SELECT 1 FROM dbo.TB_STOKKODSADE AS k WHERE k.STOK_ID = s.STOK_ID);
GO
