-- ap_BolgeYaslandirmaListesi(@PLASIYERKODU text)
-- The ageing of every customer of a representative (all of them when the
-- code is empty or null), by region, within the connection's scope
-- (vw_oturum_cari); customers whose balance is 0 are left out. BAKIYE is the
-- balance (debit - credit), VADE the amount-weighted average days overdue of
-- the open debt, KILIT the account lock ('' / 'B' / 'C'). The buckets hold
-- the open amounts of vw_yaslandirma_acik by their days overdue GUN:
-- S1 -60..0 (due within 60 days or today), S2 1..15, S3 16..30, S4 31..45,
-- S5 46..90, S6 91..360; older or later amounts are in BAKIYE only.
-- The open amounts are taken once (MATERIALIZED), then summed per bucket.
-- @sonuc
WITH y AS MATERIALIZED (SELECT CARI_KOD, ACIK, GUN FROM vw_yaslandirma_acik WHERE ACIK > 0),
     k AS (SELECT CARI_KOD,
                  round(total(ACIK * GUN) / nullif(total(ACIK), 0)) AS VADE,
                  round(total(CASE WHEN GUN BETWEEN -60 AND 0 THEN ACIK END), 2) AS S1,
                  round(total(CASE WHEN GUN BETWEEN 1 AND 15 THEN ACIK END), 2) AS S2,
                  round(total(CASE WHEN GUN BETWEEN 16 AND 30 THEN ACIK END), 2) AS S3,
                  round(total(CASE WHEN GUN BETWEEN 31 AND 45 THEN ACIK END), 2) AS S4,
                  round(total(CASE WHEN GUN BETWEEN 46 AND 90 THEN ACIK END), 2) AS S5,
                  round(total(CASE WHEN GUN BETWEEN 91 AND 360 THEN ACIK END), 2) AS S6
             FROM y GROUP BY CARI_KOD)
SELECT ifnull(b.KOD_ACIKLAMA, c.KOD1) AS KOD_ACIKLAMA, c.PLASIYER_KODU, ifnull(c.IL, '') AS IL,
       ifnull(c.ILCE, '') AS ILCE, c.CARI_KOD, c.CARI_ISIM, c.KOSUL_KODU,
       ifnull(k.VADE, 0) AS VADE, h.BAKIYE, c.CARI_DURUMU AS KILIT,
       ifnull(k.S1, 0) AS S1, ifnull(k.S2, 0) AS S2, ifnull(k.S3, 0) AS S3,
       ifnull(k.S4, 0) AS S4, ifnull(k.S5, 0) AS S5, ifnull(k.S6, 0) AS S6
  FROM tb_carisabit c
  JOIN vw_oturum_cari o ON o.CARI_KOD = c.CARI_KOD
  JOIN (SELECT CARI_KOD, round(total(BORC) - total(ALACAK), 2) AS BAKIYE FROM TBLCAHAR GROUP BY CARI_KOD) h
    ON h.CARI_KOD = c.CARI_KOD
  LEFT JOIN TB_BOLGE b ON b.KOD = c.KOD1
  LEFT JOIN k ON k.CARI_KOD = c.CARI_KOD
 WHERE (ifnull(:PLASIYERKODU, '') = '' OR c.PLASIYER_KODU = :PLASIYERKODU)
   AND h.BAKIYE <> 0
 ORDER BY KOD_ACIKLAMA, c.PLASIYER_KODU, c.CARI_KOD;
