-- af_YaslandirmaToplami: the overdue part of a debit balance. Payments close
-- the oldest debts first, so the balance is made of the newest debits; what
-- the debits not yet due (due within VADE days, dated within LIMIT days) do
-- not cover is overdue.
CREATE OR ALTER FUNCTION dbo.af_YaslandirmaToplami (
    @CARIKOD nvarchar(100), @BAKIYE float, @VADE int, @LIMIT int
)
RETURNS float
AS
BEGIN
    IF @CARIKOD IS NULL OR ISNULL(@BAKIYE, 0) <= 0 RETURN 0;
    DECLARE @bugun date = CAST(GETDATE() AS date);
    DECLARE @vadeGun int = CASE WHEN ISNULL(@VADE, 0) < 0 THEN 0 ELSE ISNULL(@VADE, 0) END;
    DECLARE @sinir int = CASE WHEN @LIMIT IS NULL THEN 36500 WHEN @LIMIT < 0 THEN 0 ELSE @LIMIT END;
    DECLARE @gelmemis float = (
        SELECT COALESCE(SUM(BORC), 0) FROM dbo.TBLCAHAR
        WHERE CARI_KOD = @CARIKOD AND BORC > 0
            AND CAST(VADE_TARIHI AS date) >= DATEADD(DAY, -@vadeGun, @bugun)
            AND CAST(TARIH AS date) >= DATEADD(DAY, -@sinir, @bugun)
    );
    DECLARE @kalan float = @BAKIYE - @gelmemis;
    RETURN CASE WHEN @kalan < 0 THEN 0 WHEN @kalan > @BAKIYE THEN @BAKIYE ELSE @kalan END;
END;
GO
