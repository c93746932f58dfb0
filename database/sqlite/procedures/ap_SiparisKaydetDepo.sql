-- ap_SiparisKaydetDepo(@CARIKOD text, @PLASIYERMI text, @PLASIYERKODU text, @TERMINALNO int,
--                      @TUMU bool, @SIPARISNOT text, @SEVKTIPI text, @SEVKFIRMA text,
--                      @GONDERENID text, @NAKLIYE bool, @SUBEKODU text, @DEPOKODU text)
-- One order of the customer from the marked basket lines of the scope (TUMU
-- true: every line of the customer; false: the lines stamped with the
-- caller's role, representative code and terminal). The header gets state
-- 'H', the note, the shipping values, the sender, the freight flag with the
-- freight charge of the settings, the branch and the warehouse; the lines are
-- priced by vw_katalog_sepet (the basket's own prices) and the totals follow
-- from them by the order-total rule (ap_SiparisToplamHesapla). The ordered
-- lines leave the basket.
-- The whole call is one write transaction: the lines are picked, written and
-- deleted under the write lock, so two users placing the same basket at once
-- each get other lines (the second finds none marked and is refused), and a
-- failure anywhere leaves basket and orders as they were.
-- Refused (raised): an unknown customer; a caller who may not order for it
-- (the connection's user may not see it, vw_oturum_cari; the identity passed
-- is a customer user for another account or a representative of another
-- customer's; a terminal without the ordering permission); a
-- customer locked by the invoice or full lock in force; an empty shipping
-- method or the prompt row of the shipping list; a note over 1000
-- characters; nothing marked; a marked line whose product no longer exists.
SELECT raise_error('Cari bulunamadı: ' || ifnull(:CARIKOD, ''))
 WHERE NOT EXISTS (SELECT 1 FROM tb_carisabit WHERE CARI_KOD = :CARIKOD);
SELECT raise_error('Bu cari için sipariş verme yetkiniz bulunmamaktadır: ' || :CARIKOD)
 WHERE NOT EXISTS (SELECT 1 FROM vw_oturum_cari WHERE CARI_KOD = :CARIKOD);
-- @ata
SELECT CASE WHEN ifnull(:PLASIYERMI, '') = 'E'
            THEN coalesce((SELECT PLASIYER_KODU FROM tb_plasiyer WHERE plasiyer_giris_kodu = :PLASIYERKODU),
                          (SELECT PLASIYER_KODU FROM tb_carisabit WHERE CARI_KOD = :PLASIYERKODU))
            ELSE '' END AS KULLANICI_PLASIYER,
       (SELECT CARI_DURUMU FROM tb_carisabit WHERE CARI_KOD = :CARIKOD) AS CARI_DURUM,
       (SELECT PLASIYER_KODU FROM tb_carisabit WHERE CARI_KOD = :CARIKOD) AS CARI_PLASIYER;
SELECT raise_error('Plasiyer bulunamadı: ' || ifnull(:PLASIYERKODU, ''))
 WHERE ifnull(:PLASIYERMI, '') = 'E' AND :KULLANICI_PLASIYER IS NULL;
SELECT raise_error('Bu cari için sipariş verme yetkiniz bulunmamaktadır: ' || :CARIKOD)
 WHERE ifnull(:PLASIYERMI, '') = 'E' AND :KULLANICI_PLASIYER <> '' AND :CARI_PLASIYER <> :KULLANICI_PLASIYER;
SELECT raise_error('Bu cari için sipariş verme yetkiniz bulunmamaktadır: ' || :CARIKOD)
 WHERE ifnull(:PLASIYERMI, '') <> 'E' AND ifnull(:GONDERENID, '') <> :CARIKOD
   AND NOT EXISTS (SELECT 1 FROM tb_carisabit g JOIN tb_carisabit c ON c.AYNICARI = g.AYNICARI
                    WHERE g.CARI_KOD = :GONDERENID AND c.CARI_KOD = :CARIKOD AND g.AYNICARI <> '');
SELECT raise_error('Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır..')
 WHERE ifnull(:PLASIYERMI, '') <> 'E'
   AND coalesce((SELECT SIPARIS_GECME FROM TB_CARIYETKI WHERE CARI_KOD = :CARIKOD AND TERMINAL_NO = :TERMINALNO),
                (SELECT SIPARIS_GECME FROM TB_CARIYETKI WHERE CARI_KOD = :CARIKOD AND TERMINAL_NO = 0), 1) = 0;
SELECT raise_error(coalesce(nullif(trim(ifnull(a.TUM_MESAJ, '')), ''), 'Müşteri Tüm işlemlere Kilitli'))
  FROM tb_ayarlar a WHERE a.TUM_KILIT <> 0 AND :CARI_DURUM = 'C';
SELECT raise_error(coalesce(nullif(trim(ifnull(a.FATURA_MESAJ, '')), ''), 'Müşteri Fatura işlemlerine kilitli'))
  FROM tb_ayarlar a WHERE a.FATURA_KILIT <> 0 AND :CARI_DURUM = 'B';
SELECT raise_error('Lüften Sevk Şeklini seçiniz...')
 WHERE trim(ifnull(:SEVKFIRMA, '')) = ''
    OR EXISTS (SELECT 1 FROM tb_sevktipi WHERE SIRA = 0 AND SEVK_TIPI = :SEVKFIRMA);
SELECT raise_error('Sipariş notu en fazla 1000 karakter olabilir.')
 WHERE length(ifnull(:SIPARISNOT, '')) > 1000;
-- The marked lines of the scope, priced as the basket shows them.
CREATE TEMP TABLE IF NOT EXISTS siparis_satir AS SELECT * FROM vw_katalog_sepet WHERE 0;
DELETE FROM temp.siparis_satir;
INSERT INTO temp.siparis_satir
SELECT * FROM vw_katalog_sepet
 WHERE cari_kodu = :CARIKOD AND sp_onay = 1
   AND (ifnull(:TUMU, 0) <> 0
        OR ((plasiyermi = 'E') = (ifnull(:PLASIYERMI, '') = 'E')
            AND plasiyer_kodu = ifnull(:PLASIYERKODU, '')
            AND terminal_no = ifnull(:TERMINALNO, 0)));
SELECT raise_error('Sepette satılmayan ürün var, satırı siliniz: ' || sp.stok_kodu)
  FROM tb_sepet sp
 WHERE sp.cari_kodu = :CARIKOD AND sp.sp_onay = 1
   AND NOT EXISTS (SELECT 1 FROM temp.siparis_satir t WHERE t.INCKEYNO = sp.inckeyno)
   AND NOT EXISTS (SELECT 1 FROM tb_stoksabit s WHERE s.STOK_KODU = sp.stok_kodu)
   AND (ifnull(:TUMU, 0) <> 0
        OR ((sp.plasiyermi = 'E') = (ifnull(:PLASIYERMI, '') = 'E')
            AND sp.plasiyer_kodu = ifnull(:PLASIYERKODU, '')
            AND sp.terminal_no = ifnull(:TERMINALNO, 0)))
 LIMIT 1;
SELECT raise_error('Sipariş geçmek için en az bir tane stok işaretlemelisiniz...')
 WHERE NOT EXISTS (SELECT 1 FROM temp.siparis_satir);
INSERT INTO tb_siparis (cari_kodu, kayit_carikodu, plasiyermi, plasiyer_kodu, terminal_no, gonderen_id, kosul_kodu,
                        genel_isk1o, genel_isk2o, genel_isk3o, siparis_not, SEVKTIPI, SEVKFIRMA, SUBE_KODU, DEPO_KODU,
                        ISNAKLIYE, NAKLIYE_TUTAR, vade, onaylanmis)
SELECT c.CARI_KOD, c.CARI_KOD, CASE WHEN ifnull(:PLASIYERMI, '') = 'E' THEN 'E' ELSE 'H' END,
       ifnull(:PLASIYERKODU, ''), ifnull(:TERMINALNO, 0), ifnull(:GONDERENID, ''), c.KOSUL_KODU,
       (SELECT ORAN1 FROM temp.siparis_satir LIMIT 1), (SELECT ORAN2 FROM temp.siparis_satir LIMIT 1),
       (SELECT ORAN3 FROM temp.siparis_satir LIMIT 1),
       ifnull(:SIPARISNOT, ''), ifnull(:SEVKTIPI, ''), :SEVKFIRMA,
       coalesce(nullif(:SUBEKODU, ''), a.SUBE_KODU, '0'),
       coalesce(CAST(nullif(:DEPOKODU, '') AS INTEGER), a.DEPO_KODU, 1),
       CASE WHEN ifnull(:NAKLIYE, 0) <> 0 THEN 1 ELSE 0 END,
       CASE WHEN ifnull(:NAKLIYE, 0) <> 0 THEN ifnull(a.NAKLIYE_TUTAR, 0) ELSE 0 END,
       c.VADE_GUNU, 'H'
  FROM tb_carisabit c
  LEFT JOIN tb_ayarlar a ON a.ID = (SELECT min(ID) FROM tb_ayarlar)
 WHERE c.CARI_KOD = :CARIKOD;
-- @ata
SELECT last_insert_rowid() AS SIPARISNO;
INSERT INTO tb_siparisdetay (siparis_no, stok_kodu, miktar, netfiyat, brutfiyat, kdv_orani, isk1, isk2, isk3, isk4,
                             isk5, isk6, liste_fiat, doviz_tipi, cari_kodu, kosul_kodu, genel_isk1, genel_isk2,
                             genel_isk3, kayit_id, gonderen_id, terminal_no, sp_not, cep_isk, OZELFIYAT, DEPO_KODU)
SELECT :SIPARISNO, t.stok_kodu, t.miktar, t.NETMALIYET, t.BRUT_FIAT, t.KDV_ORANI, t.ORAN4, t.ORAN5, t.ORAN6,
       t.CEP_ORAN, t.ORAN7, 0, t.Liste_fiat, ifnull(s.DOVIZ_TIPI, 0), t.cari_kodu, c.KOSUL_KODU, t.ORAN1, t.ORAN2,
       t.ORAN3, t.kayit_id, ifnull(:GONDERENID, ''), t.terminal_no, t.sp_not, t.cep_isk, t.OZELFIYAT,
       (SELECT DEPO_KODU FROM tb_siparis WHERE siparis_no = :SIPARISNO)
  FROM temp.siparis_satir t
  JOIN tb_carisabit c ON c.CARI_KOD = t.cari_kodu
  LEFT JOIN tb_stoksabit s ON s.STOK_KODU = t.stok_kodu
 ORDER BY t.kayit_zamani, t.INCKEYNO;
EXEC ap_SiparisToplamHesapla :SIPARISNO;
DELETE FROM tb_sepet WHERE inckeyno IN (SELECT INCKEYNO FROM temp.siparis_satir);
DELETE FROM temp.siparis_satir;
-- @sonuc
SELECT :SIPARISNO AS SIPARIS_NO;
