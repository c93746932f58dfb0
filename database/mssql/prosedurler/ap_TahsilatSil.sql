-- ap_TahsilatSil: deletes one collection, only of a customer the
-- connection's user may see; the check and the deletion are one statement.
CREATE OR ALTER PROCEDURE dbo.ap_TahsilatSil
    @INCKEYNO int
AS
BEGIN
    SET NOCOUNT ON;
    IF EXISTS (
        SELECT 1 FROM dbo.TB_TAHSILATLISTESI AS t
        WHERE t.TL_INCKEYNO = @INCKEYNO
            AND NOT EXISTS (SELECT 1 FROM dbo.vw_oturum_cari AS o WHERE o.CARI_KOD = t.TL_CARIKOD)
    )
        THROW 50000, N'Bu tahsilatı silme yetkiniz bulunmamaktadır.', 1;
    DELETE t
    FROM dbo.TB_TAHSILATLISTESI AS t
    WHERE t.TL_INCKEYNO = @INCKEYNO
        AND EXISTS (SELECT 1 FROM dbo.vw_oturum_cari AS o WHERE o.CARI_KOD = t.TL_CARIKOD);
END;
GO
