-- ap_GetFooterTr: one page (ten rows from IPOS) of the running footer
-- pictures, in key order.
CREATE OR ALTER PROCEDURE dbo.ap_GetFooterTr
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
        FROM dbo.TB_FOOTER
        WHERE BASLAMA_ZAMANI <= @simdi
            AND BITIS_ZAMANI >= CAST(CAST(@simdi AS date) AS datetime)
    ) AS r
    WHERE r.sira > @ilk AND r.sira <= @ilk + 10
    ORDER BY r.INCKEYNO;
END;
GO
