-- ap_ZiyaretKaydet(@CARIKOD text, @TARIH date, @GIRISTARIH text, @CIKISTARIH text, @NOTLAR text,
--                  @PLASIYERKODU text, @ZORUNLU bool, OUT @KAYDEDILDI int)
-- Saves the visit of a customer on a day: a new row, or the departure time
-- and the notes of the existing one (its arrival stays). Without ZORUNLU the
-- row is written only when collections of that customer and day exist; the
-- check and the write are one statement, so two programs saving the same
-- visit leave one row. KAYDEDILDI is 1 when the row was written. A departure
-- before the arrival is refused. Only for a customer the connection's user
-- may see. PLASIYER_KODU is the given representative, else the customer's.
SELECT raise_error('Bu cari için ziyaret kaydetme yetkiniz bulunmamaktadır: ' || ifnull(:CARIKOD, ''))
 WHERE NOT EXISTS (SELECT 1 FROM vw_oturum_cari WHERE CARI_KOD = :CARIKOD);
SELECT raise_error('Ziyaret tarihi geçersiz.') WHERE date(:TARIH) IS NULL;
SELECT raise_error('Çıkış tarihi giriş tarihinden önce olamaz.')
 WHERE datetime(:CIKISTARIH) < datetime(ifnull((SELECT giristarih FROM TB_ZIYARET
                                                 WHERE cari_kod = :CARIKOD AND tarih = date(:TARIH) || ' 00:00:00'),
                                                :GIRISTARIH));
INSERT INTO TB_ZIYARET (cari_kod, tarih, giristarih, cikistarih, notlar, PLASIYER_KODU)
SELECT :CARIKOD, date(:TARIH) || ' 00:00:00', datetime(:GIRISTARIH), datetime(:CIKISTARIH), ifnull(:NOTLAR, ''),
       ifnull(nullif(:PLASIYERKODU, ''), c.PLASIYER_KODU)
  FROM tb_carisabit c
 WHERE c.CARI_KOD = :CARIKOD
   AND (ifnull(:ZORUNLU, 0) <> 0
        OR EXISTS (SELECT 1 FROM TB_TAHSILATLISTESI t
                    WHERE t.TL_CARIKOD = :CARIKOD AND date(t.TL_TARIH) = date(:TARIH)))
ON CONFLICT (cari_kod, tarih) DO UPDATE SET cikistarih = excluded.cikistarih, notlar = excluded.notlar;
-- @ata
SELECT changes() AS KAYDEDILDI;
