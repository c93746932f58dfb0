-- ap_Puan: the points the customer has earned, by date.
CREATE OR ALTER PROCEDURE dbo.ap_Puan
    @CARIKOD nvarchar(100)
AS
BEGIN
    SET NOCOUNT ON;
    -- @sonuc
    SELECT TARIH, BELGE_NO, ACIKLAMA, PUAN
    FROM dbo.TB_PUAN
    WHERE CARI_KOD = @CARIKOD
    ORDER BY TARIH, INCKEYNO;
END;
GO
