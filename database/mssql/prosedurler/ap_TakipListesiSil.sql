-- ap_TakipListesiSil: deletes one watch entry; an entry of a customer outside
-- the user's scope is not touched.
CREATE OR ALTER PROCEDURE dbo.ap_TakipListesiSil
    @INCKEYNO int
AS
BEGIN
    SET NOCOUNT ON;
    DELETE t
    FROM dbo.tb_stoktakiplistesi AS t
    INNER JOIN dbo.vw_oturum_cari AS k ON k.CARI_KOD = t.CARI_KODU
    WHERE t.INCKEYNO = @INCKEYNO;
END;
GO
