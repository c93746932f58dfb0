-- Indexes the application's analyses need on the ERP company tables, beside
-- the ERP's own (tablolar.sql, loaded first). Plain nonclustered indexes with
-- included columns only: no filter and no computed column, because those make
-- every write of the ERP's own program depend on its connections' SET options.
-- Idempotent: an index is built when missing.

-- Brand sales of one customer (ap_CariMarkaAnaliz, ap_CariMarkaAnalizDetay,
-- ap_PlsMarkaAnaliz per customer): a seek per invoice kind and date range,
-- covering the sums.
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_sthar_cari_fatura' AND object_id = OBJECT_ID(N'dbo.TBLSTHAR'))
    CREATE INDEX ix_sthar_cari_fatura ON dbo.TBLSTHAR (STHAR_ACIKLAMA, STHAR_FTIRSIP, STHAR_TARIH)
    INCLUDE (STHAR_GCKOD, STOK_KODU, STHAR_GCMIK, STHAR_NF);
GO
-- Invoice lines of a period over every customer (ap_CokSatan, ap_PlsMarkaAnaliz
-- for all representatives).
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_sthar_fatura_tarih' AND object_id = OBJECT_ID(N'dbo.TBLSTHAR'))
    CREATE INDEX ix_sthar_fatura_tarih ON dbo.TBLSTHAR (STHAR_FTIRSIP, STHAR_TARIH)
    INCLUDE (STHAR_GCKOD, STHAR_ACIKLAMA, STOK_KODU, STHAR_GCMIK, STHAR_NF);
GO
-- Account movements of a customer in a period with their kind and amounts
-- (ap_PlsOdemeAnalizi, ap_PlasiyerPrim).
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_cahar_cari_tutar' AND object_id = OBJECT_ID(N'dbo.TBLCAHAR'))
    CREATE INDEX ix_cahar_cari_tutar ON dbo.TBLCAHAR (CARI_KOD, TARIH) INCLUDE (HAREKET_TURU, BORC, ALACAK);
GO
