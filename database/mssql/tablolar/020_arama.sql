-- The quick search's index: an n-gram table, as the embedded engine's
-- trigram index (no full-text service needed on the server). TB_STOKARAMA
-- holds per product the searched text, upper case with the Turkish letters
-- folded (af_AramaMetni of code, manufacturer code, name, brand, previous
-- code), and the code form without separators (af_KodSade); TB_STOKARAMA_GRAM
-- holds every three-character piece of that text. A term of three or more
-- characters is found through the pieces it is made of (a seek per piece on
-- the clustered key), then confirmed with LIKE on the one text. The triggers
-- of tetikleyiciler/ keep both in step with tb_stoksabit.
IF OBJECT_ID(N'dbo.TB_STOKARAMA', N'U') IS NULL
    CREATE TABLE dbo.TB_STOKARAMA (
        STOK_ID int NOT NULL CONSTRAINT PK_TB_STOKARAMA PRIMARY KEY,
        ARAMA nvarchar(max) COLLATE Latin1_General_100_BIN2 NOT NULL,
        KOD nvarchar(800) COLLATE Latin1_General_100_BIN2 NOT NULL
    );
GO
IF OBJECT_ID(N'dbo.TB_STOKARAMA_GRAM', N'U') IS NULL
    CREATE TABLE dbo.TB_STOKARAMA_GRAM (
        GRAM nchar(3) COLLATE Latin1_General_100_BIN2 NOT NULL,
        STOK_ID int NOT NULL,
        CONSTRAINT PK_TB_STOKARAMA_GRAM PRIMARY KEY (GRAM, STOK_ID)
    );
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'IX_TB_STOKARAMA_GRAM_STOK'
    AND object_id = OBJECT_ID(N'dbo.TB_STOKARAMA_GRAM'))
    CREATE INDEX IX_TB_STOKARAMA_GRAM_STOK ON dbo.TB_STOKARAMA_GRAM (STOK_ID);
GO
-- Positions 1..4000, for cutting texts into pieces set-wise.
IF OBJECT_ID(N'dbo.tb_sayilar', N'U') IS NULL
    CREATE TABLE dbo.tb_sayilar (i int NOT NULL CONSTRAINT PK_tb_sayilar PRIMARY KEY);
GO
INSERT INTO dbo.tb_sayilar (i)
SELECT v.i
FROM (
    SELECT TOP (4000) ROW_NUMBER() OVER (ORDER BY a.object_id, b.object_id) AS i
    FROM sys.all_objects AS a
    CROSS JOIN sys.all_objects AS b
) AS v
WHERE NOT EXISTS (SELECT 1 FROM dbo.tb_sayilar AS s WHERE s.i = v.i);
GO
