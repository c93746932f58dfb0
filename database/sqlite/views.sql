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

-- The product list without customer prices: master columns and the
-- product-level values of the pricing views (vw_katalog_urun: TL list price,
-- balances and the stock-status code of each warehouse, picture/note/
-- equivalent/complement flags, running campaign), computed there once.
CREATE VIEW VW_LISTE AS
SELECT u.STOK_ID, u.STOK_KODU, u.STOK_ADI, u.URETICI_KODU, u.MARKA, u.GRUP_KODU,
       u.KOD_1, u.KOD_2, u.KOD_3, u.KOD_4, u.KOD_5,
       u.KULL1S, u.KULL2S, u.KULL3S, u.KULL4S, u.KULL5S, u.KULL6S, u.KULL7S, u.KULL8S,
       u.KULL1S AS RAF_KODU, u.ACIKLAMA1, u.ACIKLAMA2, u.ARAC_MARKA,
       u.OLCU_BR1, u.BR1_PAYDA, u.BR2_PAYDA, u.KDV_ORANI,
       u.LISTE_FIAT,
       u.SATIS_FIAT1, u.SATIS_FIAT2, u.ALIS_FIAT1, u.ALIS_FIAT2,
       u.DOVIZ_TIPI, u.DOV_FIAT, u.DOVIZ_ACIKLAMA,
       u.ONCEKI_FIAT, u.FIYAT_DEGISIM_TARIHI,
       u.MUADILID, u.MUADILID AS MUADIL_GRUP,
       CASE WHEN u.MUADILID <> 0 THEN CAST(u.MUADILID AS TEXT) ELSE '' END AS MUADIL_KOD,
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
FROM vw_katalog_urun u;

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
