-- ap_OncekiSeneCariToplam: debit and credit totals of the previous calendar year.
CREATE OR ALTER PROCEDURE dbo.ap_OncekiSeneCariToplam
    @CARIKOD nvarchar(100)
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @yil int = YEAR(GETDATE()) - 1;
    -- @sonuc
    SELECT COALESCE(SUM(BORC), 0) AS TBORC, COALESCE(SUM(ALACAK), 0) AS TALACAK
    FROM dbo.TBLCAHAR
    WHERE CARI_KOD = @CARIKOD AND TARIH >= DATEFROMPARTS(@yil, 1, 1) AND TARIH < DATEFROMPARTS(@yil + 1, 1, 1);
END;
GO
