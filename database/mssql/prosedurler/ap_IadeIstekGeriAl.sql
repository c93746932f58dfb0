-- ap_IadeIstekGeriAl: withdraws a return request whose page could not be
-- opened: only the caller's own (same customer, within the connection's
-- scope, same role, user and kind), only his newest one and only within ten
-- minutes of its registration, so that a request the returns site may
-- already be working on is never touched. Anything else is left as it is,
-- without an error; the check and the deletion are one statement.
CREATE OR ALTER PROCEDURE dbo.ap_IadeIstekGeriAl
    @IADENO int,
    @CARIKOD nvarchar(100),
    @ROLE nvarchar(100),
    @KULLID nvarchar(100),
    @PLASIYERMI bit
AS
BEGIN
    SET NOCOUNT ON;
    SET XACT_ABORT ON;
    BEGIN TRY
        BEGIN TRANSACTION;
        DELETE i
        FROM dbo.TB_IADEISTEK AS i WITH (UPDLOCK, HOLDLOCK)
        WHERE i.IADENO = @IADENO
            AND i.CARI_KOD = @CARIKOD
            AND EXISTS (SELECT 1 FROM dbo.vw_oturum_cari AS o WHERE o.CARI_KOD = i.CARI_KOD)
            AND i.ROLE = ISNULL(@ROLE, N'') AND i.KULLID = ISNULL(@KULLID, N'')
            AND i.PLASIYERMI = CASE WHEN ISNULL(@PLASIYERMI, 0) <> 0 THEN 1 ELSE 0 END
            AND i.KAYIT_TARIHI >= DATEADD(minute, -10, GETDATE())
            AND NOT EXISTS (
                SELECT 1 FROM dbo.TB_IADEISTEK AS s WITH (UPDLOCK, HOLDLOCK)
                WHERE s.IADENO > i.IADENO AND s.CARI_KOD = i.CARI_KOD AND s.ROLE = i.ROLE
                    AND s.KULLID = i.KULLID AND s.PLASIYERMI = i.PLASIYERMI
            );
        COMMIT TRANSACTION;
    END TRY
    BEGIN CATCH
        IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
        THROW;
    END CATCH;
END;
GO
