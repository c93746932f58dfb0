-- Catalogue pricing: the one place where a customer's prices, discounts and
-- stock states are computed for the product list (ap_Liste, ap_ListeNew), the
-- basket (ap_Sepet) and the add-to-basket dialog (ap_StokBilgiGetir); an
-- order writer reads the same views, so search, basket and order agree.
-- Loaded after views.sql. The rules are those of the business model
-- (README.md). The product-level values (vw_katalog_urun) are also those of
-- the product view VW_LISTE; a handful of rows is priced through indexes only.
--
-- For customer C (condition tb_carisabit.KOSUL_KODU) and product P:
--   LISTE_FIAT  SATIS_FIAT1, or DOVIZ_FIAT x today's rate (TB_DOVIZ), 2 decimals;
--   ORAN1..3    ISK1..ISK3 of the condition's default row (MARKA '');
--   ORAN4..7    ISK4..ISK7 of the condition's row for P's brand, else of the
--               default row; no condition: all 0;
--   campaign    the running one (newest KAMPANYA_ID): kind 2 puts ISK_ORANI in
--               place of ORAN5; kind 1 makes NET_FIAT the base price and
--               ORAN4..7 zero (the general discounts still apply);
--   base        LISTE_FIAT, or NET_FIAT under a kind 1 campaign;
--   F = (1 - ORAN1/100)(1 - ORAN2/100)(1 - ORAN3/100), P = the same over ORAN4..7;
--   NETMALIYET  base x F x P;  KDVNETMALIYET = NETMALIYET x (1 + KDV_ORANI/100);
--   ACIKLAMA    LISTE_FIAT x (1 + KDV_ORANI/100), the VAT-inclusive sales price;
--   sizin_fiat  ACIKLAMA x the customer's kl_carpan;  ISKFIAT = base x F.
-- Unit prices are not rounded; amounts are (vw_katalog_sepet).
--
-- Stock status of a warehouse with balance x (TB_STOKBAKIYE.DEPOn):
--   x > ASGARI_STOK "1VAR"; 0 < x <= ASGARI_STOK "2KRT"; otherwise goods at
--   receipt "3MAL", on the way "3YOL", else TEDARIK_DURUMU ("4SU", "3ARA") or "5YOK".

-- Campaign lines running today.
CREATE VIEW vw_katalog_kampanya AS
SELECT kd.STOK_KODU, k.KAMPANYA_ID, k.KAMPANYA_TIPI, k.KAMPANYA_KODU, kd.NET_FIAT, kd.ISK_ORANI
  FROM TB_KAMPANYADETAY kd
  JOIN TB_KAMPANYA k ON k.KAMPANYA_ID = kd.KAMPANYA_ID
 WHERE k.AKTIF = 1
   AND date('now', 'localtime') BETWEEN date(k.BASLAMA_TARIHI) AND date(k.BITIS_TARIHI);

-- Product-level values: list price, balances and stock states, flags and the
-- running campaign.
CREATE VIEW vw_katalog_urun AS
SELECT s.STOK_ID, s.STOK_KODU, s.STOK_ADI, s.URETICI_KODU, s.MARKA, s.KDV_ORANI, s.MUADILID,
       s.ACIKLAMA1, s.ACIKLAMA2, s.ARAC_MARKA, s.OLCU_BR1, s.BR1_PAYDA, s.BR2_PAYDA, s.STOKPUAN,
       s.STOKPUANDEGER, s.KULL1S, s.RENK1, s.ISKONTO_KISIT, s.UYARI, s.AKTIF,
       CASE WHEN s.DOVIZ_TIPI > 0 AND s.DOVIZ_FIAT > 0 AND d.DOVIZ_DEGER > 0
            THEN round(s.DOVIZ_FIAT * d.DOVIZ_DEGER, 2) ELSE s.SATIS_FIAT1 END AS LISTE_FIAT,
       s.DOVIZ_FIAT AS DOV_FIAT,
       CASE WHEN s.DOVIZ_TIPI > 0 THEN ifnull(d.DOVIZ_KODU, '') ELSE 'TL' END AS DOVIZ_ACIKLAMA,
       ifnull(b.DEPO1, 0) AS STOK_BAKIYE, ifnull(b.DEPO2, 0) AS STOK_BAKIYE1,
       ifnull(b.DEPO3, 0) AS STOK_BAKIYE2, ifnull(b.DEPO4, 0) AS STOK_BAKIYE3,
       ifnull(b.GIRIS_MIK, 0) AS GIRISMIK, ifnull(b.CIKIS_MIK, 0) AS CIKISMIK,
       ifnull(b.YOLDAKI_MIK, 0) AS YOLDAKI_MIK,
       CASE WHEN ifnull(b.DEPO1, 0) > s.ASGARI_STOK THEN '1VAR' WHEN ifnull(b.DEPO1, 0) > 0 THEN '2KRT'
            WHEN ifnull(b.MALKABUL_MIK, 0) > 0 THEN '3MAL' WHEN ifnull(b.YOLDAKI_MIK, 0) > 0 THEN '3YOL'
            WHEN s.TEDARIK_DURUMU IN ('4SU', '3ARA') THEN s.TEDARIK_DURUMU ELSE '5YOK' END AS STOK_DURUM,
       CASE WHEN ifnull(b.DEPO2, 0) > s.ASGARI_STOK THEN '1VAR' WHEN ifnull(b.DEPO2, 0) > 0 THEN '2KRT'
            WHEN ifnull(b.MALKABUL_MIK, 0) > 0 THEN '3MAL' WHEN ifnull(b.YOLDAKI_MIK, 0) > 0 THEN '3YOL'
            WHEN s.TEDARIK_DURUMU IN ('4SU', '3ARA') THEN s.TEDARIK_DURUMU ELSE '5YOK' END AS STOK_DURUM1,
       CASE WHEN ifnull(b.DEPO3, 0) > s.ASGARI_STOK THEN '1VAR' WHEN ifnull(b.DEPO3, 0) > 0 THEN '2KRT'
            WHEN ifnull(b.MALKABUL_MIK, 0) > 0 THEN '3MAL' WHEN ifnull(b.YOLDAKI_MIK, 0) > 0 THEN '3YOL'
            WHEN s.TEDARIK_DURUMU IN ('4SU', '3ARA') THEN s.TEDARIK_DURUMU ELSE '5YOK' END AS STOK_DURUM2,
       CASE WHEN ifnull(b.DEPO4, 0) > s.ASGARI_STOK THEN '1VAR' WHEN ifnull(b.DEPO4, 0) > 0 THEN '2KRT'
            WHEN ifnull(b.MALKABUL_MIK, 0) > 0 THEN '3MAL' WHEN ifnull(b.YOLDAKI_MIK, 0) > 0 THEN '3YOL'
            WHEN s.TEDARIK_DURUMU IN ('4SU', '3ARA') THEN s.TEDARIK_DURUMU ELSE '5YOK' END AS STOK_DURUM3,
       CASE WHEN s.MUADILID = 0 THEN 0
            WHEN EXISTS (SELECT 1 FROM tb_stoksabit m JOIN TB_STOKBAKIYE mb ON mb.STOK_KODU = m.STOK_KODU
                          WHERE m.MUADILID = s.MUADILID AND m.MUADILID <> 0 AND m.STOK_ID <> s.STOK_ID
                            AND mb.DEPO1 + mb.DEPO2 + mb.DEPO3 + mb.DEPO4 > 0) THEN 1
            WHEN EXISTS (SELECT 1 FROM tb_stoksabit m
                          WHERE m.MUADILID = s.MUADILID AND m.MUADILID <> 0 AND m.STOK_ID <> s.STOK_ID) THEN 2
            ELSE 0 END AS MUADIL,
       CASE WHEN s.TEDARIKCI_STOK <> 0 THEN '1' ELSE '0' END AS TSTOKDURUM,
       CASE WHEN EXISTS (SELECT 1 FROM TBLEVRAK e WHERE e.KOD = s.STOK_KODU) THEN '1' ELSE '0' END AS IMG,
       CASE WHEN EXISTS (SELECT 1 FROM TBLSTOKBIL i WHERE i.STOK_KODU = s.STOK_KODU AND i.BILGI <> '')
            THEN 1 ELSE 0 END AS STOKNOT,
       CASE WHEN EXISTS (SELECT 1 FROM tb_tamamlayici_urundetay t WHERE t.stok_kodu = s.STOK_KODU)
            THEN 1 ELSE 0 END AS TAMAMLAYICI,
       ifnull(k.KAMPANYA_TIPI, 0) AS KAMPANYA, ifnull(k.KAMPANYA_KODU, '') AS KMP_ACIKLAMA,
       ifnull(kd.NET_FIAT, 0) AS KMP_NETFIAT, ifnull(kd.ISK_ORANI, 0) AS KMP_ORAN,
       -- the rest of the master and the balance row, for VW_LISTE
       s.GRUP_KODU, s.KOD_1, s.KOD_2, s.KOD_3, s.KOD_4, s.KOD_5,
       s.KULL2S, s.KULL3S, s.KULL4S, s.KULL5S, s.KULL6S, s.KULL7S, s.KULL8S,
       s.SATIS_FIAT1, s.SATIS_FIAT2, s.ALIS_FIAT1, s.ALIS_FIAT2, s.DOVIZ_TIPI,
       s.ONCEKI_FIAT, s.FIYAT_DEGISIM_TARIHI, s.ONCEKI_KOD, s.ASGARI_STOK, s.AZAMI_STOK,
       s.TEDARIK_DURUMU, s.TEDARIKCI_ACIKLAMA, s.YENI, s.KAYIT_TARIHI,
       ifnull(b.MALKABUL_MIK, 0) AS MALKABUL_MIK, b.SON_GIRIS_TARIHI
  FROM tb_stoksabit s
  LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU
  LEFT JOIN TB_DOVIZ d ON d.DOVIZ_ID = s.DOVIZ_TIPI
  -- the newest campaign running for the product, found from the product's own
  -- campaign lines (the order is fixed: there are far more campaigns than
  -- campaigns per product)
  LEFT JOIN TB_KAMPANYA k
         ON k.KAMPANYA_ID = (SELECT max(g.KAMPANYA_ID)
                               FROM TB_KAMPANYADETAY gd CROSS JOIN TB_KAMPANYA g ON g.KAMPANYA_ID = gd.KAMPANYA_ID
                              WHERE gd.STOK_KODU = s.STOK_KODU AND g.AKTIF = 1
                                AND date('now', 'localtime') BETWEEN date(g.BASLAMA_TARIHI) AND date(g.BITIS_TARIHI))
  LEFT JOIN TB_KAMPANYADETAY kd ON kd.STOK_KODU = s.STOK_KODU AND kd.KAMPANYA_ID = k.KAMPANYA_ID;

-- The rates in force for a customer and a product, and the base price.
CREATE VIEW vw_katalog_oran AS
SELECT c.CARI_KOD, u.*,
       ifnull(g.ISK1, 0) AS ORAN1, ifnull(g.ISK2, 0) AS ORAN2, ifnull(g.ISK3, 0) AS ORAN3,
       CASE WHEN u.KAMPANYA = 1 THEN 0 ELSE coalesce(m.ISK4, g.ISK4, 0) END AS ORAN4,
       CASE WHEN u.KAMPANYA = 1 THEN 0 WHEN u.KAMPANYA = 2 THEN u.KMP_ORAN
            ELSE coalesce(m.ISK5, g.ISK5, 0) END AS ORAN5,
       CASE WHEN u.KAMPANYA = 1 THEN 0 ELSE coalesce(m.ISK6, g.ISK6, 0) END AS ORAN6,
       CASE WHEN u.KAMPANYA = 1 THEN 0 ELSE coalesce(m.ISK7, g.ISK7, 0) END AS ORAN7,
       CASE WHEN u.KAMPANYA = 1 THEN u.KMP_NETFIAT ELSE u.LISTE_FIAT END AS BAZ_FIAT,
       c.kl_carpan AS KL_CARPAN
  FROM tb_carisabit c
 CROSS JOIN vw_katalog_urun u
  LEFT JOIN tb_kosuldetay g ON g.KOSUL_KODU = c.KOSUL_KODU AND g.MARKA = ''
  LEFT JOIN tb_kosuldetay m ON m.KOSUL_KODU = c.KOSUL_KODU AND m.MARKA = u.MARKA AND u.MARKA <> '';

CREATE VIEW vw_katalog_carpan AS
SELECT o.*,
       (1 - ORAN1 / 100.0) * (1 - ORAN2 / 100.0) * (1 - ORAN3 / 100.0) AS GENEL_CARPAN,
       (1 - ORAN4 / 100.0) * (1 - ORAN5 / 100.0) * (1 - ORAN6 / 100.0) * (1 - ORAN7 / 100.0) AS SATIR_CARPAN
  FROM vw_katalog_oran o;

-- Unit prices of a customer for a product.
CREATE VIEW vw_katalog_fiyat AS
SELECT f.*,
       BAZ_FIAT * GENEL_CARPAN * SATIR_CARPAN AS NETMALIYET,
       BAZ_FIAT * GENEL_CARPAN * SATIR_CARPAN * (1 + KDV_ORANI / 100.0) AS KDVNETMALIYET,
       LISTE_FIAT * (1 + KDV_ORANI / 100.0) AS KDVLI_LISTE,
       BAZ_FIAT * GENEL_CARPAN AS ISKFIAT
  FROM vw_katalog_carpan f;

-- One product list row for a customer with every column the product grid
-- binds (names as the grid binds them). Filter by CARI_KOD and STOK_ID or
-- stok_kodu: it is meant for a page of rows at a time.
--   STOKICON  "1" bought this year, "2" last year, "3" in the basket, in that
--             order ("12", "13", "23", "123"); '' when none. Bought = a line
--             of a sales invoice or dispatch note (TBLSTHAR, out) of the customer.
--   muadil    1 another product of the equivalence group has stock, 2 the group
--             has others but none in stock, 0 no group.
CREATE VIEW vw_katalog_liste AS
SELECT f.CARI_KOD AS CARI_KOD, f.STOK_ID AS STOK_ID,
       f.STOK_KODU AS stok_kodu, f.STOK_ADI AS stok_adi, f.URETICI_KODU AS uretici_kodu, f.MARKA AS Marka,
       f.KDVLI_LISTE AS ACIKLAMA, ifnull(f.ACIKLAMA1, '') AS ACIKLAMA1, ifnull(f.ACIKLAMA2, '') AS ACIKLAMA2,
       f.ARAC_MARKA AS arac_marka, f.IMG AS IMG, f.STOKNOT AS STOKNOT,
       CASE (SELECT max(CASE WHEN h.STHAR_TARIH >= date('now', 'localtime', 'start of year') THEN 10 ELSE 0 END)
                    + max(CASE WHEN h.STHAR_TARIH < date('now', 'localtime', 'start of year') THEN 1 ELSE 0 END)
               FROM TBLSTHAR h
              WHERE h.STHAR_ACIKLAMA = f.CARI_KOD AND h.STOK_KODU = f.STOK_KODU
                AND h.STHAR_TARIH >= date('now', 'localtime', 'start of year', '-1 year')
                AND h.STHAR_GCKOD = 'C' AND h.STHAR_FTIRSIP IN ('1', '3'))
            WHEN 11 THEN '12' WHEN 10 THEN '1' WHEN 1 THEN '2' ELSE '' END
       || CASE WHEN EXISTS (SELECT 1 FROM tb_sepet sp
                             WHERE sp.cari_kodu = f.CARI_KOD AND sp.stok_kodu = f.STOK_KODU)
               THEN '3' ELSE '' END AS STOKICON,
       f.MUADIL AS muadil, CASE WHEN f.MUADILID <> 0 THEN CAST(f.MUADILID AS TEXT) ELSE '' END AS muadil_kod,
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
  FROM vw_katalog_fiyat f;

-- Basket lines with their prices (the rows of ap_Sepet), by the order-line
-- rule: base b = BRUT_FIAT = the line's special price OZELFIYAT when it is set
-- (> 0; the line discounts then fall away), else the product's base price;
-- line discounts isk1..isk6 = ORAN4, ORAN5, ORAN6, CEP_ORAN (the pocket
-- discount in force), ORAN7, 0; general discounts ORAN1..3 (F = GENEL_CARPAN);
-- P = SATIR_CARPAN, the product of (1 - isk/100); unit net = b x F x P. An
-- order writer copies these columns into tb_siparisdetay.
--   NETTOPLAM = m x unit net and KDVLINETTOPLAM = NETTOPLAM x (1 + k/100),
--   each rounded to 2 decimals (halves away from zero);
--   BRUT = m x b, SATIR_ISK = m x b x (1 - P), TUTAR_ISK = m x b x (1 - F x P),
--   SATIR_KDV = m x b x F x P x k / 100, unrounded: ap_Sepet sums them and
--   rounds the totals once, as the order header does.
-- ap_Sepet also lists, without prices, a line whose product no longer exists.
-- The amounts are computed in a second stage over the line values: the engine
-- would otherwise expand every factor into each amount and recompute the
-- rates, campaign and special-price rule of a line once per amount.
-- DISTINCT keeps that stage apart (a basket line is distinct by its key)
-- while a caller's filter on the customer and scope still reaches the basket
-- index; filter by cari_kodu. The customer's row is read once, before the
-- basket lines (the list's own join order puts it before the product).
CREATE VIEW vw_katalog_sepet_satir AS
SELECT sp.inckeyno AS INCKEYNO, sp.cari_kodu, sp.stok_kodu, sp.miktar, sp.plasiyermi, sp.plasiyer_kodu,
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
       CASE WHEN sp.OZELFIYAT > 0 THEN 1
            ELSE (1 - l.oran4 / 100.0) * (1 - l.ORAN5 / 100.0) * (1 - l.ORAN6 / 100.0)
                 * (1 - sp.cep_isk / 100.0) * (1 - l.ORAN7 / 100.0) END AS SATIR_CARPAN
  FROM vw_katalog_liste l
  JOIN tb_sepet sp ON l.CARI_KOD = sp.cari_kodu AND l.stok_kodu = sp.stok_kodu;

CREATE VIEW vw_katalog_sepet AS
SELECT t.*,
       t.BRUT_FIAT * t.GENEL_CARPAN * t.SATIR_CARPAN AS NETMALIYET,
       t.BRUT_FIAT * t.GENEL_CARPAN * t.SATIR_CARPAN * (1 + t.KDV_ORANI / 100.0) AS KDVNETMALIYET,
       round(t.miktar * t.BRUT_FIAT * t.GENEL_CARPAN * t.SATIR_CARPAN, 2) AS NETTOPLAM,
       round(t.miktar * t.BRUT_FIAT * t.GENEL_CARPAN * t.SATIR_CARPAN * (1 + t.KDV_ORANI / 100.0), 2)
         AS KDVLINETTOPLAM,
       t.miktar * t.BRUT_FIAT AS BRUT,
       t.miktar * t.BRUT_FIAT * (1 - t.SATIR_CARPAN) AS SATIR_ISK,
       t.miktar * t.BRUT_FIAT * (1 - t.GENEL_CARPAN * t.SATIR_CARPAN) AS TUTAR_ISK,
       t.miktar * t.BRUT_FIAT * t.GENEL_CARPAN * t.SATIR_CARPAN * t.KDV_ORANI / 100.0 AS SATIR_KDV
  FROM (SELECT DISTINCT * FROM vw_katalog_sepet_satir) t;
