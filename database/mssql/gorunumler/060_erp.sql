-- The ERP company's product and customer masters as the program reads them
-- (the embedded views.sql): views over the application's own masters. When
-- the ERP database has tables of these names, kp_ErpSirketBagla has made them
-- synonyms here and they are read as they are; a view is made only where no
-- other object of the name exists (hence the dynamic CREATE).

IF OBJECT_ID(N'dbo.TBLSTSABIT') IS NULL OR OBJECTPROPERTY(OBJECT_ID(N'dbo.TBLSTSABIT'), 'IsView') = 1
    EXEC sys.sp_executesql N'
CREATE OR ALTER VIEW dbo.TBLSTSABIT AS
SELECT
    s.STOK_KODU, s.STOK_ADI, s.URETICI_KODU, s.MARKA AS GRUP_KODU,
    s.KOD_1, s.KOD_2, s.KOD_3, s.KOD_4, s.KOD_5, s.OLCU_BR1, s.BR1_PAYDA AS PAY_1,
    s.BR2_PAYDA AS PAY_2, s.KDV_ORANI, s.SATIS_FIAT1, s.SATIS_FIAT2, s.ALIS_FIAT1, s.ALIS_FIAT2,
    s.DOVIZ_TIPI AS SAT_DOV_TIP, s.DOVIZ_FIAT AS DOV_SATIS_FIAT,
    s.ASGARI_STOK, s.AZAMI_STOK, 0 AS SUBE_KODU
FROM dbo.tb_stoksabit AS s;';
GO

IF OBJECT_ID(N'dbo.TBLSTSABITEK') IS NULL OR OBJECTPROPERTY(OBJECT_ID(N'dbo.TBLSTSABITEK'), 'IsView') = 1
    EXEC sys.sp_executesql N'
CREATE OR ALTER VIEW dbo.TBLSTSABITEK AS
SELECT STOK_KODU, KULL1S, KULL2S, KULL3S, KULL4S, KULL5S, KULL6S, KULL7S, KULL8S
FROM dbo.tb_stoksabit;';
GO

IF OBJECT_ID(N'dbo.TBLCASABIT') IS NULL OR OBJECTPROPERTY(OBJECT_ID(N'dbo.TBLCASABIT'), 'IsView') = 1
    EXEC sys.sp_executesql N'
CREATE OR ALTER VIEW dbo.TBLCASABIT AS
SELECT
    CARI_KOD, CARI_ISIM, ADRES1 AS CARI_ADRES, IL AS CARI_IL, ILCE AS CARI_ILCE, TEL1 AS CARI_TEL,
    EMAIL, PLASIYER_KODU, VERGI_DAIRESI, VERGI_NO AS VERGI_NUMARASI, KOSUL_KODU AS KOSULKODU,
    VADE_GUNU, KOD1 AS RAPOR_KODU1, RISK_LIMITI, 0 AS SUBE_KODU
FROM dbo.tb_carisabit;';
GO

-- Balances per warehouse and the product card with its first warehouse's balance.
CREATE OR ALTER VIEW dbo.TIV_VW_STOKBAKIYE AS
SELECT STOK_KODU, DEPO1, DEPO2, DEPO3, DEPO4, DEPO1 + DEPO2 + DEPO3 + DEPO4 AS BAKIYE
FROM dbo.TB_STOKBAKIYE;
GO

CREATE OR ALTER VIEW dbo.TIV_VW_STOKSABIT AS
SELECT
    s.STOK_KODU, s.STOK_ADI, s.URETICI_KODU, s.MARKA, s.KULL1S AS RAF_KODU,
    ISNULL(b.DEPO1, 0) AS STOK_BAKIYE
FROM dbo.tb_stoksabit AS s
LEFT JOIN dbo.TB_STOKBAKIYE AS b ON b.STOK_KODU = s.STOK_KODU;
GO
