-- Keeps the search index (tablolar/020_arama.sql) in step with the products:
-- the rows of a product are written again when it is added, removed, or one
-- of the searched columns changes.
DROP TRIGGER IF EXISTS dbo.tr_stoksabit_arama;
GO
CREATE TRIGGER dbo.tr_stoksabit_arama ON dbo.tb_stoksabit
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
        OR ISNULL(i.STOK_ADI, N'') <> ISNULL(d.STOK_ADI, N'')
        OR ISNULL(i.MARKA, N'') <> ISNULL(d.MARKA, N'')
        OR ISNULL(i.ONCEKI_KOD, N'') <> ISNULL(d.ONCEKI_KOD, N'')
    UNION
    SELECT i.STOK_ID
    FROM inserted AS i
    LEFT JOIN deleted AS d ON d.STOK_ID = i.STOK_ID
    WHERE d.STOK_ID IS NULL;
    IF NOT EXISTS (SELECT 1 FROM @degisen) RETURN;
    DELETE g FROM dbo.TB_STOKARAMA_GRAM AS g INNER JOIN @degisen AS x ON x.STOK_ID = g.STOK_ID;
    DELETE a FROM dbo.TB_STOKARAMA AS a INNER JOIN @degisen AS x ON x.STOK_ID = a.STOK_ID;
    INSERT INTO dbo.TB_STOKARAMA (STOK_ID, ARAMA, KOD)
    SELECT
        i.STOK_ID,
        dbo.af_AramaMetni(CONCAT(i.STOK_KODU, N' ', i.URETICI_KODU, N' ', i.STOK_ADI, N' ', i.MARKA, N' ', i.ONCEKI_KOD)),
        UPPER(CONCAT(dbo.af_KodSade(i.STOK_KODU), N' ', dbo.af_KodSade(i.URETICI_KODU)))
    FROM inserted AS i
    INNER JOIN @degisen AS x ON x.STOK_ID = i.STOK_ID;
    INSERT INTO dbo.TB_STOKARAMA_GRAM (GRAM, STOK_ID)
    SELECT DISTINCT SUBSTRING(a.ARAMA, n.i, 3), a.STOK_ID
    FROM dbo.TB_STOKARAMA AS a
    INNER JOIN @degisen AS x ON x.STOK_ID = a.STOK_ID
    INNER JOIN dbo.tb_sayilar AS n ON n.i <= LEN(a.ARAMA) - 2;
END;
GO
