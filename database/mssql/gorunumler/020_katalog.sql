-- Catalogue pricing: the one place where a customer's prices, discounts and
-- stock states are computed (product list, basket, add-to-basket, order
-- writer), the rules of the embedded views_katalog.sql. The views are
-- filtered by CARI_KOD and STOK_ID / stok_kodu at the call; the optimiser
-- pushes those predicates down to the key lookups of tb_carisabit,
-- tb_stoksabit, TB_STOKBAKIYE and tb_kosuldetay.

-- Campaign lines running today.
CREATE OR ALTER VIEW dbo.vw_katalog_kampanya AS
SELECT kd.STOK_KODU, k.KAMPANYA_ID, k.KAMPANYA_TIPI, k.KAMPANYA_KODU, kd.NET_FIAT, kd.ISK_ORANI
FROM dbo.TB_KAMPANYADETAY AS kd
INNER JOIN dbo.TB_KAMPANYA AS k ON k.KAMPANYA_ID = kd.KAMPANYA_ID
WHERE k.AKTIF = 1
    AND CAST(GETDATE() AS date) BETWEEN CAST(k.BASLAMA_TARIHI AS date) AND CAST(k.BITIS_TARIHI AS date);
GO

-- Product-level values: list price, balances and stock states, flags and the
-- running campaign.
CREATE OR ALTER VIEW dbo.vw_katalog_urun AS
SELECT
    s.STOK_ID, s.STOK_KODU, s.STOK_ADI, s.URETICI_KODU, s.MARKA, s.KDV_ORANI, s.MUADILID,
    s.ACIKLAMA1, s.ACIKLAMA2, s.ARAC_MARKA, s.OLCU_BR1, s.BR1_PAYDA, s.BR2_PAYDA, s.STOKPUAN,
    s.STOKPUANDEGER, s.KULL1S, s.RENK1, s.ISKONTO_KISIT, s.UYARI, s.AKTIF,
    CASE
        WHEN s.DOVIZ_TIPI > 0 AND s.DOVIZ_FIAT > 0 AND d.DOVIZ_DEGER > 0
            THEN ROUND(s.DOVIZ_FIAT * d.DOVIZ_DEGER, 2)
        ELSE s.SATIS_FIAT1
    END AS LISTE_FIAT,
    s.DOVIZ_FIAT AS DOV_FIAT,
    CASE WHEN s.DOVIZ_TIPI > 0 THEN ISNULL(d.DOVIZ_KODU, N'') ELSE N'TL' END AS DOVIZ_ACIKLAMA,
    ISNULL(b.DEPO1, 0) AS STOK_BAKIYE, ISNULL(b.DEPO2, 0) AS STOK_BAKIYE1,
    ISNULL(b.DEPO3, 0) AS STOK_BAKIYE2, ISNULL(b.DEPO4, 0) AS STOK_BAKIYE3,
    ISNULL(b.GIRIS_MIK, 0) AS GIRISMIK, ISNULL(b.CIKIS_MIK, 0) AS CIKISMIK,
    ISNULL(b.YOLDAKI_MIK, 0) AS YOLDAKI_MIK,
    CASE
        WHEN ISNULL(b.DEPO1, 0) > s.ASGARI_STOK THEN N'1VAR' WHEN ISNULL(b.DEPO1, 0) > 0 THEN N'2KRT'
        WHEN ISNULL(b.MALKABUL_MIK, 0) > 0 THEN N'3MAL' WHEN ISNULL(b.YOLDAKI_MIK, 0) > 0 THEN N'3YOL'
        WHEN s.TEDARIK_DURUMU IN (N'4SU', N'3ARA') THEN s.TEDARIK_DURUMU ELSE N'5YOK'
    END AS STOK_DURUM,
    CASE
        WHEN ISNULL(b.DEPO2, 0) > s.ASGARI_STOK THEN N'1VAR' WHEN ISNULL(b.DEPO2, 0) > 0 THEN N'2KRT'
        WHEN ISNULL(b.MALKABUL_MIK, 0) > 0 THEN N'3MAL' WHEN ISNULL(b.YOLDAKI_MIK, 0) > 0 THEN N'3YOL'
        WHEN s.TEDARIK_DURUMU IN (N'4SU', N'3ARA') THEN s.TEDARIK_DURUMU ELSE N'5YOK'
    END AS STOK_DURUM1,
    CASE
        WHEN ISNULL(b.DEPO3, 0) > s.ASGARI_STOK THEN N'1VAR' WHEN ISNULL(b.DEPO3, 0) > 0 THEN N'2KRT'
        WHEN ISNULL(b.MALKABUL_MIK, 0) > 0 THEN N'3MAL' WHEN ISNULL(b.YOLDAKI_MIK, 0) > 0 THEN N'3YOL'
        WHEN s.TEDARIK_DURUMU IN (N'4SU', N'3ARA') THEN s.TEDARIK_DURUMU ELSE N'5YOK'
    END AS STOK_DURUM2,
    CASE
        WHEN ISNULL(b.DEPO4, 0) > s.ASGARI_STOK THEN N'1VAR' WHEN ISNULL(b.DEPO4, 0) > 0 THEN N'2KRT'
        WHEN ISNULL(b.MALKABUL_MIK, 0) > 0 THEN N'3MAL' WHEN ISNULL(b.YOLDAKI_MIK, 0) > 0 THEN N'3YOL'
        WHEN s.TEDARIK_DURUMU IN (N'4SU', N'3ARA') THEN s.TEDARIK_DURUMU ELSE N'5YOK'
    END AS STOK_DURUM3,
    CASE
        WHEN s.MUADILID = 0 THEN 0
        WHEN EXISTS (
            SELECT 1 FROM dbo.tb_stoksabit AS m
            INNER JOIN dbo.TB_STOKBAKIYE AS mb ON mb.STOK_KODU = m.STOK_KODU
            WHERE m.MUADILID = s.MUADILID AND m.STOK_ID <> s.STOK_ID
                AND mb.DEPO1 + mb.DEPO2 + mb.DEPO3 + mb.DEPO4 > 0
        ) THEN 1
        WHEN EXISTS (
            SELECT 1 FROM dbo.tb_stoksabit AS m WHERE m.MUADILID = s.MUADILID AND m.STOK_ID <> s.STOK_ID
        ) THEN 2
        ELSE 0
    END AS MUADIL,
    CASE WHEN s.TEDARIKCI_STOK <> 0 THEN N'1' ELSE N'0' END AS TSTOKDURUM,
    CASE WHEN EXISTS (SELECT 1 FROM dbo.TBLEVRAK AS e WHERE e.KOD = s.STOK_KODU) THEN N'1' ELSE N'0' END AS IMG,
    CASE
        WHEN EXISTS (SELECT 1 FROM dbo.TBLSTOKBIL AS i WHERE i.STOK_KODU = s.STOK_KODU AND i.BILGI <> N'')
            THEN 1
        ELSE 0
    END AS STOKNOT,
    CASE
        WHEN EXISTS (SELECT 1 FROM dbo.tb_tamamlayici_urundetay AS t WHERE t.stok_kodu = s.STOK_KODU)
            THEN 1
        ELSE 0
    END AS TAMAMLAYICI,
    ISNULL(k.KAMPANYA_TIPI, 0) AS KAMPANYA, ISNULL(k.KAMPANYA_KODU, N'') AS KMP_ACIKLAMA,
    ISNULL(kd.NET_FIAT, 0) AS KMP_NETFIAT, ISNULL(kd.ISK_ORANI, 0) AS KMP_ORAN,
    s.GRUP_KODU, s.KOD_1, s.KOD_2, s.KOD_3, s.KOD_4, s.KOD_5,
    s.KULL2S, s.KULL3S, s.KULL4S, s.KULL5S, s.KULL6S, s.KULL7S, s.KULL8S,
    s.SATIS_FIAT1, s.SATIS_FIAT2, s.ALIS_FIAT1, s.ALIS_FIAT2, s.DOVIZ_TIPI,
    s.ONCEKI_FIAT, s.FIYAT_DEGISIM_TARIHI, s.ONCEKI_KOD, s.ASGARI_STOK, s.AZAMI_STOK,
    s.TEDARIK_DURUMU, s.TEDARIKCI_ACIKLAMA, s.YENI, s.KAYIT_TARIHI,
    ISNULL(b.MALKABUL_MIK, 0) AS MALKABUL_MIK, b.SON_GIRIS_TARIHI
FROM dbo.tb_stoksabit AS s
LEFT JOIN dbo.TB_STOKBAKIYE AS b ON b.STOK_KODU = s.STOK_KODU
LEFT JOIN dbo.TB_DOVIZ AS d ON d.DOVIZ_ID = s.DOVIZ_TIPI
-- the newest campaign running for the product, from its own campaign lines
OUTER APPLY (
    SELECT TOP (1) g.KAMPANYA_ID, g.KAMPANYA_TIPI, g.KAMPANYA_KODU
    FROM dbo.TB_KAMPANYADETAY AS gd
    INNER JOIN dbo.TB_KAMPANYA AS g ON g.KAMPANYA_ID = gd.KAMPANYA_ID
    WHERE gd.STOK_KODU = s.STOK_KODU AND g.AKTIF = 1
        AND CAST(GETDATE() AS date) BETWEEN CAST(g.BASLAMA_TARIHI AS date) AND CAST(g.BITIS_TARIHI AS date)
    ORDER BY g.KAMPANYA_ID DESC
) AS k
LEFT JOIN dbo.TB_KAMPANYADETAY AS kd ON kd.STOK_KODU = s.STOK_KODU AND kd.KAMPANYA_ID = k.KAMPANYA_ID;
GO

-- The rates in force for a customer and a product, and the base price.
CREATE OR ALTER VIEW dbo.vw_katalog_oran AS
SELECT
    c.CARI_KOD, u.*,
    ISNULL(g.ISK1, 0) AS ORAN1, ISNULL(g.ISK2, 0) AS ORAN2, ISNULL(g.ISK3, 0) AS ORAN3,
    CASE WHEN u.KAMPANYA = 1 THEN 0 ELSE COALESCE(m.ISK4, g.ISK4, 0) END AS ORAN4,
    CASE
        WHEN u.KAMPANYA = 1 THEN 0 WHEN u.KAMPANYA = 2 THEN u.KMP_ORAN
        ELSE COALESCE(m.ISK5, g.ISK5, 0)
    END AS ORAN5,
    CASE WHEN u.KAMPANYA = 1 THEN 0 ELSE COALESCE(m.ISK6, g.ISK6, 0) END AS ORAN6,
    CASE WHEN u.KAMPANYA = 1 THEN 0 ELSE COALESCE(m.ISK7, g.ISK7, 0) END AS ORAN7,
    CASE WHEN u.KAMPANYA = 1 THEN u.KMP_NETFIAT ELSE u.LISTE_FIAT END AS BAZ_FIAT,
    c.kl_carpan AS KL_CARPAN
FROM dbo.tb_carisabit AS c
CROSS JOIN dbo.vw_katalog_urun AS u
LEFT JOIN dbo.tb_kosuldetay AS g ON g.KOSUL_KODU = c.KOSUL_KODU AND g.MARKA = N''
LEFT JOIN dbo.tb_kosuldetay AS m ON m.KOSUL_KODU = c.KOSUL_KODU AND m.MARKA = u.MARKA AND u.MARKA <> N'';
GO

CREATE OR ALTER VIEW dbo.vw_katalog_carpan AS
SELECT
    o.*,
    (1 - o.ORAN1 / 100.0) * (1 - o.ORAN2 / 100.0) * (1 - o.ORAN3 / 100.0) AS GENEL_CARPAN,
    (1 - o.ORAN4 / 100.0) * (1 - o.ORAN5 / 100.0) * (1 - o.ORAN6 / 100.0) * (1 - o.ORAN7 / 100.0) AS SATIR_CARPAN
FROM dbo.vw_katalog_oran AS o;
GO

-- Unit prices of a customer for a product.
CREATE OR ALTER VIEW dbo.vw_katalog_fiyat AS
SELECT
    f.*,
    f.BAZ_FIAT * f.GENEL_CARPAN * f.SATIR_CARPAN AS NETMALIYET,
    f.BAZ_FIAT * f.GENEL_CARPAN * f.SATIR_CARPAN * (1 + f.KDV_ORANI / 100.0) AS KDVNETMALIYET,
    f.LISTE_FIAT * (1 + f.KDV_ORANI / 100.0) AS KDVLI_LISTE,
    f.BAZ_FIAT * f.GENEL_CARPAN AS ISKFIAT
FROM dbo.vw_katalog_carpan AS f;
GO

-- One product list row for a customer with every column the product grid binds.
CREATE OR ALTER VIEW dbo.vw_katalog_liste AS
SELECT
    f.CARI_KOD AS CARI_KOD, f.STOK_ID AS STOK_ID,
    f.STOK_KODU AS stok_kodu, f.STOK_ADI AS stok_adi, f.URETICI_KODU AS uretici_kodu, f.MARKA AS Marka,
    f.KDVLI_LISTE AS ACIKLAMA, ISNULL(f.ACIKLAMA1, N'') AS ACIKLAMA1, ISNULL(f.ACIKLAMA2, N'') AS ACIKLAMA2,
    f.ARAC_MARKA AS arac_marka, f.IMG AS IMG, f.STOKNOT AS STOKNOT,
    CASE h.alim WHEN 11 THEN N'12' WHEN 10 THEN N'1' WHEN 1 THEN N'2' ELSE N'' END
    + CASE
        WHEN EXISTS (SELECT 1 FROM dbo.tb_sepet AS sp WHERE sp.cari_kodu = f.CARI_KOD AND sp.stok_kodu = f.STOK_KODU)
            THEN N'3'
        ELSE N''
    END AS STOKICON,
    f.MUADIL AS muadil,
    CASE WHEN f.MUADILID <> 0 THEN CAST(f.MUADILID AS nvarchar(20)) ELSE N'' END AS muadil_kod,
    f.TAMAMLAYICI AS tamamlayici,
    f.KMP_ACIKLAMA AS KMP_ACIKLAMA, f.KAMPANYA AS KAMPANYA,
    f.OLCU_BR1 AS olcu_br1, f.BR1_PAYDA AS br1_payda, f.BR2_PAYDA AS br2_payda,
    f.STOK_DURUM AS stok_durum, f.STOK_DURUM1 AS stok_durum1, f.STOK_DURUM2 AS stok_durum2,
    f.STOK_DURUM3 AS stok_durum3, f.TSTOKDURUM AS TSTOKDURUM,
    f.GIRISMIK AS GIRISMIK, f.CIKISMIK AS CIKISMIK,
    f.STOK_BAKIYE AS stok_bakiye, f.STOK_BAKIYE1 AS stok_bakiye1, f.STOK_BAKIYE2 AS stok_bakiye2,
    f.STOK_BAKIYE3 AS stok_bakiye3,
    f.DOV_FIAT AS DOV_FIAT, f.DOVIZ_ACIKLAMA AS DOVIZ_ACIKLAMA, f.LISTE_FIAT AS LISTE_FIAT,
    f.STOKPUAN AS STOKPUAN, f.STOKPUANDEGER AS STOKPUANDEGER,
    f.ORAN1 AS oran1, f.ORAN2 AS oran2, f.ORAN3 AS oran3, f.ORAN4 AS oran4,
    f.ORAN5 AS ORAN5, f.ORAN6 AS ORAN6, f.ORAN7 AS ORAN7,
    f.NETMALIYET AS netmaliyet, f.KDVNETMALIYET AS KDVNETMALIYET,
    f.KDVLI_LISTE * f.KL_CARPAN AS sizin_fiat, f.ISKFIAT AS ISKFIAT,
    f.KULL1S AS raf_kodu, f.RENK1 AS RENK1,
    f.KDV_ORANI AS KDV_ORANI, f.BAZ_FIAT AS BAZ_FIAT, f.GENEL_CARPAN AS GENEL_CARPAN,
    f.ISKONTO_KISIT AS KISIT, f.UYARI AS UYARI, f.AKTIF AS AKTIF
FROM dbo.vw_katalog_fiyat AS f
-- bought this year (10), last year (1): sales invoice and dispatch lines
OUTER APPLY (
    SELECT
        MAX(CASE WHEN x.STHAR_TARIH >= DATEFROMPARTS(YEAR(GETDATE()), 1, 1) THEN 10 ELSE 0 END)
        + MAX(CASE WHEN x.STHAR_TARIH < DATEFROMPARTS(YEAR(GETDATE()), 1, 1) THEN 1 ELSE 0 END) AS alim
    FROM dbo.TBLSTHAR AS x
    WHERE x.STHAR_ACIKLAMA = f.CARI_KOD AND x.STOK_KODU = f.STOK_KODU
        AND x.STHAR_TARIH >= DATEFROMPARTS(YEAR(GETDATE()) - 1, 1, 1)
        AND x.STHAR_GCKOD = N'C' AND x.STHAR_FTIRSIP IN (N'1', N'3')
) AS h;
GO

-- Basket lines with their prices (the rows of ap_Sepet), by the order-line rule.
CREATE OR ALTER VIEW dbo.vw_katalog_sepet_satir AS
SELECT
    sp.inckeyno AS INCKEYNO, sp.cari_kodu, sp.stok_kodu, sp.miktar, sp.plasiyermi, sp.plasiyer_kodu,
    sp.terminal_no, sp.cep_isk, sp.kayit_id, sp.sp_not, sp.OZELFIYAT, sp.sp_onay, sp.kayit_zamani,
    l.stok_adi AS STOK_ADI, l.IMG, sp.kayit_id AS sepet_kayit, l.uretici_kodu, l.Marka AS marka,
    l.muadil, l.muadil_kod, l.stok_durum, l.stok_durum1, l.stok_durum2, l.stok_durum3,
    l.TSTOKDURUM, l.stok_bakiye AS STOK_BAKIYE, l.stok_bakiye1 AS STOK_BAKIYE1,
    l.stok_bakiye2 AS STOK_BAKIYE2, l.stok_bakiye3 AS STOK_BAKIYE3, l.olcu_br1,
    l.LISTE_FIAT AS Liste_fiat, l.oran1 AS ORAN1, l.oran2 AS ORAN2, l.oran3 AS ORAN3,
    CASE WHEN sp.OZELFIYAT > 0 THEN 0 ELSE l.oran4 END AS ORAN4,
    CASE WHEN sp.OZELFIYAT > 0 THEN 0 ELSE l.ORAN5 END AS ORAN5,
    CASE WHEN sp.OZELFIYAT > 0 THEN 0 ELSE l.ORAN6 END AS ORAN6,
    CASE WHEN sp.OZELFIYAT > 0 THEN 0 ELSE l.ORAN7 END AS ORAN7,
    l.raf_kodu, l.KAMPANYA, l.RENK1, l.KDV_ORANI, l.GENEL_CARPAN,
    CASE WHEN sp.OZELFIYAT > 0 THEN 0 ELSE sp.cep_isk END AS CEP_ORAN,
    CASE WHEN sp.OZELFIYAT > 0 THEN sp.OZELFIYAT ELSE l.BAZ_FIAT END AS BRUT_FIAT,
    CASE
        WHEN sp.OZELFIYAT > 0 THEN 1
        ELSE (1 - l.oran4 / 100.0) * (1 - l.ORAN5 / 100.0) * (1 - l.ORAN6 / 100.0)
            * (1 - sp.cep_isk / 100.0) * (1 - l.ORAN7 / 100.0)
    END AS SATIR_CARPAN
FROM dbo.tb_sepet AS sp
INNER JOIN dbo.vw_katalog_liste AS l ON l.CARI_KOD = sp.cari_kodu AND l.stok_kodu = sp.stok_kodu;
GO

CREATE OR ALTER VIEW dbo.vw_katalog_sepet AS
SELECT
    t.*,
    t.BRUT_FIAT * t.GENEL_CARPAN * t.SATIR_CARPAN AS NETMALIYET,
    t.BRUT_FIAT * t.GENEL_CARPAN * t.SATIR_CARPAN * (1 + t.KDV_ORANI / 100.0) AS KDVNETMALIYET,
    ROUND(t.miktar * t.BRUT_FIAT * t.GENEL_CARPAN * t.SATIR_CARPAN, 2) AS NETTOPLAM,
    ROUND(t.miktar * t.BRUT_FIAT * t.GENEL_CARPAN * t.SATIR_CARPAN * (1 + t.KDV_ORANI / 100.0), 2)
    AS KDVLINETTOPLAM,
    t.miktar * t.BRUT_FIAT AS BRUT,
    t.miktar * t.BRUT_FIAT * (1 - t.SATIR_CARPAN) AS SATIR_ISK,
    t.miktar * t.BRUT_FIAT * (1 - t.GENEL_CARPAN * t.SATIR_CARPAN) AS TUTAR_ISK,
    t.miktar * t.BRUT_FIAT * t.GENEL_CARPAN * t.SATIR_CARPAN * t.KDV_ORANI / 100.0 AS SATIR_KDV
FROM dbo.vw_katalog_sepet_satir AS t;
GO
