-- ap_FiyatiDegisen(@CARIKOD text, @DAY int)
-- Products whose list price changed in the last DAY days (the day of the
-- change is FIYAT_DEGISIM_TARIHI, the price before it ONCEKI_FIAT = FIAT1),
-- latest change first. DAY must be above 0; CARIKOD must be a customer the
-- user may see.
SELECT raise_error('Gün sayısı sıfırdan büyük olmalıdır.')
 WHERE ifnull(:DAY, 0) <= 0;
SELECT raise_error('Bu müşterinin bilgilerini görme yetkiniz yok.')
 WHERE NOT EXISTS (SELECT 1 FROM vw_oturum_cari k WHERE k.CARI_KOD = :CARIKOD);
-- @ata
SELECT date('now', 'localtime', printf('-%d days', :DAY)) AS ESIK;
-- @sonuc
SELECT u.IMG, u.STOK_KODU AS stok_kodu, u.STOK_ADI AS stok_adi, u.URETICI_KODU, u.MUADIL AS muadil,
       u.MUADILID AS muadil_kod, u.STOK_DURUM AS stok_durum, u.MARKA AS marka, u.ARAC_MARKA AS arac_marka,
       u.ONCEKI_FIAT AS FIAT1, u.LISTE_FIAT, u.FIYAT_DEGISIM_TARIHI
  FROM tb_stoksabit s
  JOIN vw_katalog_urun u ON u.STOK_ID = s.STOK_ID
 WHERE s.FIYAT_DEGISIM_TARIHI IS NOT NULL AND s.FIYAT_DEGISIM_TARIHI >= :ESIK
   AND u.AKTIF = 1
 ORDER BY u.FIYAT_DEGISIM_TARIHI DESC, u.STOK_KODU;
