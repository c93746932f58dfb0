-- Views of the application database (embedded engine). See README.md for the
-- business model behind them.

-- Campaign currently running for a product (the newest when several run).
CREATE VIEW VW_AKTIFKAMPANYA AS
SELECT kd.STOK_KODU, k.KAMPANYA_ID, k.KAMPANYA_TIPI, k.KAMPANYA_KODU AS KMP_ACIKLAMA,
       k.ACIKLAMA, kd.NET_FIAT, kd.ISK_ORANI, k.BASLAMA_TARIHI, k.BITIS_TARIHI
FROM TB_KAMPANYADETAY kd JOIN TB_KAMPANYA k ON k.KAMPANYA_ID = kd.KAMPANYA_ID
WHERE k.AKTIF = 1
  AND date('now','localtime') BETWEEN date(k.BASLAMA_TARIHI) AND date(k.BITIS_TARIHI)
  AND kd.KAMPANYA_ID = (
    SELECT MAX(kd2.KAMPANYA_ID) FROM TB_KAMPANYADETAY kd2
    JOIN TB_KAMPANYA k2 ON k2.KAMPANYA_ID = kd2.KAMPANYA_ID
    WHERE kd2.STOK_KODU = kd.STOK_KODU AND k2.AKTIF = 1
      AND date('now','localtime') BETWEEN date(k2.BASLAMA_TARIHI) AND date(k2.BITIS_TARIHI));

-- The product list without customer prices: master, TL list price (foreign
-- currency prices at today's rate), warehouse balances and the stock-status
-- code of each warehouse, picture/note/equivalent/complement flags, campaign.
-- Stock status of a warehouse with balance x:
--   x > ASGARI_STOK "1VAR"; 0 < x <= ASGARI_STOK "2KRT"; otherwise goods at
--   receipt "3MAL", on the way from the supplier "3YOL", else the product's
--   TEDARIK_DURUMU ("4SU" brought on order, "3ARA" ask the dealer) or "5YOK".
CREATE VIEW VW_LISTE AS
SELECT s.STOK_ID, s.STOK_KODU, s.STOK_ADI, s.URETICI_KODU, s.MARKA, s.GRUP_KODU,
       s.KOD_1, s.KOD_2, s.KOD_3, s.KOD_4, s.KOD_5,
       s.KULL1S, s.KULL2S, s.KULL3S, s.KULL4S, s.KULL5S, s.KULL6S, s.KULL7S, s.KULL8S,
       s.KULL1S AS RAF_KODU, s.ACIKLAMA1, s.ACIKLAMA2, s.ARAC_MARKA,
       s.OLCU_BR1, s.BR1_PAYDA, s.BR2_PAYDA, s.KDV_ORANI,
       CASE WHEN s.DOVIZ_TIPI > 0 AND s.DOVIZ_FIAT > 0 AND d.DOVIZ_DEGER > 0
            THEN round(s.DOVIZ_FIAT * d.DOVIZ_DEGER, 2) ELSE s.SATIS_FIAT1 END AS LISTE_FIAT,
       s.SATIS_FIAT1, s.SATIS_FIAT2, s.ALIS_FIAT1, s.ALIS_FIAT2,
       s.DOVIZ_TIPI, s.DOVIZ_FIAT AS DOV_FIAT,
       CASE WHEN s.DOVIZ_TIPI > 0 THEN ifnull(d.DOVIZ_KODU, '') ELSE 'TL' END AS DOVIZ_ACIKLAMA,
       s.ONCEKI_FIAT, s.FIYAT_DEGISIM_TARIHI,
       s.MUADILID, s.MUADILID AS MUADIL_GRUP,
       CASE WHEN s.MUADILID <> 0 THEN CAST(s.MUADILID AS TEXT) ELSE '' END AS MUADIL_KOD,
       CASE WHEN s.MUADILID = 0 THEN 0
            WHEN EXISTS (SELECT 1 FROM tb_stoksabit m JOIN TB_STOKBAKIYE mb ON mb.STOK_KODU = m.STOK_KODU
                         WHERE m.MUADILID = s.MUADILID AND m.MUADILID <> 0 AND m.STOK_ID <> s.STOK_ID
                           AND mb.DEPO1 + mb.DEPO2 + mb.DEPO3 + mb.DEPO4 > 0) THEN 1
            WHEN EXISTS (SELECT 1 FROM tb_stoksabit m
                         WHERE m.MUADILID = s.MUADILID AND m.MUADILID <> 0 AND m.STOK_ID <> s.STOK_ID) THEN 2
            ELSE 0 END AS MUADIL,
       s.ONCEKI_KOD, s.ASGARI_STOK, s.AZAMI_STOK, s.TEDARIK_DURUMU,
       CASE WHEN s.TEDARIKCI_STOK <> 0 THEN '1' ELSE '0' END AS TSTOKDURUM, s.TEDARIKCI_ACIKLAMA,
       s.ISKONTO_KISIT AS KISIT, s.UYARI, s.STOKPUAN, s.STOKPUANDEGER, s.RENK1, s.YENI, s.AKTIF,
       s.KAYIT_TARIHI,
       ifnull(b.DEPO1, 0) AS STOK_BAKIYE, ifnull(b.DEPO2, 0) AS STOK_BAKIYE1,
       ifnull(b.DEPO3, 0) AS STOK_BAKIYE2, ifnull(b.DEPO4, 0) AS STOK_BAKIYE3,
       ifnull(b.DEPO1 + b.DEPO2 + b.DEPO3 + b.DEPO4, 0) AS TOPLAM_BAKIYE,
       ifnull(b.GIRIS_MIK, 0) AS GIRISMIK, ifnull(b.CIKIS_MIK, 0) AS CIKISMIK,
       ifnull(b.YOLDAKI_MIK, 0) AS YOLDAKI_MIK, ifnull(b.MALKABUL_MIK, 0) AS MALKABUL_MIK,
       b.SON_GIRIS_TARIHI,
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
       CASE WHEN EXISTS (SELECT 1 FROM TBLEVRAK e WHERE e.KOD = s.STOK_KODU) THEN '1' ELSE '0' END AS IMG,
       CASE WHEN EXISTS (SELECT 1 FROM TBLSTOKBIL i WHERE i.STOK_KODU = s.STOK_KODU AND i.BILGI <> '')
            THEN 1 ELSE 0 END AS STOKNOT,
       CASE WHEN EXISTS (SELECT 1 FROM tb_tamamlayici_urundetay t WHERE t.stok_kodu = s.STOK_KODU)
            THEN 1 ELSE 0 END AS TAMAMLAYICI,
       ifnull(k.KAMPANYA_TIPI, 0) AS KAMPANYA, ifnull(k.KAMPANYA_KODU, '') AS KMP_ACIKLAMA,
       ifnull(kd.NET_FIAT, 0) AS KMP_NETFIAT, ifnull(kd.ISK_ORANI, 0) AS KMP_ORAN
FROM tb_stoksabit s
LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU
LEFT JOIN TB_DOVIZ d ON d.DOVIZ_ID = s.DOVIZ_TIPI
-- the running campaign, looked up per product (same rule as VW_AKTIFKAMPANYA)
LEFT JOIN TB_KAMPANYADETAY kd ON kd.STOK_KODU = s.STOK_KODU AND kd.KAMPANYA_ID = (
    SELECT max(kd2.KAMPANYA_ID) FROM TB_KAMPANYADETAY kd2
    JOIN TB_KAMPANYA k2 ON k2.KAMPANYA_ID = kd2.KAMPANYA_ID
    WHERE kd2.STOK_KODU = s.STOK_KODU AND k2.AKTIF = 1
      AND date('now','localtime') BETWEEN date(k2.BASLAMA_TARIHI) AND date(k2.BITIS_TARIHI))
LEFT JOIN TB_KAMPANYA k ON k.KAMPANYA_ID = kd.KAMPANYA_ID;

CREATE VIEW VW_MARKA AS
SELECT MARKA, ACIKLAMA FROM tb_marka;

-- Customer card without passwords and column switches.
CREATE VIEW VW_CARI AS
SELECT CARI_KOD, CARI_ISIM, ADRES1, ADRES2, IL, ILCE, TEL1, TEL2, CEPTEL, FAX, EMAIL,
       VERGI_DAIRESI, VERGI_NO, CARI_DURUMU, PASIF, AYNICARI, KOSUL_KODU, PLASIYER_KODU, KOD1,
       CARICARPAN, VADE_GUNU, RISK_LIMITI, IS_KARGOLIMIT, ONODEMELI, IADEYETKI,
       KULL2S, KULL3S, KULL4S, KULL6S, KULL8S, KULL8N
FROM tb_carisabit;

-- Customers with their account balance (debit minus credit of TBLCAHAR).
CREATE VIEW VW_CARIBAKIYE AS
SELECT c.CARI_KOD, c.CARI_ISIM, c.ADRES1, c.IL, c.ILCE, c.TEL1, c.PLASIYER_KODU, c.KOSUL_KODU,
       c.AYNICARI, c.CARI_DURUMU, c.PASIF, c.KOD1, c.VADE_GUNU, c.RISK_LIMITI,
       (SELECT round(total(h.BORC) - total(h.ALACAK), 2) FROM TBLCAHAR h WHERE h.CARI_KOD = c.CARI_KOD) AS BAKIYE,
       (SELECT round(total(h.BORC) - total(h.ALACAK), 2) FROM TBLCAHAR h WHERE h.CARI_KOD = c.CARI_KOD) AS BAKIYE_R
FROM tb_carisabit c;

-- Open baskets written by representatives, one row per customer and representative
-- (PLASIYER_KODU = the login code that wrote the lines). TUTAR at list prices.
CREATE VIEW vw_pls_aciksepet AS
SELECT sp.cari_kodu, ifnull(c.CARI_ISIM, '') AS cari_isim, ifnull(c.ILCE, '') AS ilce,
       ifnull(c.IL, '') AS il, sp.plasiyer_kodu AS PLASIYER_KODU, count(*) AS KALEMADET,
       round(total(sp.miktar * CASE WHEN s.DOVIZ_TIPI > 0 AND s.DOVIZ_FIAT > 0 AND d.DOVIZ_DEGER > 0
                                    THEN round(s.DOVIZ_FIAT * d.DOVIZ_DEGER, 2) ELSE s.SATIS_FIAT1 END), 2) AS TUTAR,
       max(sp.kayit_zamani) AS KAYITTARIH
FROM tb_sepet sp
LEFT JOIN tb_carisabit c ON c.CARI_KOD = sp.cari_kodu
LEFT JOIN tb_stoksabit s ON s.STOK_KODU = sp.stok_kodu
LEFT JOIN TB_DOVIZ d ON d.DOVIZ_ID = s.DOVIZ_TIPI
WHERE sp.plasiyermi = 'E'
GROUP BY sp.cari_kodu, sp.plasiyer_kodu;

-- Every open basket, one row per customer (PLASIYER_KODU = the customer's representative).
CREATE VIEW vw_musteri_aciksepet AS
SELECT sp.cari_kodu, ifnull(c.CARI_ISIM, '') AS cari_isim, ifnull(c.ILCE, '') AS ilce,
       ifnull(c.IL, '') AS il, ifnull(c.PLASIYER_KODU, '') AS PLASIYER_KODU,
       max(sp.kayit_zamani) AS KAYITTARIH, count(*) AS KALEMADET,
       round(total(sp.miktar * CASE WHEN s.DOVIZ_TIPI > 0 AND s.DOVIZ_FIAT > 0 AND d.DOVIZ_DEGER > 0
                                    THEN round(s.DOVIZ_FIAT * d.DOVIZ_DEGER, 2) ELSE s.SATIS_FIAT1 END), 2) AS TUTAR
FROM tb_sepet sp
LEFT JOIN tb_carisabit c ON c.CARI_KOD = sp.cari_kodu
LEFT JOIN tb_stoksabit s ON s.STOK_KODU = sp.stok_kodu
LEFT JOIN TB_DOVIZ d ON d.DOVIZ_ID = s.DOVIZ_TIPI
GROUP BY sp.cari_kodu;

-- Orders of the application still waiting for transfer.
CREATE VIEW VW_SIPARIS_TESLIM AS
SELECT o.siparis_no AS sipno, o.cari_kodu AS cari_kod, ifnull(c.CARI_ISIM, '') AS cari_isim,
       o.tarih AS Tarih, o.genel_toplam, o.plasiyer_kodu
FROM tb_siparis o LEFT JOIN tb_carisabit c ON c.CARI_KOD = o.cari_kodu
WHERE o.onaylanmis = 'H';

-- Customer orders of the ERP company.
CREATE VIEW VW_MUSTERI_SIPARIS AS
SELECT m.FATIRS_NO, m.CARI_KODU AS CARI_KOD, ifnull(c.CARI_ISIM, '') AS CARI_ISIM, m.TARIH,
       m.GENELTOPLAM, m.SUBE_KODU
FROM TBLSIPAMAS m LEFT JOIN tb_carisabit c ON c.CARI_KOD = m.CARI_KODU
WHERE m.FTIRSIP = '6' AND m.UPDATE_KODU <> 'Y';

CREATE VIEW vw_tamamlayici_grupstok AS
SELECT d.stok_kodu, d.tamamlayici_id, u.aciklama
FROM tb_tamamlayici_urundetay d JOIN tb_tamamlayici_urun u ON u.tamamlayici_id = d.tamamlayici_id;

-- ---------------------------------------------------------------- ERP-side views

-- Product master of the ERP company (the brand is its GRUP_KODU there).
CREATE VIEW TBLSTSABIT AS
SELECT s.STOK_KODU, s.STOK_ADI, s.URETICI_KODU, s.MARKA AS GRUP_KODU,
       s.KOD_1, s.KOD_2, s.KOD_3, s.KOD_4, s.KOD_5, s.OLCU_BR1, s.BR1_PAYDA AS PAY_1,
       s.BR2_PAYDA AS PAY_2, s.KDV_ORANI, s.SATIS_FIAT1, s.SATIS_FIAT2, s.ALIS_FIAT1, s.ALIS_FIAT2,
       s.DOVIZ_TIPI AS SAT_DOV_TIP, s.DOVIZ_FIAT AS DOV_SATIS_FIAT,
       s.ASGARI_STOK, s.AZAMI_STOK, 0 AS SUBE_KODU
FROM tb_stoksabit s;

CREATE VIEW TBLSTSABITEK AS
SELECT STOK_KODU, KULL1S, KULL2S, KULL3S, KULL4S, KULL5S, KULL6S, KULL7S, KULL8S
FROM tb_stoksabit;

CREATE VIEW TBLCASABIT AS
SELECT CARI_KOD, CARI_ISIM, ADRES1 AS CARI_ADRES, IL AS CARI_IL, ILCE AS CARI_ILCE, TEL1 AS CARI_TEL,
       EMAIL, PLASIYER_KODU, VERGI_DAIRESI, VERGI_NO AS VERGI_NUMARASI, KOSUL_KODU AS KOSULKODU,
       VADE_GUNU, KOD1 AS RAPOR_KODU1, RISK_LIMITI, 0 AS SUBE_KODU
FROM tb_carisabit;

CREATE VIEW TIV_VW_STOKBAKIYE AS
SELECT STOK_KODU, DEPO1, DEPO2, DEPO3, DEPO4, DEPO1 + DEPO2 + DEPO3 + DEPO4 AS BAKIYE
FROM TB_STOKBAKIYE;

CREATE VIEW TIV_VW_STOKSABIT AS
SELECT s.STOK_KODU, s.STOK_ADI, s.URETICI_KODU, s.MARKA, s.KULL1S AS RAF_KODU,
       ifnull(b.DEPO1, 0) AS STOK_BAKIYE
FROM tb_stoksabit s LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU;

-- The ERP's own names of the order-line and movement tables, as its closing
-- statements use them; updates of the listed columns reach the tables.
CREATE VIEW SIPATRA AS SELECT * FROM TBLSIPATRA;
CREATE TRIGGER tr_sipatra_upd INSTEAD OF UPDATE ON SIPATRA BEGIN
  UPDATE TBLSIPATRA SET STHAR_HTUR = NEW.STHAR_HTUR, YEDEK17 = NEW.YEDEK17,
         FIRMA_DOVTUT = NEW.FIRMA_DOVTUT, FIRMA_DOVMAL = NEW.FIRMA_DOVMAL, C_YEDEK6 = NEW.C_YEDEK6
  WHERE INCKEYNO = OLD.INCKEYNO;
END;
CREATE VIEW STHAR AS SELECT * FROM TBLSTHAR;
CREATE TRIGGER tr_sthar_upd INSTEAD OF UPDATE ON STHAR BEGIN
  UPDATE TBLSTHAR SET STHAR_SIP_TURU = NEW.STHAR_SIP_TURU, STHAR_HTUR = NEW.STHAR_HTUR,
         C_YEDEK6 = NEW.C_YEDEK6
  WHERE INCKEYNO = OLD.INCKEYNO;
END;
