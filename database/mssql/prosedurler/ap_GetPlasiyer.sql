-- ap_GetPlasiyer: the representatives for the order detail window's choice.
CREATE OR ALTER PROCEDURE dbo.ap_GetPlasiyer
AS
BEGIN
    SET NOCOUNT ON;
    -- @sonuc
    SELECT k.KOD AS PLASIYER_KODU, k.ACIKLAMA, k.CEPTEL, k.EMAIL
    FROM dbo.TB_PLSKAYIT AS k
    ORDER BY k.KOD;
END;
GO
