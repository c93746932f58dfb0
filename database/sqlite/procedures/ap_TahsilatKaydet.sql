-- ap_TahsilatKaydet(@CARIKOD text, @TARIH date, @TAHSILATSEKLI text, @VADE date, @MIKTAR real,
--                   @NOT text, @KAYDEDEN text, OUT @TLINCKEYNO int)
-- Records one collection of a customer. The kind is one of the fixed list
-- (or none); the amount is not 0 (a negative amount corrects an earlier
-- one). Only for a customer the connection's user may see.
SELECT raise_error('Bu cari için tahsilat kaydetme yetkiniz bulunmamaktadır: ' || ifnull(:CARIKOD, ''))
 WHERE NOT EXISTS (SELECT 1 FROM vw_oturum_cari WHERE CARI_KOD = :CARIKOD);
SELECT raise_error('Tahsilat şekli geçersiz: ' || :TAHSILATSEKLI)
 WHERE ifnull(:TAHSILATSEKLI, '') NOT IN ('', 'Nakit', 'Çek', 'Senet', 'Havale', 'K.Kartı', 'Taksitli K.Kartı', 'Virman');
SELECT raise_error('Tahsilat tutarı geçersiz.') WHERE ifnull(:MIKTAR, 0) = 0;
SELECT raise_error('Tahsilat tarihi geçersiz.') WHERE date(:TARIH) IS NULL;
INSERT INTO TB_TAHSILATLISTESI (TL_CARIKOD, TL_TARIH, TL_TAHSILATSEKLI, TL_VADE, TL_MIKTAR, TL_NOT, TL_KAYDEDEN)
VALUES (:CARIKOD, date(:TARIH) || ' 00:00:00', ifnull(:TAHSILATSEKLI, ''),
        ifnull(date(:VADE), date(:TARIH)) || ' 00:00:00', round(:MIKTAR, 2), ifnull(:NOT, ''), ifnull(:KAYDEDEN, ''));
-- @ata
SELECT last_insert_rowid() AS TLINCKEYNO;
