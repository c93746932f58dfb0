-- ap_eBelgeBilgi: kind and identifier of the electronic document of a
-- document number; the customer, when given, keeps another customer's
-- document of the same number out of reach.
CREATE OR ALTER PROCEDURE dbo.ap_eBelgeBilgi
    @BELGENO nvarchar(100),
    @CARIKOD nvarchar(100)
AS
BEGIN
    SET NOCOUNT ON;
    -- @sonuc
    SELECT TOP (1) TIP, UUID
    FROM dbo.TB_EBELGE
    WHERE BELGE_NO = @BELGENO AND (@CARIKOD IS NULL OR CARI_KOD = @CARIKOD)
    ORDER BY CARI_KOD;
END;
GO
