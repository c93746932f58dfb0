-- ap_IstekOneriKaydet(@CARIKOD text, @KAYITID text, @MESSAGE text)
-- Records one request or suggestion ("İstek Öneri") for the customer,
-- written by KAYITID (the customer code of a customer user, the
-- representative code of a representative). An empty text and a customer
-- outside the user's scope are refused.
SELECT raise_error('Mesaj Boş geçilemez')
 WHERE ifnull(:MESSAGE, '') = '';
SELECT raise_error('Bu cari için yetkiniz yok: ' || ifnull(:CARIKOD, ''))
 WHERE NOT EXISTS (SELECT 1 FROM vw_oturum_cari k WHERE k.CARI_KOD = :CARIKOD);
INSERT INTO TB_ISTEKSIKAYET (CARI_KOD, KAYITID, MESSAGE) VALUES (:CARIKOD, ifnull(:KAYITID, ''), :MESSAGE);
