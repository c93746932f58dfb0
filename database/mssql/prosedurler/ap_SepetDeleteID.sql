-- ap_SepetDeleteID: removes one basket line by its key.
CREATE OR ALTER PROCEDURE dbo.ap_SepetDeleteID
    @KEY int
AS
BEGIN
    SET NOCOUNT ON;
    DELETE FROM dbo.tb_sepet WHERE inckeyno = @KEY;
END;
GO
