-- ap_CokSatan(@CARIKOD text)
-- The dealer's 100 best-selling products of the last 90 days: quantity on
-- sales invoices (kind 1, 'C') less the quantity returned on returns
-- invoices (kind 2 lines that name a customer), over every customer; ties
-- by product code. Passive products are left out. CARIKOD must be a customer
-- the user may see.
SELECT raise_error('Bu müşterinin bilgilerini görme yetkiniz yok.')
 WHERE NOT EXISTS (SELECT 1 FROM vw_oturum_cari k WHERE k.CARI_KOD = :CARIKOD);
-- @sonuc
SELECT u.IMG, u.STOK_KODU AS stok_kodu, u.STOK_ADI AS stok_adi, u.URETICI_KODU, u.MUADIL AS muadil,
       u.MUADILID AS muadil_kod, u.STOK_DURUM AS stok_durum, u.MARKA AS marka, u.ARAC_MARKA AS arac_marka,
       u.LISTE_FIAT, t.MIKTAR AS SATIS_MIKTARI
  -- the hundred are chosen first; the pricing view is read for them only
  FROM (SELECT h.STOK_KODU,
               sum(CASE WHEN h.STHAR_GCKOD = 'C' THEN h.STHAR_GCMIK ELSE -h.STHAR_GCMIK END) AS MIKTAR
          FROM TBLSTHAR h
          JOIN tb_stoksabit s ON s.STOK_KODU = h.STOK_KODU AND s.AKTIF = 1
         WHERE h.STHAR_TARIH >= date('now', 'localtime', '-90 days')
           AND ((h.STHAR_GCKOD = 'C' AND h.STHAR_FTIRSIP = '1')
                OR (h.STHAR_GCKOD = 'G' AND h.STHAR_FTIRSIP = '2'
                    AND EXISTS (SELECT 1 FROM tb_carisabit c WHERE c.CARI_KOD = h.STHAR_ACIKLAMA)))
         GROUP BY h.STOK_KODU
        HAVING MIKTAR > 0
         ORDER BY MIKTAR DESC, h.STOK_KODU
         LIMIT 100) t
  JOIN vw_katalog_urun u ON u.STOK_KODU = t.STOK_KODU
 ORDER BY t.MIKTAR DESC, u.STOK_KODU;
