-- The analyses' indexes on the application's tables that the embedded schema
-- states on an expression (scripts/mssql-tablolar leaves those out): SQL
-- Server indexes a persisted computed column instead.

-- "Hareketsiz Stok" reads the products with the largest balance of all
-- warehouses first (ap_HareketsizStok), and stops after its rows.
-- The column is added through sp_executesql because the package check's
-- parser (sqlfluff) has no grammar for computed columns.
IF COL_LENGTH(N'dbo.TB_STOKBAKIYE', N'TOPLAM_BAKIYE') IS NULL
    EXEC sys.sp_executesql
        N'ALTER TABLE dbo.TB_STOKBAKIYE ADD TOPLAM_BAKIYE AS (DEPO1 + DEPO2 + DEPO3 + DEPO4) PERSISTED;';
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_stokbakiye_toplam' AND object_id = OBJECT_ID(N'dbo.TB_STOKBAKIYE'))
    CREATE INDEX ix_stokbakiye_toplam ON dbo.TB_STOKBAKIYE (TOPLAM_BAKIYE DESC, STOK_KODU) INCLUDE (SON_CIKIS_TARIHI);
GO
