-- ap_BankaBilgileri()
-- The dealer's bank accounts in their shown order.
-- @sonuc
SELECT banka_adi, subesi, hesap_no, iban_no, aciklama FROM TB_BANKAHESAP ORDER BY SIRA, INCKEYNO;
