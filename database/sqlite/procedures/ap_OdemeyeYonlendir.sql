-- ap_OdemeyeYonlendir(@CARIKOD text, @TUTAR real, @NAKLIYE bool, @PLASIYERMI bool)
-- Whether an order of this amount must be paid through the virtual POS
-- before it is placed, and the amount to pay. A prepayment customer
-- (ONODEMELI) ordering himself pays first while the virtual POS is in use;
-- a representative's order is not redirected (he collects on his visit).
-- The amount is the order's general total plus the freight charge of the
-- settings when freight is to be charged. No row for a customer the
-- connection's user may not see.
SELECT CASE WHEN ifnull(c.ONODEMELI, 0) <> 0 AND ifnull(a.SANALPOS_ISACTIVE, 0) <> 0
                 AND ifnull(:PLASIYERMI, 0) = 0 AND ifnull(:TUTAR, 0) > 0
            THEN 1 ELSE 0 END AS ODEME,
       round(ifnull(:TUTAR, 0) + CASE WHEN ifnull(:NAKLIYE, 0) <> 0 THEN ifnull(a.NAKLIYE_TUTAR, 0) ELSE 0 END, 2)
         AS TUTAR
  FROM tb_carisabit c
  JOIN vw_oturum_cari k ON k.CARI_KOD = c.CARI_KOD
  LEFT JOIN tb_ayarlar a ON a.ID = (SELECT min(ID) FROM tb_ayarlar)
 WHERE c.CARI_KOD = :CARIKOD;
