-- ap_TakipListesiEkle(@CARIKOD text, @STOKKODU text, @MIKTAR real)
-- Puts a product on the customer's watch list. The look-up and the insert
-- are one step under the write lock, so two users never make two entries of
-- one product. Answers SONUC: 1 written, 0 the customer already watches the
-- product, 2 the quantity is not above 0 (nothing written in both). Refused:
-- a customer outside the user's scope, an unknown product.
SELECT raise_error('Bu carinin takip listesi için yetkiniz yok: ' || ifnull(:CARIKOD, ''))
 WHERE NOT EXISTS (SELECT 1 FROM vw_oturum_cari k WHERE k.CARI_KOD = :CARIKOD);
SELECT raise_error('Stok bulunamadı: ' || ifnull(:STOKKODU, ''))
 WHERE NOT EXISTS (SELECT 1 FROM tb_stoksabit s WHERE s.STOK_KODU = :STOKKODU);
-- @ata
SELECT EXISTS (SELECT 1 FROM tb_stoktakiplistesi WHERE CARI_KODU = :CARIKOD AND STOK_KODU = :STOKKODU)
         AS ONCEDEN_VAR;
-- @ata
SELECT CASE WHEN :ONCEDEN_VAR <> 0 THEN 0 WHEN NOT ifnull(:MIKTAR, 0) > 0 THEN 2 ELSE 1 END AS SONUC;
INSERT INTO tb_stoktakiplistesi (CARI_KODU, STOK_KODU, MIKTAR)
SELECT :CARIKOD, :STOKKODU, :MIKTAR WHERE :SONUC = 1;
-- @sonuc
SELECT :SONUC AS SONUC;
