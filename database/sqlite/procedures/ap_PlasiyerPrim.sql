-- ap_PlasiyerPrim(@PLASIYERKODU text, @BASLAMA date, @BITIS date)
-- The bonus of the representative (of every representative whose customers
-- the user may see when PLASIYERKODU is empty) between the two days (both
-- included), one row per account movement of his customers:
--   sales invoice ('B'):   TIPI 'Satis Prim',    TUTAR = BORC,   PRIM = TUTAR x sales rate / 100
--   returns invoice ('C'): TIPI 'Iade Prim',     TUTAR = -ALACAK, PRIM = TUTAR x sales rate / 100
--   collections ('D' cash, 'E' cheque, 'F' bond, 'G' transfer, 'H' card):
--                          TIPI 'Tahsilat Prim', TUTAR = ALACAK, PRIM = TUTAR x collection rate / 100
-- The representative is the customer's (tb_carisabit.PLASIYER_KODU); the
-- rates are his rows of TB_PRIMORAN, else the rows of '' (everyone), else 0.
-- PRIM is rounded to 2 decimals per row.
SELECT raise_error('Başlangıç tarihi bitiş tarihinden sonra olamaz.')
 WHERE date(:BASLAMA) > date(:BITIS);
-- @sonuc
SELECT t.TIPI, t.BELGE_NO, t.TARIH, t.VADE_TARIHI, t.CARI_KOD, t.CARI_ISIM, t.ACIKLAMA, t.TUTAR,
       round(t.TUTAR * coalesce((SELECT r.ORAN FROM TB_PRIMORAN r WHERE r.PLASIYER_KODU = t.PLASIYER_KODU AND r.TIPI = t.ORANTIPI),
                                (SELECT r.ORAN FROM TB_PRIMORAN r WHERE r.PLASIYER_KODU = '' AND r.TIPI = t.ORANTIPI), 0)
             / 100.0, 2) AS PRIM,
       t.HAREKET_TURU, t.PLASIYER_KODU
  FROM (SELECT CASE h.HAREKET_TURU WHEN 'B' THEN 'Satis Prim' WHEN 'C' THEN 'Iade Prim' ELSE 'Tahsilat Prim' END AS TIPI,
               CASE WHEN h.HAREKET_TURU IN ('B', 'C') THEN 'Satis Prim' ELSE 'Tahsilat Prim' END AS ORANTIPI,
               h.BELGE_NO, h.TARIH, h.VADE_TARIHI, h.CARI_KOD, c.CARI_ISIM, h.ACIKLAMA,
               CASE h.HAREKET_TURU WHEN 'B' THEN h.BORC WHEN 'C' THEN -h.ALACAK ELSE h.ALACAK END AS TUTAR,
               h.HAREKET_TURU, c.PLASIYER_KODU, h.INC_KEY_NUMBER
          FROM vw_oturum_cari k
          JOIN tb_carisabit c ON c.CARI_KOD = k.CARI_KOD
          JOIN TBLCAHAR h ON h.CARI_KOD = c.CARI_KOD
         WHERE (ifnull(:PLASIYERKODU, '') = '' OR c.PLASIYER_KODU = :PLASIYERKODU)
           AND h.TARIH >= date(:BASLAMA) AND h.TARIH < date(:BITIS, '+1 day')
           AND h.HAREKET_TURU IN ('B', 'C', 'D', 'E', 'F', 'G', 'H')) t
 ORDER BY t.TARIH, t.CARI_KOD, t.INC_KEY_NUMBER;
