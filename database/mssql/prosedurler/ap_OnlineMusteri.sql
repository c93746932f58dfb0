-- ap_OnlineMusteri: the customers connected now, from the server's session
-- list (sys.dm_exec_sessions, the sessions of this database), whose
-- program_name is the application name the client sets, the workstation
-- identity "<customer code>.t<terminal>.v<version>"; only the customers of the
-- representative when @PLASIYERKODU is given. @COMPANY names the edition; one
-- database serves one edition, so it does not narrow the list. The server
-- lists only live sessions. The application's login needs VIEW SERVER STATE
-- to see the other logins' sessions (without it only its own).
CREATE OR ALTER PROCEDURE dbo.ap_OnlineMusteri
    @PLASIYERKODU nvarchar(100),
    @COMPANY nvarchar(100)
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @pls nvarchar(100) = ISNULL(@PLASIYERKODU, N'');
    DECLARE @simdi datetime = GETDATE();
    -- @sonuc
    SELECT
        c.CARI_KOD AS cari_kod,
        c.CARI_ISIM AS cari_isim,
        ISNULL(x.CLIENT_IP, N'') AS UIP,
        CASE
            WHEN x.V > 0 THEN LEFT(x.REST, x.V - 1)
            ELSE x.REST
        END AS UTERM,
        CASE
            WHEN x.V > 0 THEN SUBSTRING(x.REST, x.V + 2, 4000)
            ELSE N''
        END AS UVERSIYON,
        (
            SELECT COUNT(*) FROM dbo.TB_ARAMA AS a
            WHERE a.KULLID = c.CARI_KOD AND a.ZAMANI >= x.LOGIN_TIME
        ) AS SORGU_SAYISI,
        x.SANIYE / 60 AS AKTIF_SURE,
        x.LOGIN_TIME AS UTIME,
        CONCAT(
            CASE WHEN x.SANIYE / 3600 < 10 THEN N'0' END, x.SANIYE / 3600, N':',
            RIGHT(CONCAT(N'0', (x.SANIYE % 3600) / 60), 2), N':',
            RIGHT(CONCAT(N'0', x.SANIYE % 60), 2)
        ) AS PERIOD
    FROM (
        SELECT
            y.CLIENT_IP, y.LOGIN_TIME, y.KOD, y.REST, y.SANIYE,
            CHARINDEX(N'.v', y.REST COLLATE Latin1_General_100_CS_AS) AS V
        FROM (
            SELECT
                k.client_net_address AS CLIENT_IP,
                s.login_time AS LOGIN_TIME,
                -- guarded: the server may compute this before the filter below
                LEFT(s.program_name, CASE
                    WHEN CHARINDEX(N'.t', s.program_name COLLATE Latin1_General_100_CS_AS) > 1
                        THEN CHARINDEX(N'.t', s.program_name COLLATE Latin1_General_100_CS_AS) - 1
                    ELSE 0
                END) AS KOD,
                SUBSTRING(s.program_name, CHARINDEX(N'.t', s.program_name COLLATE Latin1_General_100_CS_AS) + 2, 4000)
                    AS REST,
                CASE
                    WHEN s.login_time < @simdi THEN DATEDIFF(second, s.login_time, @simdi)
                    ELSE 0
                END AS SANIYE
            FROM sys.dm_exec_sessions AS s
            OUTER APPLY (
                SELECT TOP (1) e.client_net_address
                FROM sys.dm_exec_connections AS e
                WHERE e.session_id = s.session_id
                ORDER BY e.connect_time
            ) AS k
            WHERE s.is_user_process = 1
                AND s.database_id = DB_ID()
                AND CHARINDEX(N'.t', s.program_name COLLATE Latin1_General_100_CS_AS) > 1
        ) AS y
    ) AS x
    INNER JOIN dbo.tb_carisabit AS c ON c.CARI_KOD = x.KOD
    WHERE @pls = N'' OR c.PLASIYER_KODU = @pls
    ORDER BY x.LOGIN_TIME
    OPTION (RECOMPILE);
END;
GO
