-- ap_HareketsizStok(@CARIKOD text, @DAY int)
-- Products in stock (any warehouse) that went out on no sales invoice or
-- dispatch note (kinds 1 and 3, 'C') in the last DAY days, the 1000 with the
-- largest balance (all warehouses) first. The last outgoing day is
-- the balance row's SON_CIKIS_TARIHI, which the ERP keeps with each outgoing
-- movement. DAY must be above 0; CARIKOD must be a customer the user may see.
SELECT raise_error('Gün sayısı sıfırdan büyük olmalıdır.')
 WHERE ifnull(:DAY, 0) <= 0;
SELECT raise_error('Bu müşterinin bilgilerini görme yetkiniz yok.')
 WHERE NOT EXISTS (SELECT 1 FROM vw_oturum_cari k WHERE k.CARI_KOD = :CARIKOD);
-- @ata
SELECT date('now', 'localtime', printf('-%d days', :DAY)) AS ESIK;
-- @sonuc
SELECT u.IMG, u.STOK_KODU AS stok_kodu, u.STOK_ADI AS stok_adi, u.URETICI_KODU, u.MUADIL AS muadil,
       u.MUADILID AS muadil_kod, u.STOK_DURUM AS stok_durum, h.TOPLAM AS stok_bakiye,
       u.MARKA AS marka, u.ARAC_MARKA AS arac_marka, u.LISTE_FIAT, h.SON_CIKIS_TARIHI
  -- the rows are chosen along ix_stokbakiye_toplam first; the pricing view is read for them only
  FROM (SELECT b.STOK_KODU, b.DEPO1 + b.DEPO2 + b.DEPO3 + b.DEPO4 AS TOPLAM, b.SON_CIKIS_TARIHI
          FROM TB_STOKBAKIYE b
          JOIN tb_stoksabit s ON s.STOK_KODU = b.STOK_KODU AND s.AKTIF = 1
         WHERE b.DEPO1 + b.DEPO2 + b.DEPO3 + b.DEPO4 > 0
           AND (b.SON_CIKIS_TARIHI IS NULL OR b.SON_CIKIS_TARIHI < :ESIK)
         ORDER BY b.DEPO1 + b.DEPO2 + b.DEPO3 + b.DEPO4 DESC, b.STOK_KODU
         LIMIT 1000) h
  JOIN vw_katalog_urun u ON u.STOK_KODU = h.STOK_KODU
 ORDER BY h.TOPLAM DESC, h.STOK_KODU;
