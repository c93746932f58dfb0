-- The quick order's code look-up: per product its code and its manufacturer
-- code in the form af_KodSade gives them (Turkish letters folded, without
-- separators), in capitals; a typed code is found by equality on the
-- clustered key, one seek a code. The trigger of tetikleyiciler/030_kodsade.sql
-- keeps it in step with tb_stoksabit and fills it for products written before.
IF OBJECT_ID(N'dbo.TB_STOKKODSADE', N'U') IS NULL
    CREATE TABLE dbo.TB_STOKKODSADE (
        KOD nvarchar(100) COLLATE Latin1_General_100_BIN2 NOT NULL,
        STOK_ID int NOT NULL,
        CONSTRAINT PK_TB_STOKKODSADE PRIMARY KEY (KOD, STOK_ID)
    );
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'IX_TB_STOKKODSADE_STOK'
    AND object_id = OBJECT_ID(N'dbo.TB_STOKKODSADE'))
    CREATE INDEX IX_TB_STOKKODSADE_STOK ON dbo.TB_STOKKODSADE (STOK_ID);
GO
