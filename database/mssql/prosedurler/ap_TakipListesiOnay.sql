-- ap_TakipListesiOnay: saves the arrivals dialog's tick of one entry (1
-- ticked, 0 not) in one statement; an entry of a customer outside the user's
-- scope is not touched.
CREATE OR ALTER PROCEDURE dbo.ap_TakipListesiOnay
    @INCKEYNO int,
    @ONAY int
AS
BEGIN
    SET NOCOUNT ON;
    UPDATE t
    SET onay = CASE WHEN ISNULL(@ONAY, 0) <> 0 THEN 1 ELSE 0 END
    FROM dbo.tb_stoktakiplistesi AS t
    WHERE t.INCKEYNO = @INCKEYNO
        AND t.CARI_KODU IN (SELECT k.CARI_KOD FROM dbo.vw_oturum_cari AS k);
END;
GO
