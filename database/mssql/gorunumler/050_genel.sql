-- Views of the application database for the lists and reports (the
-- embedded views.sql, views_takip.sql and views_yaslandirma.sql).

-- Campaign currently running for a product (the newest when several run).
CREATE OR ALTER VIEW dbo.VW_AKTIFKAMPANYA AS
SELECT
    kd.STOK_KODU, k.KAMPANYA_ID, k.KAMPANYA_TIPI, k.KAMPANYA_KODU AS KMP_ACIKLAMA,
    k.ACIKLAMA, kd.NET_FIAT, kd.ISK_ORANI, k.BASLAMA_TARIHI, k.BITIS_TARIHI
FROM dbo.TB_KAMPANYADETAY AS kd
INNER JOIN dbo.TB_KAMPANYA AS k ON k.KAMPANYA_ID = kd.KAMPANYA_ID
WHERE k.AKTIF = 1
    AND CAST(GETDATE() AS date) BETWEEN CAST(k.BASLAMA_TARIHI AS date) AND CAST(k.BITIS_TARIHI AS date)
    AND kd.KAMPANYA_ID = (
        SELECT MAX(kd2.KAMPANYA_ID) FROM dbo.TB_KAMPANYADETAY AS kd2
        INNER JOIN dbo.TB_KAMPANYA AS k2 ON k2.KAMPANYA_ID = kd2.KAMPANYA_ID
        WHERE kd2.STOK_KODU = kd.STOK_KODU AND k2.AKTIF = 1
            AND CAST(GETDATE() AS date) BETWEEN CAST(k2.BASLAMA_TARIHI AS date) AND CAST(k2.BITIS_TARIHI AS date)
    );
GO

-- The product list without customer prices (product-level values of vw_katalog_urun).
CREATE OR ALTER VIEW dbo.VW_LISTE AS
SELECT
    u.STOK_ID, u.STOK_KODU, u.STOK_ADI, u.URETICI_KODU, u.MARKA, u.GRUP_KODU,
    u.KOD_1, u.KOD_2, u.KOD_3, u.KOD_4, u.KOD_5,
    u.KULL1S, u.KULL2S, u.KULL3S, u.KULL4S, u.KULL5S, u.KULL6S, u.KULL7S, u.KULL8S,
    u.KULL1S AS RAF_KODU, u.ACIKLAMA1, u.ACIKLAMA2, u.ARAC_MARKA,
    u.OLCU_BR1, u.BR1_PAYDA, u.BR2_PAYDA, u.KDV_ORANI,
    u.LISTE_FIAT,
    u.SATIS_FIAT1, u.SATIS_FIAT2, u.ALIS_FIAT1, u.ALIS_FIAT2,
    u.DOVIZ_TIPI, u.DOV_FIAT, u.DOVIZ_ACIKLAMA,
    u.ONCEKI_FIAT, u.FIYAT_DEGISIM_TARIHI,
    u.MUADILID, u.MUADILID AS MUADIL_GRUP,
    CASE WHEN u.MUADILID <> 0 THEN CAST(u.MUADILID AS nvarchar(20)) ELSE N'' END AS MUADIL_KOD,
    u.MUADIL,
    u.ONCEKI_KOD, u.ASGARI_STOK, u.AZAMI_STOK, u.TEDARIK_DURUMU,
    u.TSTOKDURUM, u.TEDARIKCI_ACIKLAMA,
    u.ISKONTO_KISIT AS KISIT, u.UYARI, u.STOKPUAN, u.STOKPUANDEGER, u.RENK1, u.YENI, u.AKTIF,
    u.KAYIT_TARIHI,
    u.STOK_BAKIYE, u.STOK_BAKIYE1, u.STOK_BAKIYE2, u.STOK_BAKIYE3,
    u.STOK_BAKIYE + u.STOK_BAKIYE1 + u.STOK_BAKIYE2 + u.STOK_BAKIYE3 AS TOPLAM_BAKIYE,
    u.GIRISMIK, u.CIKISMIK, u.YOLDAKI_MIK, u.MALKABUL_MIK, u.SON_GIRIS_TARIHI,
    u.STOK_DURUM, u.STOK_DURUM1, u.STOK_DURUM2, u.STOK_DURUM3,
    u.IMG, u.STOKNOT, u.TAMAMLAYICI,
    u.KAMPANYA, u.KMP_ACIKLAMA, u.KMP_NETFIAT, u.KMP_ORAN
FROM dbo.vw_katalog_urun AS u;
GO

CREATE OR ALTER VIEW dbo.VW_MARKA AS
SELECT MARKA, ACIKLAMA FROM dbo.tb_marka;
GO

-- Customer card without passwords and column switches.
CREATE OR ALTER VIEW dbo.VW_CARI AS
SELECT
    CARI_KOD, CARI_ISIM, ADRES1, ADRES2, IL, ILCE, TEL1, TEL2, CEPTEL, FAX, EMAIL,
    VERGI_DAIRESI, VERGI_NO, CARI_DURUMU, PASIF, AYNICARI, KOSUL_KODU, PLASIYER_KODU, KOD1,
    CARICARPAN, VADE_GUNU, RISK_LIMITI, IS_KARGOLIMIT, ONODEMELI, IADEYETKI,
    KULL2S, KULL3S, KULL4S, KULL6S, KULL8S, KULL8N
FROM dbo.tb_carisabit;
GO

-- Customers with their account balance (debit minus credit of TBLCAHAR).
CREATE OR ALTER VIEW dbo.VW_CARIBAKIYE AS
SELECT
    c.CARI_KOD, c.CARI_ISIM, c.ADRES1, c.IL, c.ILCE, c.TEL1, c.PLASIYER_KODU, c.KOSUL_KODU,
    c.AYNICARI, c.CARI_DURUMU, c.PASIF, c.KOD1, c.VADE_GUNU, c.RISK_LIMITI,
    ROUND(ISNULL(h.BORC, 0) - ISNULL(h.ALACAK, 0), 2) AS BAKIYE,
    ROUND(ISNULL(h.BORC, 0) - ISNULL(h.ALACAK, 0), 2) AS BAKIYE_R
FROM dbo.tb_carisabit AS c
OUTER APPLY (
    SELECT SUM(x.BORC) AS BORC, SUM(x.ALACAK) AS ALACAK FROM dbo.TBLCAHAR AS x WHERE x.CARI_KOD = c.CARI_KOD
) AS h;
GO

-- Open baskets written by representatives, one row per customer and representative.
CREATE OR ALTER VIEW dbo.vw_pls_aciksepet AS
SELECT
    sp.cari_kodu, ISNULL(MAX(c.CARI_ISIM), N'') AS cari_isim, ISNULL(MAX(c.ILCE), N'') AS ilce,
    ISNULL(MAX(c.IL), N'') AS il, sp.plasiyer_kodu AS PLASIYER_KODU, COUNT(*) AS KALEMADET,
    ROUND(ISNULL(SUM(sp.miktar * CASE
        WHEN s.DOVIZ_TIPI > 0 AND s.DOVIZ_FIAT > 0 AND d.DOVIZ_DEGER > 0 THEN ROUND(s.DOVIZ_FIAT * d.DOVIZ_DEGER, 2)
        ELSE s.SATIS_FIAT1
    END), 0), 2) AS TUTAR,
    MAX(sp.kayit_zamani) AS KAYITTARIH
FROM dbo.tb_sepet AS sp
LEFT JOIN dbo.tb_carisabit AS c ON c.CARI_KOD = sp.cari_kodu
LEFT JOIN dbo.tb_stoksabit AS s ON s.STOK_KODU = sp.stok_kodu
LEFT JOIN dbo.TB_DOVIZ AS d ON d.DOVIZ_ID = s.DOVIZ_TIPI
WHERE sp.plasiyermi = N'E'
GROUP BY sp.cari_kodu, sp.plasiyer_kodu;
GO

-- Every open basket, one row per customer.
CREATE OR ALTER VIEW dbo.vw_musteri_aciksepet AS
SELECT
    sp.cari_kodu, ISNULL(MAX(c.CARI_ISIM), N'') AS cari_isim, ISNULL(MAX(c.ILCE), N'') AS ilce,
    ISNULL(MAX(c.IL), N'') AS il, ISNULL(MAX(c.PLASIYER_KODU), N'') AS PLASIYER_KODU,
    MAX(sp.kayit_zamani) AS KAYITTARIH, COUNT(*) AS KALEMADET,
    ROUND(ISNULL(SUM(sp.miktar * CASE
        WHEN s.DOVIZ_TIPI > 0 AND s.DOVIZ_FIAT > 0 AND d.DOVIZ_DEGER > 0 THEN ROUND(s.DOVIZ_FIAT * d.DOVIZ_DEGER, 2)
        ELSE s.SATIS_FIAT1
    END), 0), 2) AS TUTAR
FROM dbo.tb_sepet AS sp
LEFT JOIN dbo.tb_carisabit AS c ON c.CARI_KOD = sp.cari_kodu
LEFT JOIN dbo.tb_stoksabit AS s ON s.STOK_KODU = sp.stok_kodu
LEFT JOIN dbo.TB_DOVIZ AS d ON d.DOVIZ_ID = s.DOVIZ_TIPI
GROUP BY sp.cari_kodu;
GO

-- Orders of the application still waiting for transfer.
CREATE OR ALTER VIEW dbo.VW_SIPARIS_TESLIM AS
SELECT
    o.siparis_no AS sipno, o.cari_kodu AS cari_kod, ISNULL(c.CARI_ISIM, N'') AS cari_isim,
    o.tarih AS Tarih, o.genel_toplam, o.plasiyer_kodu
FROM dbo.tb_siparis AS o
LEFT JOIN dbo.tb_carisabit AS c ON c.CARI_KOD = o.cari_kodu
WHERE o.onaylanmis = N'H';
GO

-- Customer orders of the ERP company.
CREATE OR ALTER VIEW dbo.VW_MUSTERI_SIPARIS AS
SELECT
    m.FATIRS_NO, m.CARI_KODU AS CARI_KOD, ISNULL(c.CARI_ISIM, N'') AS CARI_ISIM, m.TARIH,
    m.GENELTOPLAM, m.SUBE_KODU
FROM dbo.TBLSIPAMAS AS m
LEFT JOIN dbo.tb_carisabit AS c ON c.CARI_KOD = m.CARI_KODU
WHERE m.FTIRSIP = N'6' AND m.UPDATE_KODU <> N'Y';
GO

CREATE OR ALTER VIEW dbo.vw_tamamlayici_grupstok AS
SELECT d.stok_kodu, d.tamamlayici_id, u.aciklama
FROM dbo.tb_tamamlayici_urundetay AS d
INNER JOIN dbo.tb_tamamlayici_urun AS u ON u.tamamlayici_id = d.tamamlayici_id;
GO

-- The ERP's own names of the order-line and movement tables, as its closing
-- statements use them; a view of one table takes their updates as it is.
CREATE OR ALTER VIEW dbo.SIPATRA AS SELECT * FROM dbo.TBLSIPATRA;
GO
CREATE OR ALTER VIEW dbo.STHAR AS SELECT * FROM dbo.TBLSTHAR;
GO

-- Order tracking: the open balances of the ERP customer orders with the
-- order's date and the line's net price; a balance the customer cancelled
-- that waits for closing is no longer open.
CREATE OR ALTER VIEW dbo.vw_siparis_bakiye AS
SELECT
    a.INCKEYNO, a.FISNO, a.STOK_KODU, a.CARI_KODU, a.SUBE_KODU, m.TARIH,
    a.STHAR_GCMIK, a.TESLIMMIK, a.KALANMIK, t.STHAR_NF
FROM dbo.vw_acik_siparis_satiri AS a
INNER JOIN dbo.TBLSIPATRA AS t ON t.INCKEYNO = a.INCKEYNO
INNER JOIN dbo.TBLSIPAMAS AS m ON m.FATIRS_NO = t.FISNO AND m.FTIRSIP = t.STHAR_FTIRSIP AND m.CARI_KODU = t.STHAR_ACIKLAMA
WHERE a.KALANMIK > 0
    AND NOT EXISTS (
        SELECT 1 FROM dbo.tb_siparisbakiyeislem AS i
        WHERE i.cari_kod = a.CARI_KODU AND i.stok_kodu = a.STOK_KODU
            AND i.siparis_no = CAST(a.FISNO AS nvarchar(100)) AND i.islem = N'IPTAL' AND i.durum = N'A'
    );
GO

-- Ageing: the open part of every debit movement; credits close the debits in
-- due-date order, oldest first. GUN is its age in days (positive when overdue).
CREATE OR ALTER VIEW dbo.vw_yaslandirma_acik AS
WITH b AS (
    SELECT
        h.INC_KEY_NUMBER, h.CARI_KOD, h.TARIH, h.BELGE_NO, h.ACIKLAMA, h.BORC,
        CAST(ISNULL(h.VADE_TARIHI, h.TARIH) AS date) AS VADE_GUNU,
        SUM(h.BORC) OVER (
            PARTITION BY h.CARI_KOD
            ORDER BY CAST(ISNULL(h.VADE_TARIHI, h.TARIH) AS date), h.TARIH, h.INC_KEY_NUMBER
            ROWS UNBOUNDED PRECEDING
        ) AS KUMULATIF
    FROM dbo.TBLCAHAR AS h
    WHERE h.BORC > 0
),

a AS (
    SELECT CARI_KOD, SUM(ALACAK) AS ODENEN FROM dbo.TBLCAHAR WHERE ALACAK <> 0 GROUP BY CARI_KOD
)

SELECT
    b.INC_KEY_NUMBER, b.CARI_KOD, b.TARIH, b.BELGE_NO, b.ACIKLAMA, b.BORC,
    CAST(b.VADE_GUNU AS datetime) AS VADE,
    ROUND(CASE
        WHEN b.KUMULATIF - ISNULL(a.ODENEN, 0) <= 0 THEN 0
        WHEN b.KUMULATIF - ISNULL(a.ODENEN, 0) < b.BORC THEN b.KUMULATIF - ISNULL(a.ODENEN, 0)
        ELSE b.BORC
    END, 2) AS ACIK,
    DATEDIFF(DAY, b.VADE_GUNU, CAST(GETDATE() AS date)) AS GUN
FROM b
LEFT JOIN a ON a.CARI_KOD = b.CARI_KOD;
GO
