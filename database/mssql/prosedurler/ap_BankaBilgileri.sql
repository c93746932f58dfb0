-- ap_BankaBilgileri: the dealer's bank accounts in their shown order.
CREATE OR ALTER PROCEDURE dbo.ap_BankaBilgileri
AS
BEGIN
    SET NOCOUNT ON;
    -- @sonuc
    SELECT banka_adi, subesi, hesap_no, iban_no, aciklama
    FROM dbo.TB_BANKAHESAP
    ORDER BY SIRA, INCKEYNO;
END;
GO
