-- ap_BUGUNGIREN(@CARIKOD text, @ILK date, @SON date)
-- Products that came in between the two days (both included): lines of
-- purchase invoices and purchase dispatch notes (kinds 2 and 4, 'G') of
-- suppliers (a customer's returns are not arrivals), one row
-- per product with the quantity that came in (STHAR_GCMIK), its list price,
-- stock state and equivalents flag. Passive products are left out. The span
-- may be at most 10 days; CARIKOD must be a customer the user may see.
SELECT raise_error('Başlangıç tarihi bitiş tarihinden sonra olamaz.')
 WHERE date(:ILK) > date(:SON);
SELECT raise_error('En Fazla 10 Gün aralık sorgulayabilirsiniz...')
 WHERE julianday(date(:SON)) - julianday(date(:ILK)) > 10;
SELECT raise_error('Bu müşterinin bilgilerini görme yetkiniz yok.')
 WHERE NOT EXISTS (SELECT 1 FROM vw_oturum_cari k WHERE k.CARI_KOD = :CARIKOD);
-- @sonuc
SELECT u.IMG, u.STOK_KODU AS stok_kodu, u.STOK_ADI AS stok_adi, u.URETICI_KODU AS uretici_kodu,
       g.MIKTAR AS STHAR_GCMIK, u.MUADIL AS muadil, u.MUADILID AS muadil_kod, u.STOK_DURUM AS stok_durum,
       u.MARKA AS marka, u.ARAC_MARKA AS arac_marka, u.LISTE_FIAT, g.SON_GIRIS
  FROM (SELECT h.STOK_KODU, sum(h.STHAR_GCMIK) AS MIKTAR, max(h.STHAR_TARIH) AS SON_GIRIS
          FROM TBLSTHAR h
         WHERE h.STHAR_TARIH >= date(:ILK) AND h.STHAR_TARIH < date(:SON, '+1 day')
           AND h.STHAR_GCKOD = 'G' AND h.STHAR_FTIRSIP IN ('2', '4')
           AND NOT EXISTS (SELECT 1 FROM tb_carisabit c WHERE c.CARI_KOD = h.STHAR_ACIKLAMA)
         GROUP BY h.STOK_KODU) g
  JOIN vw_katalog_urun u ON u.STOK_KODU = g.STOK_KODU
 WHERE u.AKTIF = 1
 ORDER BY g.SON_GIRIS DESC, u.STOK_KODU;
