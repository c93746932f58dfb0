-- ap_OdemeIstekKaydet(@CARIKOD text, @PLASIYERMI text, @PLASIYERKODU text, @TERMINALNO int,
--                     @TUMU bool, @SIPARISNOT text, @SEVKTIPI text, @SEVKFIRMA text,
--                     @GONDERENID text, @NAKLIYE real, @SUBEKODU text, @DEPOKODU text,
--                     @TUTAR real, OUT @ODEMENO int)
-- Registers a payment request for the virtual POS page and answers its
-- number. A request with an amount (payment before an order) freezes the
-- marked basket lines of the scope with it, so that the payment site can
-- place exactly the order that was paid; the basket itself is not changed.
-- A direct POS payment (amount 0) has no lines. Only for a customer the
-- connection's user may see (vw_oturum_cari).
SELECT raise_error('Cari bulunamadı: ' || ifnull(:CARIKOD, ''))
 WHERE NOT EXISTS (SELECT 1 FROM tb_carisabit WHERE CARI_KOD = :CARIKOD);
SELECT raise_error('Bu cari için ödeme isteği oluşturma yetkiniz bulunmamaktadır: ' || :CARIKOD)
 WHERE NOT EXISTS (SELECT 1 FROM vw_oturum_cari WHERE CARI_KOD = :CARIKOD);
SELECT raise_error('Ödeme tutarı geçersiz.') WHERE ifnull(:TUTAR, 0) < 0;
SELECT raise_error('Sipariş notu en fazla 1000 karakter olabilir.')
 WHERE length(ifnull(:SIPARISNOT, '')) > 1000;
INSERT INTO TB_ODEMEISTEK (CARI_KOD, PLASIYERMI, PLASIYER_KODU, TERMINAL_NO, TUMU, SIPARIS_NOT, SEVKTIPI, SEVKFIRMA,
                           GONDERENID, NAKLIYE, SUBE_KODU, DEPO_KODU, TUTAR)
VALUES (:CARIKOD, CASE WHEN ifnull(:PLASIYERMI, '') = 'E' THEN 'E' ELSE 'H' END, ifnull(:PLASIYERKODU, ''),
        ifnull(:TERMINALNO, 0), CASE WHEN ifnull(:TUMU, 0) <> 0 THEN 1 ELSE 0 END, ifnull(:SIPARISNOT, ''),
        ifnull(:SEVKTIPI, ''), ifnull(:SEVKFIRMA, ''), ifnull(:GONDERENID, ''), ifnull(:NAKLIYE, 0),
        ifnull(:SUBEKODU, ''), ifnull(:DEPOKODU, ''), ifnull(:TUTAR, 0));
-- @ata
SELECT last_insert_rowid() AS ODEMENO;
INSERT INTO TB_ODEMEISTEKDETAY (ODEMENO, STOK_KODU, MIKTAR, CEP_ISK, SP_NOT, OZELFIYAT, KAYIT_ID)
SELECT :ODEMENO, stok_kodu, miktar, cep_isk, sp_not, OZELFIYAT, kayit_id
  FROM tb_sepet
 WHERE ifnull(:TUTAR, 0) > 0 AND cari_kodu = :CARIKOD AND sp_onay = 1
   AND (ifnull(:TUMU, 0) <> 0
        OR ((plasiyermi = 'E') = (ifnull(:PLASIYERMI, '') = 'E')
            AND plasiyer_kodu = ifnull(:PLASIYERKODU, '')
            AND terminal_no = ifnull(:TERMINALNO, 0)))
 ORDER BY inckeyno;
