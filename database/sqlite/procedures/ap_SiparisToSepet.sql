-- ap_SiparisToSepet(@SIPNO int, @PLASIYERMI text, @PLASIYERKODU text, @TERMINALNO int,
--                   @KAYITID text)
-- Puts the lines of an order back into its customer's basket, stamped with
-- the user's identity (role, representative code, terminal, kayit_id), marked
-- for ordering. A product the basket already holds gets the quantity added
-- onto one row (the oldest, when it holds two); products no longer in the
-- list are left out. The connection's user must be allowed to see the
-- order's customer.
SELECT raise_error('Sipariş bulunamadı: ' || ifnull(:SIPNO, ''))
 WHERE NOT EXISTS (SELECT 1 FROM tb_siparis WHERE siparis_no = :SIPNO);
SELECT raise_error('Bu müşterinin siparişlerini görme yetkiniz yok.')
 WHERE NOT EXISTS (SELECT 1 FROM tb_siparis o JOIN vw_oturum_cari k ON k.CARI_KOD = o.cari_kodu
                    WHERE o.siparis_no = :SIPNO);
CREATE TEMP TABLE IF NOT EXISTS sepete_donen (stok_kodu TEXT PRIMARY KEY, cari_kodu TEXT, miktar REAL, sp_not TEXT);
DELETE FROM temp.sepete_donen;
INSERT INTO temp.sepete_donen (stok_kodu, cari_kodu, miktar, sp_not)
SELECT d.stok_kodu, o.cari_kodu, sum(d.miktar), max(d.sp_not)
  FROM tb_siparisdetay d
  JOIN tb_siparis o ON o.siparis_no = d.siparis_no
 WHERE d.siparis_no = :SIPNO AND d.miktar > 0
   AND EXISTS (SELECT 1 FROM tb_stoksabit s WHERE s.STOK_KODU = d.stok_kodu)
 GROUP BY d.stok_kodu, o.cari_kodu;
-- One basket row per product takes the quantity (the watch list may have
-- left two rows of a product): the oldest.
UPDATE tb_sepet
   SET miktar = miktar + (SELECT r.miktar FROM temp.sepete_donen r WHERE r.stok_kodu = tb_sepet.stok_kodu),
       sp_onay = 1
 WHERE inckeyno IN (SELECT min(b.inckeyno) FROM tb_sepet b
                     WHERE b.cari_kodu = (SELECT cari_kodu FROM tb_siparis WHERE siparis_no = :SIPNO)
                       AND b.stok_kodu IN (SELECT stok_kodu FROM temp.sepete_donen)
                     GROUP BY b.stok_kodu);
INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk,
                      kayit_id, sp_not, OZELFIYAT, sp_onay)
SELECT r.cari_kodu, r.stok_kodu, r.miktar, CASE WHEN :PLASIYERMI = 'E' THEN 'E' ELSE 'H' END,
       ifnull(:PLASIYERKODU, ''), ifnull(:TERMINALNO, 0), 0, ifnull(:KAYITID, ''), ifnull(r.sp_not, ''), 0, 1
  FROM temp.sepete_donen r
 WHERE NOT EXISTS (SELECT 1 FROM tb_sepet b WHERE b.cari_kodu = r.cari_kodu AND b.stok_kodu = r.stok_kodu);
DELETE FROM temp.sepete_donen;
