-- ap_CekSenet_BuGun(@CARIKOD text)
-- The customer's pending cheques and bonds (DURUM 'B') that fall due today,
-- in the columns of ap_CekSenet. Only for a customer the connection's user
-- may see.
SELECT raise_error('Bu carinin bilgilerini görme yetkiniz bulunmamaktadır: ' || ifnull(:CARIKOD, ''))
 WHERE NOT EXISTS (SELECT 1 FROM vw_oturum_cari WHERE CARI_KOD = :CARIKOD);
-- @sonuc
SELECT EVRAK_TIPI, EVRAKNO, VADETARIH, ASIL_BORCLU, TUTAR, EVRAK_BILGI, CIRO_TARIH, CIRO_ISIM, SERINO
  FROM TBLCEKSEN
 WHERE CARI_KOD = :CARIKOD AND DURUM = 'B' AND date(VADETARIH) = date('now', 'localtime')
 ORDER BY VADETARIH, INCKEYNO;
