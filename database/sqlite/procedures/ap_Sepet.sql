-- ap_Sepet(@CARIKOD text, @PLASIYERMI text, @PLASIYERKODU text, @TERMINALNO int,
--          @TUMU bool, OUT @BRUTTUTAR real, OUT @SATIRISK real, OUT @TOPLAMISK real,
--          OUT @KDV real)
-- The basket of the scope with its prices (vw_katalog_sepet), in the order
-- the lines were added, and the totals of its marked lines (sp_onay = 1), by
-- the rule of the order header (m quantity, b base price, F general and P
-- line discount factors, k VAT rate):
--   BRUTTUTAR  sum of m x b;
--   TOPLAMISK  every discount, sum of m x b x (1 - F x P);
--   SATIRISK   the line discounts within it, sum of m x b x (1 - P);
--   KDV        sum of m x b x F x P x k / 100.
-- The sums are taken unrounded and each total is rounded once to 2 decimals
-- (halves away from zero), so the basket shows the totals its order will
-- carry; a line's NETTOPLAM is rounded on its own and their sum may differ
-- from the total by a cent.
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
       round(ifnull(sum(TUTAR_ISK), 0), 2) AS TOPLAMISK,
       round(ifnull(sum(SATIR_KDV), 0), 2) AS KDV
  FROM temp.sepet_liste
 WHERE sp_onay = 1;
-- @sonuc
SELECT * FROM temp.sepet_liste ORDER BY kayit_zamani, INCKEYNO;
DELETE FROM temp.sepet_liste;
