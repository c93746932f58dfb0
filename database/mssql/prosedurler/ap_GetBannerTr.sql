-- ap_GetBannerTr: one page (ten rows from IPOS) of the running banners of a
-- position ('L' or 'R'), in key order.
CREATE OR ALTER PROCEDURE dbo.ap_GetBannerTr
    @KONUM nvarchar(1),
    @IPOS int
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @simdi datetime = GETDATE();
    DECLARE @ilk int = ISNULL(@IPOS, 0);
    SELECT r.INCKEYNO, r.RESIM, r.ARAMATEXT, r.MARKA, r.LINK, r.ISLINK
    FROM (
        SELECT
            INCKEYNO, RESIM, ARAMATEXT, MARKA, LINK, ISLINK,
            ROW_NUMBER() OVER (ORDER BY INCKEYNO) AS sira
        FROM dbo.TB_BANNER
        WHERE BASLAMA_ZAMANI <= @simdi
            AND BITIS_ZAMANI >= CAST(CAST(@simdi AS date) AS datetime)
            AND KONUM = @KONUM
    ) AS r
    WHERE r.sira > @ilk AND r.sira <= @ilk + 10
    ORDER BY r.INCKEYNO;
END;
GO
