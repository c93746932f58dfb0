-- af_EBelge: > 0 when the invoice has an electronic document (of the customer, when given).
CREATE OR ALTER FUNCTION dbo.af_EBelge (@FATIRSNO nvarchar(100), @CARIKOD nvarchar(100))
RETURNS int
AS
BEGIN
    RETURN (
        SELECT COUNT(*) FROM dbo.TB_EBELGE
        WHERE BELGE_NO = @FATIRSNO AND (@CARIKOD IS NULL OR CARI_KOD = @CARIKOD)
    );
END;
GO
