-- af_BaglantiCanli: 1 while the program that left a row (a transfer or a
-- dispatch note it is making) still has a session on the server, 0 when it
-- has none. A login that may not see the other sessions (no VIEW SERVER
-- STATE) counts every holder as alive: a hold then ends only by its age,
-- never by taking over the work of a program that still runs.
CREATE OR ALTER FUNCTION dbo.af_BaglantiCanli (@HOST nvarchar(128), @PID bigint)
RETURNS int
AS
BEGIN
    IF @PID IS NULL OR HAS_PERMS_BY_NAME(NULL, NULL, N'VIEW SERVER STATE') <> 1 RETURN 1;
    RETURN CASE
        WHEN EXISTS (
            SELECT 1 FROM sys.dm_exec_sessions AS s
            WHERE s.host_name = @HOST AND s.host_process_id = @PID AND s.is_user_process = 1
        ) THEN 1
        ELSE 0
    END;
END;
GO
