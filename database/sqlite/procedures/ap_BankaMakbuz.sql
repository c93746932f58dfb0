-- ap_BankaMakbuz(@KOD text)
-- The card payments (POS receipts) of one customer, oldest first, with what
-- the printed receipt needs. Only a customer the connection's user may see
-- (vw_oturum_cari); the card number is the masked one the payment site keeps.
-- @sonuc
SELECT p.ISLEMTARIHI, p.BANKAADI, p.TAKSITSAYISI, p.KARTUZERINDEKIISIM, p.ONAYKODU, p.ISLEMNO,
       p.KOMISYONLUTUTAR, p.CARI_KOD, ifnull(c.CARI_ISIM, '') AS CARI_ISIM, p.KARTNO, p.IPADRES, p.TUTAR
  FROM TB_SANALPOS p
  JOIN vw_oturum_cari k ON k.CARI_KOD = p.CARI_KOD
  LEFT JOIN tb_carisabit c ON c.CARI_KOD = p.CARI_KOD
 WHERE p.CARI_KOD = :KOD
 ORDER BY p.ISLEMTARIHI, p.ISLEMNO;
