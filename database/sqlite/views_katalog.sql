-- Catalogue pricing: the one place where a customer's prices, discounts and
-- stock states are computed. The product list (ap_Liste, ap_ListeNew), the
-- basket (ap_Sepet), the product information of the add-to-basket dialog
-- (ap_StokBilgiGetir) and any order writer read these views, so the search,
-- the basket and the order can never disagree.
--
-- Pricing model, for customer C (price condition tb_carisabit.KOSUL_KODU) and
-- product P (supplier brand tb_stoksabit.MARKA):
--   list price L  = SATIS_FIAT1 (TL, VAT excluded), or for a product priced in
--                   foreign currency DOVIZ_FIAT x the current rate of TB_DOVIZ,
--                   rounded to 4 decimals;
--   rates r1..r7  = the condition's row for P's brand in tb_kosuldetay, else
--                   its row for MARKA '' (every other brand), else 0;
--                   r1..r3 are the general (customer-level) discounts, r4..r7
--                   the line discounts;
--   campaign      = the newest active campaign of P (TB_KAMPANYA in force
--                   today): kind 2 replaces r5 by its ISK_ORANI; kind 1 (net
--                   price) sells at NET_FIAT: the rates become 0 except r5,
--                   which shows the equivalent discount 100 x (1 - NET_FIAT / L);
--   net           = L x (1 - r1/100) x ... x (1 - r7/100), rounded to 4
--                   decimals (kind 1: NET_FIAT);
--   VAT-incl. net = net x (1 + KDV_ORANI/100), rounded to 4 decimals.
-- Basket lines (vw_katalog_sepet) add the pocket discount and the special
-- price; their rounding is described there.
--
-- Stock status of a warehouse with balance b (TB_STOKBAKIYE.DEPOn, n = TB_DEPO.SIRA):
--   b > 0 and b > ASGARI_STOK -> "1VAR"; 0 < b <= ASGARI_STOK -> "2KRT";
--   otherwise MALKABUL_MIK > 0 -> "3MAL"; YOLDAKI_MIK > 0 -> "3YOL";
--   TEDARIK_DURUMU '4SU' or '3ARA' -> that code; else "5YOK".

-- Balances and procurement state per product.
CREATE VIEW vw_katalog_bakiye AS
SELECT s.STOK_ID, s.STOK_KODU, s.ASGARI_STOK, s.TEDARIK_DURUMU,
       ifnull(b.DEPO1, 0) AS B1, ifnull(b.DEPO2, 0) AS B2,
       ifnull(b.DEPO3, 0) AS B3, ifnull(b.DEPO4, 0) AS B4,
       ifnull(b.GIRIS_MIK, 0) AS GIRIS_MIK, ifnull(b.CIKIS_MIK, 0) AS CIKIS_MIK,
       CASE WHEN ifnull(b.MALKABUL_MIK, 0) > 0 THEN '3MAL'
            WHEN ifnull(b.YOLDAKI_MIK, 0) > 0 THEN '3YOL'
            WHEN s.TEDARIK_DURUMU IN ('4SU', '3ARA') THEN s.TEDARIK_DURUMU
            ELSE '5YOK' END AS STOKSUZ_DURUM
  FROM tb_stoksabit s
  LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU;

CREATE VIEW vw_katalog_stok AS
SELECT STOK_ID, STOK_KODU, B1, B2, B3, B4, GIRIS_MIK, CIKIS_MIK,
       CASE WHEN B1 > 0 AND B1 > ASGARI_STOK THEN '1VAR' WHEN B1 > 0 THEN '2KRT'
            ELSE STOKSUZ_DURUM END AS DURUM1,
       CASE WHEN B2 > 0 AND B2 > ASGARI_STOK THEN '1VAR' WHEN B2 > 0 THEN '2KRT'
            ELSE STOKSUZ_DURUM END AS DURUM2,
       CASE WHEN B3 > 0 AND B3 > ASGARI_STOK THEN '1VAR' WHEN B3 > 0 THEN '2KRT'
            ELSE STOKSUZ_DURUM END AS DURUM3,
       CASE WHEN B4 > 0 AND B4 > ASGARI_STOK THEN '1VAR' WHEN B4 > 0 THEN '2KRT'
            ELSE STOKSUZ_DURUM END AS DURUM4
  FROM vw_katalog_bakiye;

-- Campaign lines in force today (a net-price line needs its price).
CREATE VIEW vw_katalog_kampanya AS
SELECT d.STOK_KODU, k.KAMPANYA_ID, k.KAMPANYA_KODU, k.KAMPANYA_TIPI, k.BASLAMA_TARIHI,
       d.NET_FIAT, d.ISK_ORANI
  FROM TB_KAMPANYADETAY d
  JOIN TB_KAMPANYA k ON k.KAMPANYA_ID = d.KAMPANYA_ID
 WHERE k.AKTIF <> 0
   AND k.BASLAMA_TARIHI <= datetime('now', 'localtime')
   AND substr(k.BITIS_TARIHI, 1, 10) >= date('now', 'localtime')
   AND (k.KAMPANYA_TIPI = 2 OR d.NET_FIAT > 0);

-- Rates of a customer for a product, before any campaign.
CREATE VIEW vw_katalog_kosul AS
SELECT c.CARI_KOD, s.STOK_ID, s.STOK_KODU,
       CASE WHEN s.DOVIZ_TIPI <> 0 AND s.DOVIZ_FIAT > 0
            THEN round(s.DOVIZ_FIAT * ifnull(dv.DOVIZ_DEGER, 0), 4)
            ELSE s.SATIS_FIAT1 END AS LISTE_FIAT,
       s.KDV_ORANI,
       coalesce(kd.ISK1, kg.ISK1, 0) AS K1, coalesce(kd.ISK2, kg.ISK2, 0) AS K2,
       coalesce(kd.ISK3, kg.ISK3, 0) AS K3, coalesce(kd.ISK4, kg.ISK4, 0) AS K4,
       coalesce(kd.ISK5, kg.ISK5, 0) AS K5, coalesce(kd.ISK6, kg.ISK6, 0) AS K6,
       coalesce(kd.ISK7, kg.ISK7, 0) AS K7
  FROM tb_carisabit c
 CROSS JOIN tb_stoksabit s
  LEFT JOIN tb_kosuldetay kd ON kd.KOSUL_KODU = c.KOSUL_KODU AND kd.MARKA = s.MARKA
  LEFT JOIN tb_kosuldetay kg ON kg.KOSUL_KODU = c.KOSUL_KODU AND kg.MARKA = ''
  LEFT JOIN TB_DOVIZ dv ON dv.DOVIZ_ID = s.DOVIZ_TIPI;

-- The seven rates in force, with the campaign applied.
CREATE VIEW vw_katalog_oran AS
SELECT o.CARI_KOD, o.STOK_ID, o.STOK_KODU, o.LISTE_FIAT, o.KDV_ORANI,
       ifnull(km.KAMPANYA_TIPI, 0) AS KAMPANYA, km.KAMPANYA_KODU, kmd.NET_FIAT AS KAMPANYA_FIAT,
       CASE WHEN km.KAMPANYA_TIPI = 1 THEN 0 ELSE o.K1 END AS ORAN1,
       CASE WHEN km.KAMPANYA_TIPI = 1 THEN 0 ELSE o.K2 END AS ORAN2,
       CASE WHEN km.KAMPANYA_TIPI = 1 THEN 0 ELSE o.K3 END AS ORAN3,
       CASE WHEN km.KAMPANYA_TIPI = 1 THEN 0 ELSE o.K4 END AS ORAN4,
       CASE WHEN km.KAMPANYA_TIPI = 1
            THEN CASE WHEN o.LISTE_FIAT > 0 THEN round(100 * (1 - kmd.NET_FIAT / o.LISTE_FIAT), 4) ELSE 0 END
            WHEN km.KAMPANYA_TIPI = 2 THEN kmd.ISK_ORANI
            ELSE o.K5 END AS ORAN5,
       CASE WHEN km.KAMPANYA_TIPI = 1 THEN 0 ELSE o.K6 END AS ORAN6,
       CASE WHEN km.KAMPANYA_TIPI = 1 THEN 0 ELSE o.K7 END AS ORAN7
  FROM vw_katalog_kosul o
  LEFT JOIN TB_KAMPANYA km
         ON km.KAMPANYA_ID = (SELECT g.KAMPANYA_ID FROM vw_katalog_kampanya g
                               WHERE g.STOK_KODU = o.STOK_KODU
                               ORDER BY g.BASLAMA_TARIHI DESC, g.KAMPANYA_ID DESC
                               LIMIT 1)
  LEFT JOIN TB_KAMPANYADETAY kmd ON kmd.KAMPANYA_ID = km.KAMPANYA_ID AND kmd.STOK_KODU = o.STOK_KODU;

-- Unit prices of a customer for a product.
CREATE VIEW vw_katalog_fiyat AS
SELECT f.*,
       (1 - ORAN1 / 100.0) * (1 - ORAN2 / 100.0) * (1 - ORAN3 / 100.0) AS GENEL_CARPAN,
       CASE WHEN KAMPANYA = 1 THEN KAMPANYA_FIAT
            ELSE round(LISTE_FIAT * (1 - ORAN1 / 100.0) * (1 - ORAN2 / 100.0) * (1 - ORAN3 / 100.0)
                                  * (1 - ORAN4 / 100.0) * (1 - ORAN5 / 100.0) * (1 - ORAN6 / 100.0)
                                  * (1 - ORAN7 / 100.0), 4) END AS NETMALIYET,
       round(CASE WHEN KAMPANYA = 1 THEN KAMPANYA_FIAT
                  ELSE round(LISTE_FIAT * (1 - ORAN1 / 100.0) * (1 - ORAN2 / 100.0) * (1 - ORAN3 / 100.0)
                                        * (1 - ORAN4 / 100.0) * (1 - ORAN5 / 100.0) * (1 - ORAN6 / 100.0)
                                        * (1 - ORAN7 / 100.0), 4) END
             * (1 + KDV_ORANI / 100.0), 4) AS KDVNETMALIYET
  FROM vw_katalog_oran f;

-- One product list row for a customer, with every column the product grid
-- binds (names as the grid binds them). Filter by CARI_KOD and STOK_ID (or
-- stok_kodu): the view is meant for a handful of rows at a time.
--   ACIKLAMA     the VAT-inclusive list (sales) price, 2 decimals;
--   STOKICON     "1" bought this year, "2" last year, "3" in the basket, in
--                that order ("12", "13", "23", "123"); '' when none. Bought =
--                a sales invoice or dispatch line (TBLSTHAR, out) of the customer;
--   muadil       1 another product of the equivalence group has stock in any
--                of the four warehouses, 2 the group has others but none in
--                stock, 0 no group or alone in it;
--   sizin_fiat   the customer's own selling price: VAT-inclusive net x the
--                customer's kl_carpan, 2 decimals;
--   ISKFIAT      that price less the customer's kl_iskcarpan percent.
CREATE VIEW vw_katalog_liste AS
SELECT f.CARI_KOD AS CARI_KOD, s.STOK_ID AS STOK_ID,
       s.STOK_KODU AS stok_kodu, s.STOK_ADI AS stok_adi, s.URETICI_KODU AS uretici_kodu,
       s.MARKA AS Marka,
       round(f.LISTE_FIAT * (1 + f.KDV_ORANI / 100.0), 2) AS ACIKLAMA,
       ifnull(s.ACIKLAMA1, '') AS ACIKLAMA1, ifnull(s.ACIKLAMA2, '') AS ACIKLAMA2,
       s.ARAC_MARKA AS arac_marka,
       CASE WHEN EXISTS (SELECT 1 FROM TBLEVRAK e WHERE e.KOD = s.STOK_KODU) THEN '1' ELSE '0' END AS IMG,
       CASE WHEN EXISTS (SELECT 1 FROM TBLSTOKBIL n WHERE n.STOK_KODU = s.STOK_KODU AND trim(n.BILGI) <> '')
            THEN 1 ELSE 0 END AS STOKNOT,
       CASE WHEN EXISTS (SELECT 1 FROM TBLSTHAR h
                          WHERE h.STHAR_ACIKLAMA = f.CARI_KOD AND h.STOK_KODU = s.STOK_KODU
                            AND h.STHAR_TARIH >= date('now', 'localtime', 'start of year')
                            AND h.STHAR_GCKOD = 'C' AND h.STHAR_FTIRSIP IN ('1', '3'))
            THEN '1' ELSE '' END
       || CASE WHEN EXISTS (SELECT 1 FROM TBLSTHAR h
                             WHERE h.STHAR_ACIKLAMA = f.CARI_KOD AND h.STOK_KODU = s.STOK_KODU
                               AND h.STHAR_TARIH >= date('now', 'localtime', 'start of year', '-1 year')
                               AND h.STHAR_TARIH < date('now', 'localtime', 'start of year')
                               AND h.STHAR_GCKOD = 'C' AND h.STHAR_FTIRSIP IN ('1', '3'))
               THEN '2' ELSE '' END
       || CASE WHEN EXISTS (SELECT 1 FROM tb_sepet b
                             WHERE b.cari_kodu = f.CARI_KOD AND b.stok_kodu = s.STOK_KODU)
               THEN '3' ELSE '' END AS STOKICON,
       CASE WHEN s.MUADILID = 0 THEN 0
            WHEN EXISTS (SELECT 1 FROM tb_stoksabit m JOIN TB_STOKBAKIYE mb ON mb.STOK_KODU = m.STOK_KODU
                          WHERE m.MUADILID = s.MUADILID AND m.MUADILID <> 0 AND m.STOK_ID <> s.STOK_ID
                            AND (mb.DEPO1 > 0 OR mb.DEPO2 > 0 OR mb.DEPO3 > 0 OR mb.DEPO4 > 0)) THEN 1
            WHEN EXISTS (SELECT 1 FROM tb_stoksabit m
                          WHERE m.MUADILID = s.MUADILID AND m.MUADILID <> 0 AND m.STOK_ID <> s.STOK_ID) THEN 2
            ELSE 0 END AS muadil,
       s.MUADILID AS muadil_kod,
       CASE WHEN EXISTS (SELECT 1 FROM tb_tamamlayici_urundetay t WHERE t.stok_kodu = s.STOK_KODU)
            THEN 1 ELSE 0 END AS tamamlayici,
       ifnull(f.KAMPANYA_KODU, '') AS KMP_ACIKLAMA, f.KAMPANYA AS KAMPANYA,
       s.OLCU_BR1 AS olcu_br1, s.BR1_PAYDA AS br1_payda, s.BR2_PAYDA AS br2_payda,
       st.DURUM1 AS stok_durum, st.DURUM2 AS stok_durum1, st.DURUM3 AS stok_durum2,
       st.DURUM4 AS stok_durum3,
       CASE WHEN s.TEDARIKCI_STOK <> 0 THEN '1' ELSE '0' END AS TSTOKDURUM,
       st.GIRIS_MIK AS GIRISMIK, st.CIKIS_MIK AS CIKISMIK,
       st.B1 AS stok_bakiye, st.B2 AS stok_bakiye1, st.B3 AS stok_bakiye2, st.B4 AS stok_bakiye3,
       CASE WHEN s.DOVIZ_TIPI <> 0 THEN s.DOVIZ_FIAT ELSE 0 END AS DOV_FIAT,
       CASE WHEN s.DOVIZ_TIPI <> 0
            THEN ifnull((SELECT d.DOVIZ_ADI FROM TB_DOVIZ d WHERE d.DOVIZ_ID = s.DOVIZ_TIPI), '')
            ELSE '' END AS DOVIZ_ACIKLAMA,
       f.LISTE_FIAT AS LISTE_FIAT, s.STOKPUAN AS STOKPUAN, s.STOKPUANDEGER AS STOKPUANDEGER,
       f.ORAN1 AS oran1, f.ORAN2 AS oran2, f.ORAN3 AS oran3, f.ORAN4 AS oran4,
       f.ORAN5 AS ORAN5, f.ORAN6 AS ORAN6, f.ORAN7 AS ORAN7,
       f.NETMALIYET AS netmaliyet, f.KDVNETMALIYET AS KDVNETMALIYET,
       round(f.KDVNETMALIYET * c.kl_carpan, 2) AS sizin_fiat,
       round(round(f.KDVNETMALIYET * c.kl_carpan, 2) * (1 - c.kl_iskcarpan / 100.0), 2) AS ISKFIAT,
       s.KULL1S AS raf_kodu, s.RENK1 AS RENK1,
       f.KDV_ORANI AS KDV_ORANI, f.GENEL_CARPAN AS GENEL_CARPAN
  FROM vw_katalog_fiyat f
  JOIN tb_carisabit c ON c.CARI_KOD = f.CARI_KOD
  JOIN tb_stoksabit s ON s.STOK_ID = f.STOK_ID
  JOIN vw_katalog_stok st ON st.STOK_ID = f.STOK_ID;

-- Basket lines with their prices (the columns of ap_Sepet). Per line, with
-- quantity m, list price L, unit net N and VAT rate k of vw_katalog_liste:
--   unit price   the special price OZELFIYAT when it is set (> 0), else
--                (100 - cep_isk) x N / 100 rounded to 2 decimals with halves
--                to the even neighbour - exactly the price the add-to-basket
--                dialog shows for that pocket discount;
--   NETTOPLAM    m x unit price, 2 decimals (halves away from zero, as are
--                all amounts below);
--   line VAT     NETTOPLAM x k / 100, 2 decimals; KDVLINETTOPLAM = NETTOPLAM + VAT;
--   BRUT         m x L, 2 decimals;
--   SATIR_ISK    the part of the discount that is not the general (customer)
--                discounts 1..3: BRUT - NETTOPLAM / ((1 - r1)(1 - r2)(1 - r3)).
-- NETMALIYET and KDVNETMALIYET of a line are its unit price before and
-- after VAT. A line whose product no longer exists stays listed without
-- prices.
CREATE VIEW vw_katalog_sepet_ham AS
SELECT b.inckeyno AS INCKEYNO, b.cari_kodu, b.stok_kodu, b.miktar, b.plasiyermi, b.plasiyer_kodu,
       b.terminal_no, b.cep_isk, b.kayit_id, b.sp_not, b.OZELFIYAT, b.sp_onay, b.kayit_zamani,
       l.stok_adi AS STOK_ADI, l.IMG, b.kayit_id AS sepet_kayit, l.uretici_kodu, l.Marka AS marka,
       l.muadil, l.muadil_kod, l.stok_durum, l.stok_durum1, l.stok_durum2, l.stok_durum3,
       l.TSTOKDURUM, l.stok_bakiye AS STOK_BAKIYE, l.stok_bakiye1 AS STOK_BAKIYE1,
       l.stok_bakiye2 AS STOK_BAKIYE2, l.stok_bakiye3 AS STOK_BAKIYE3, l.olcu_br1,
       l.LISTE_FIAT AS Liste_fiat,
       l.oran1 AS ORAN1, l.oran2 AS ORAN2, l.oran3 AS ORAN3, l.oran4 AS ORAN4,
       l.ORAN5, l.ORAN6, l.ORAN7, l.raf_kodu, l.KAMPANYA, l.RENK1,
       l.KDV_ORANI, l.GENEL_CARPAN, l.netmaliyet AS KOSUL_NET,
       CASE WHEN b.OZELFIYAT > 0 THEN NULL ELSE (100 - b.cep_isk) * l.netmaliyet END AS HAM_KURUS
  FROM tb_sepet b
  JOIN vw_katalog_liste l ON l.CARI_KOD = b.cari_kodu AND l.stok_kodu = b.stok_kodu;

CREATE VIEW vw_katalog_sepet_birim AS
SELECT h.*,
       CASE WHEN h.OZELFIYAT > 0 THEN h.OZELFIYAT
            WHEN abs(h.HAM_KURUS - CAST(h.HAM_KURUS AS INTEGER) - 0.5) < 0.000001
            THEN (CAST(h.HAM_KURUS AS INTEGER) + CAST(h.HAM_KURUS AS INTEGER) % 2) / 100.0
            ELSE round(h.HAM_KURUS / 100.0, 2) END AS NETMALIYET
  FROM vw_katalog_sepet_ham h;

CREATE VIEW vw_katalog_sepet_tutar AS
SELECT u.*, round(u.miktar * u.NETMALIYET, 2) AS NETTOPLAM, round(u.miktar * u.Liste_fiat, 2) AS BRUT
  FROM vw_katalog_sepet_birim u;

CREATE VIEW vw_katalog_sepet AS
SELECT t.*,
       round(t.NETMALIYET * (1 + t.KDV_ORANI / 100.0), 4) AS KDVNETMALIYET,
       round(t.NETTOPLAM * t.KDV_ORANI / 100.0, 2) AS SATIR_KDV,
       t.NETTOPLAM + round(t.NETTOPLAM * t.KDV_ORANI / 100.0, 2) AS KDVLINETTOPLAM,
       CASE WHEN t.GENEL_CARPAN > 0 THEN round(t.BRUT - t.NETTOPLAM / t.GENEL_CARPAN, 2) ELSE 0 END AS SATIR_ISK
  FROM vw_katalog_sepet_tutar t
UNION ALL
SELECT b.inckeyno, b.cari_kodu, b.stok_kodu, b.miktar, b.plasiyermi, b.plasiyer_kodu,
       b.terminal_no, b.cep_isk, b.kayit_id, b.sp_not, b.OZELFIYAT, b.sp_onay, b.kayit_zamani,
       '', '0', b.kayit_id, '', '', 0, 0, '5YOK', '5YOK', '5YOK', '5YOK', '0', 0, 0, 0, 0, '',
       0, 0, 0, 0, 0, 0, 0, 0, '', 0, 0, 0, 1, 0, NULL,
       0, 0, 0, 0, 0, 0, 0
  FROM tb_sepet b
 WHERE NOT EXISTS (SELECT 1 FROM tb_stoksabit s WHERE s.STOK_KODU = b.stok_kodu);
