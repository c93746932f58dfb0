-- ap_SiparisBakiyeIslemEkle(@cari_kod text, @islem_tarih text, @stok_kodu text, @siparis_no text,
--                           @kalan_miktar real, @islem text, @durum text, @ACIKLAMA text,
--                           @KAYITID text, @TERMINALNO int)
-- Records one decision on an open order balance (the balance-operations insert).
-- The customer must be in the connection's scope (vw_oturum_cari): a customer
-- decides on his own balances, a representative on his customers', sales
-- support on any. KAYITID is only the writer stamped on the row. The order line must be an open line of that
-- customer's order, and the quantity no more than what is open.
SELECT raise_error('İşlem "İptal Et" ya da "Sevk Et" olmalı.')
 WHERE ifnull(:islem, '') NOT IN ('IPTAL', 'SEVK');
SELECT raise_error('Açıklama en çok 200 karakter olabilir.')
 WHERE length(ifnull(:ACIKLAMA, '')) > 200;
SELECT raise_error('Bu carinin sipariş bakiyeleri için yetkiniz yok: ' || ifnull(:cari_kod, ''))
 WHERE NOT EXISTS (SELECT 1 FROM vw_oturum_cari k WHERE k.CARI_KOD = :cari_kod);
SELECT raise_error('Sipariş bakiyesi bulunamadı: ' || ifnull(:siparis_no, '') || ' / ' || ifnull(:stok_kodu, ''))
 WHERE NOT EXISTS (SELECT 1 FROM vw_acik_siparis_satiri a
                    WHERE a.FISNO = :siparis_no AND a.STOK_KODU = :stok_kodu AND a.CARI_KODU = :cari_kod
                      AND a.KALANMIK > 0);
SELECT raise_error('Kalan miktar açık sipariş miktarından büyük olamaz: ' || ifnull(:stok_kodu, ''))
 WHERE ifnull(:kalan_miktar, 0) > (SELECT sum(a.KALANMIK) FROM vw_acik_siparis_satiri a
                                    WHERE a.FISNO = :siparis_no AND a.STOK_KODU = :stok_kodu
                                      AND a.CARI_KODU = :cari_kod) + 1e-9;
INSERT INTO tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar, islem, durum,
                                   ACIKLAMA, KAYITID, TERMINALNO)
VALUES (:cari_kod, :islem_tarih, :stok_kodu, :siparis_no, :kalan_miktar, :islem, ifnull(:durum, 'A'),
        ifnull(:ACIKLAMA, ''), ifnull(:KAYITID, ''), ifnull(:TERMINALNO, 0));
