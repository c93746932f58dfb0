-- ap_GetStokBilgi: the information note of a product; no row without one.
CREATE OR ALTER PROCEDURE dbo.ap_GetStokBilgi
    @STOKKODU nvarchar(100)
AS
BEGIN
    SET NOCOUNT ON;
    SELECT BILGI
    FROM dbo.TBLSTOKBIL
    WHERE STOK_KODU = @STOKKODU AND LTRIM(RTRIM(BILGI)) <> N'';
END;
GO
