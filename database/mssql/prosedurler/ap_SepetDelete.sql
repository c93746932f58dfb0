-- ap_SepetDelete: removes the basket of the scope (every row of the customer
-- when TUMU, else the rows stamped with the caller's role, representative
-- code and terminal).
CREATE OR ALTER PROCEDURE dbo.ap_SepetDelete
    @CARIKOD nvarchar(100),
    @PLASIYERMI nvarchar(1),
    @PLASIYERKODU nvarchar(100),
    @TERMINALNO int,
    @TUMU bit
AS
BEGIN
    SET NOCOUNT ON;
    DELETE FROM dbo.tb_sepet
    WHERE cari_kodu = @CARIKOD
        AND (ISNULL(@TUMU, 0) <> 0
            OR ((CASE WHEN ISNULL(plasiyermi, N'') = N'E' THEN 1 ELSE 0 END)
                = (CASE WHEN ISNULL(@PLASIYERMI, N'') = N'E' THEN 1 ELSE 0 END)
                AND ISNULL(plasiyer_kodu, N'') = ISNULL(@PLASIYERKODU, N'')
                AND ISNULL(terminal_no, 0) = ISNULL(@TERMINALNO, 0)));
END;
GO
