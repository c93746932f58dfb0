-- ap_BankaMakbuz: the card payments (POS receipts) of one customer, oldest
-- first, only of a customer the connection's user may see.
CREATE OR ALTER PROCEDURE dbo.ap_BankaMakbuz
    @KOD nvarchar(100)
AS
BEGIN
    SET NOCOUNT ON;
    -- @sonuc
    SELECT
        p.ISLEMTARIHI, p.BANKAADI, p.TAKSITSAYISI, p.KARTUZERINDEKIISIM, p.ONAYKODU, p.ISLEMNO,
        p.KOMISYONLUTUTAR, p.CARI_KOD, ISNULL(c.CARI_ISIM, N'') AS CARI_ISIM, p.KARTNO, p.IPADRES, p.TUTAR
    FROM dbo.TB_SANALPOS AS p
    INNER JOIN dbo.vw_oturum_cari AS k ON k.CARI_KOD = p.CARI_KOD
    LEFT JOIN dbo.tb_carisabit AS c ON c.CARI_KOD = p.CARI_KOD
    WHERE p.CARI_KOD = @KOD
    ORDER BY p.ISLEMTARIHI, p.ISLEMNO;
END;
GO
