-- ap_GetYuruyenYazi: the running texts meant for the user (HEDEF '' everyone,
-- 'M' customers, 'P' representatives; HEDEF_KOD one code), in their order.
CREATE OR ALTER PROCEDURE dbo.ap_GetYuruyenYazi
    @PLAKODU nvarchar(100),
    @CARIKOD nvarchar(100)
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @kod nvarchar(100) = CASE WHEN ISNULL(@PLAKODU, N'') <> N'' THEN @PLAKODU ELSE ISNULL(@CARIKOD, N'') END;
    DECLARE @hedef nvarchar(1) = CASE WHEN ISNULL(@PLAKODU, N'') <> N'' THEN N'P' ELSE N'M' END;
    DECLARE @simdi datetime = GETDATE();
    -- @sonuc
    SELECT y.yazi AS yazi, y.sure AS sure
    FROM dbo.TB_YURUYENYAZI AS y
    WHERE y.BASLAMA_ZAMANI <= @simdi
        AND y.BITIS_ZAMANI >= CAST(CAST(@simdi AS date) AS datetime)
        AND (y.HEDEF = N'' OR y.HEDEF = @hedef)
        AND (y.HEDEF_KOD = N'' OR y.HEDEF_KOD = @kod)
    ORDER BY y.SIRA, y.INCKEYNO;
END;
GO
