-- ap_KritikStok()
-- Products whose main-warehouse balance (DEPO1) is at or below their minimum
-- (ASGARI_STOK > 0), at most 1000: those with the highest minimum (the
-- products the dealer means to keep most of) first, then by product code,
-- read along ix_stoksabit_kritik; EKSIK is the shortage (minimum - balance). This
-- year's in and out quantities, minimum and maximum, and what is open on
-- customer orders (STOK_MUSSIPMIK) and supplier orders (stok_satsipmik).
-- Passive products are left out.
-- @sonuc
-- The order quantities are read for the chosen products only.
SELECT k.*,
       (SELECT total(a.KALANMIK) FROM vw_acik_siparis_satiri a WHERE a.STOK_KODU = k.stok_kodu) AS STOK_MUSSIPMIK,
       (SELECT total(t.STHAR_GCMIK - t.FIRMA_DOVTUT) FROM TBLSIPATRA t
         WHERE t.STOK_KODU = k.stok_kodu AND t.STHAR_GCKOD = 'G' AND t.STHAR_HTUR = 'H'
           AND t.STHAR_GCMIK > t.FIRMA_DOVTUT) AS stok_satsipmik
  FROM (SELECT s.STOK_KODU AS stok_kodu, s.STOK_ADI AS stok_adi, s.URETICI_KODU, s.MARKA AS marka, s.KOD_2, s.KOD_3,
               b.GIRIS_MIK, b.CIKIS_MIK, b.DEPO1 AS STOK_BAKIYE, s.ASGARI_STOK AS asgari_stok, s.AZAMI_STOK,
               s.SATIS_FIAT1, s.SATIS_FIAT2, s.ALIS_FIAT1, s.ALIS_FIAT2, s.ASGARI_STOK - b.DEPO1 AS EKSIK
          FROM tb_stoksabit s
          JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU
         WHERE s.ASGARI_STOK > 0 AND b.DEPO1 <= s.ASGARI_STOK AND s.AKTIF = 1
         ORDER BY s.ASGARI_STOK DESC, s.STOK_KODU
         LIMIT 1000) k
 ORDER BY k.asgari_stok DESC, k.stok_kodu;
