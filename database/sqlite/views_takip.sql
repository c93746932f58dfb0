-- ---------------------------------------------------------------- order tracking

-- Which customers a user may see and work for. KULLANICI is the user's
-- kayit_id (the customer code of a customer user, the login code of a
-- representative), PLASIYERMI his role: a customer sees himself; a
-- representative the customers of his representative code, every customer
-- when his card has none (sales support).
CREATE VIEW vw_kullanici_kapsam AS
SELECT c.CARI_KOD AS KULLANICI, 'H' AS PLASIYERMI, c.CARI_KOD
  FROM tb_carisabit c
UNION ALL
SELECT p.plasiyer_giris_kodu AS KULLANICI, 'E' AS PLASIYERMI, c.CARI_KOD
  FROM tb_plasiyer p
  JOIN tb_carisabit c ON ifnull(p.PLASIYER_KODU, '') = '' OR c.PLASIYER_KODU = p.PLASIYER_KODU
 WHERE ifnull(p.PASIF, 0) = 0;

-- Open lines of the ERP customer orders: still to deliver, not closed, and
-- not cancelled by a balance decision that waits for closing.
CREATE VIEW vw_acik_siparis_satir AS
SELECT t.INCKEYNO, t.FISNO, t.STOK_KODU, m.CARI_KODU, m.TARIH, t.STHAR_TARIH, t.SUBE_KODU,
       t.STHAR_GCMIK, t.FIRMA_DOVTUT AS TESLIMMIK, t.STHAR_GCMIK - t.FIRMA_DOVTUT AS KALANMIK,
       t.STHAR_NF, t.PLASIYER_KODU
  FROM TBLSIPATRA t
  JOIN TBLSIPAMAS m ON m.FATIRS_NO = t.FISNO AND m.FTIRSIP = t.STHAR_FTIRSIP
                   AND m.CARI_KODU = t.STHAR_ACIKLAMA
 WHERE t.STHAR_FTIRSIP = '6' AND t.STHAR_GCKOD = 'C' AND t.STHAR_HTUR = 'H'
   AND t.STHAR_GCMIK > t.FIRMA_DOVTUT
   AND ifnull(t.C_YEDEK6, '') <> 'P' AND ifnull(m.UPDATE_KODU, '') <> 'Y'
   AND NOT EXISTS (SELECT 1 FROM tb_siparisbakiyeislem i
                    WHERE i.cari_kod = m.CARI_KODU AND i.stok_kodu = t.STOK_KODU
                      AND i.siparis_no = t.FISNO AND i.islem = 'IPTAL' AND i.durum = 'A');
