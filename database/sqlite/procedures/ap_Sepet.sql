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
-- The list is read in its order through an index instead of a sort of every column.
CREATE INDEX IF NOT EXISTS temp.ix_sepet_liste_sira ON sepet_liste (kayit_zamani, INCKEYNO);
DELETE FROM temp.sepet_liste;
INSERT INTO temp.sepet_liste
SELECT * FROM vw_katalog_sepet
 WHERE cari_kodu = :CARIKOD
   AND (ifnull(:TUMU, 0) <> 0
        OR ((plasiyermi = 'E') = (ifnull(:PLASIYERMI, '') = 'E')
            AND plasiyer_kodu = ifnull(:PLASIYERKODU, '')
            AND terminal_no = ifnull(:TERMINALNO, 0)));
-- Lines whose product no longer exists stay visible, without prices.
INSERT INTO temp.sepet_liste (INCKEYNO, cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no,
                              cep_isk, kayit_id, sp_not, OZELFIYAT, sp_onay, kayit_zamani, STOK_ADI, IMG,
                              sepet_kayit, muadil, stok_durum, stok_durum1, stok_durum2, stok_durum3,
                              TSTOKDURUM, Liste_fiat, NETMALIYET, KDVNETMALIYET, NETTOPLAM, KDVLINETTOPLAM,
                              BRUT, SATIR_ISK, TUTAR_ISK, SATIR_KDV, KAMPANYA)
SELECT sp.inckeyno, sp.cari_kodu, sp.stok_kodu, sp.miktar, sp.plasiyermi, sp.plasiyer_kodu, sp.terminal_no,
       sp.cep_isk, sp.kayit_id, sp.sp_not, sp.OZELFIYAT, sp.sp_onay, sp.kayit_zamani, '', '0',
       sp.kayit_id, 0, '5YOK', '5YOK', '5YOK', '5YOK', '0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  FROM tb_sepet sp
 WHERE sp.cari_kodu = :CARIKOD
   AND NOT EXISTS (SELECT 1 FROM tb_stoksabit s WHERE s.STOK_KODU = sp.stok_kodu)
   AND (ifnull(:TUMU, 0) <> 0
        OR ((sp.plasiyermi = 'E') = (ifnull(:PLASIYERMI, '') = 'E')
            AND sp.plasiyer_kodu = ifnull(:PLASIYERKODU, '')
            AND sp.terminal_no = ifnull(:TERMINALNO, 0)));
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
