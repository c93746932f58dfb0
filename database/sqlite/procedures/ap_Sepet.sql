-- ap_Sepet(@CARIKOD text, @PLASIYERMI text, @PLASIYERKODU text, @TERMINALNO int,
--          @TUMU bool, OUT @BRUTTUTAR real, OUT @SATIRISK real, OUT @TOPLAMISK real,
--          OUT @KDV real)
-- The basket of the scope with its prices (vw_katalog_sepet), in the order
-- the lines were added, and the totals of its marked lines (sp_onay = 1):
--   BRUTTUTAR  sum of quantity x list price;
--   TOPLAMISK  every discount: BRUTTUTAR - sum of the line net totals;
--   SATIRISK   the line discounts within TOPLAMISK (not the general ones);
--   KDV        sum of the line VAT amounts.
-- Line amounts are rounded to 2 decimals before they are summed (rules in
-- vw_katalog_sepet), so the totals equal the sums of the lines shown.
-- Scope: TUMU true, every line of the customer; false, the lines whose
-- identity stamp (role, representative code, terminal) is the current user's.
CREATE TEMP TABLE IF NOT EXISTS sepet_liste AS SELECT * FROM vw_katalog_sepet WHERE 0;
DELETE FROM temp.sepet_liste;
INSERT INTO temp.sepet_liste
SELECT * FROM vw_katalog_sepet
 WHERE cari_kodu = :CARIKOD
   AND (ifnull(:TUMU, 0) <> 0
        OR ((plasiyermi = 'E') = (ifnull(:PLASIYERMI, '') = 'E')
            AND plasiyer_kodu = ifnull(:PLASIYERKODU, '')
            AND terminal_no = ifnull(:TERMINALNO, 0)));
-- @ata
SELECT round(ifnull(sum(BRUT), 0), 2) AS BRUTTUTAR,
       round(ifnull(sum(SATIR_ISK), 0), 2) AS SATIRISK,
       round(ifnull(sum(BRUT), 0) - ifnull(sum(NETTOPLAM), 0), 2) AS TOPLAMISK,
       round(ifnull(sum(SATIR_KDV), 0), 2) AS KDV
  FROM temp.sepet_liste
 WHERE sp_onay = 1;
-- @sonuc
SELECT * FROM temp.sepet_liste ORDER BY kayit_zamani, INCKEYNO;
DELETE FROM temp.sepet_liste;
