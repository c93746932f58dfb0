-- ap_ZiyaretListesi(@PLSKODU text, @BAS date, @BIT date)
-- The visits between two days (both included) to the customers of a
-- representative (all of them when the code is empty or null), within the
-- connection's scope (vw_oturum_cari). TAHSILAT is the sum of the
-- collections recorded for that customer on the visit's day.
-- @sonuc
SELECT ifnull(nullif(z.PLASIYER_KODU, ''), c.PLASIYER_KODU) AS PLASIYER_KODU, z.tarih AS TARIH,
       z.cari_kod AS CARI_KOD, c.CARI_ISIM, ifnull(c.IL, '') AS IL, ifnull(c.ILCE, '') AS ILCE,
       round((SELECT total(t.TL_MIKTAR) FROM TB_TAHSILATLISTESI t
               WHERE t.TL_CARIKOD = z.cari_kod AND date(t.TL_TARIH) = date(z.tarih)), 2) AS TAHSILAT
  FROM TB_ZIYARET z
  JOIN tb_carisabit c ON c.CARI_KOD = z.cari_kod
  JOIN vw_oturum_cari o ON o.CARI_KOD = z.cari_kod
 WHERE date(z.tarih) BETWEEN date(:BAS) AND date(:BIT)
   AND (ifnull(:PLSKODU, '') = '' OR c.PLASIYER_KODU = :PLSKODU)
 ORDER BY z.tarih, z.cari_kod;
