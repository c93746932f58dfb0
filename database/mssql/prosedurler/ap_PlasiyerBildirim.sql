-- ap_PlasiyerBildirim: the active notices for the representatives, newest first.
CREATE OR ALTER PROCEDURE dbo.ap_PlasiyerBildirim
AS
BEGIN
    SET NOCOUNT ON;
    SELECT BASLIK, ACIKLAMA
    FROM dbo.TB_PLASIYERBILDIRIM
    WHERE AKTIF = 1
    ORDER BY TARIH DESC, INCKEYNO DESC;
END;
GO
