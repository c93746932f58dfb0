-- ap_HareketsizStok(@CARIKOD text, @DAY int)
-- Products in stock (any warehouse) that went out on no sales invoice or
-- dispatch note (kinds 1 and 3, 'C') in the last DAY days, the 1000 that tie
-- up the most money first (balance x list price). The last outgoing day is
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
       u.MUADILID AS muadil_kod, u.STOK_DURUM AS stok_durum,
       u.STOK_BAKIYE + u.STOK_BAKIYE1 + u.STOK_BAKIYE2 + u.STOK_BAKIYE3 AS stok_bakiye,
       u.MARKA AS marka, u.ARAC_MARKA AS arac_marka, u.LISTE_FIAT, b.SON_CIKIS_TARIHI
  FROM TB_STOKBAKIYE b
  JOIN vw_katalog_urun u ON u.STOK_KODU = b.STOK_KODU
 WHERE b.DEPO1 + b.DEPO2 + b.DEPO3 + b.DEPO4 > 0
   AND (b.SON_CIKIS_TARIHI IS NULL OR b.SON_CIKIS_TARIHI < :ESIK)
   AND u.AKTIF = 1
 ORDER BY (b.DEPO1 + b.DEPO2 + b.DEPO3 + b.DEPO4) * u.LISTE_FIAT DESC, u.STOK_KODU
 LIMIT 1000;
