-- kp_ErpSirketBagla: makes the ERP company's tables (TBL...) of another
-- database on the server readable here by their plain names, as synonyms;
-- existing objects of those names are left alone. The installer runs it
-- after the tables and before the views. The database name is checked and
-- quoted, table names come from that database's catalogue.
CREATE OR ALTER PROCEDURE dbo.kp_ErpSirketBagla
    @VT sysname
AS
BEGIN
    SET NOCOUNT ON;
    IF DB_ID(@VT) IS NULL
    BEGIN
        DECLARE @mesaj nvarchar(300) = N'ERP veritabanı bulunamadı: ' + ISNULL(@VT, N'');
        THROW 50000, @mesaj, 1;
    END;
    DECLARE @adlar TABLE (ad sysname NOT NULL PRIMARY KEY);
    DECLARE @sorgu nvarchar(max) = N'SELECT name FROM ' + QUOTENAME(@VT) + N'.sys.tables WHERE name LIKE N''TBL%''';
    INSERT INTO @adlar (ad) EXEC sys.sp_executesql @sorgu;
    DECLARE @komut nvarchar(max) = (
        SELECT STRING_AGG(
            CAST(N'IF OBJECT_ID(' + QUOTENAME(N'dbo.' + QUOTENAME(a.ad), N'''') + N') IS NULL CREATE SYNONYM dbo.'
                + QUOTENAME(a.ad) + N' FOR ' + QUOTENAME(@VT) + N'.dbo.' + QUOTENAME(a.ad) + N';' AS nvarchar(max)),
            NCHAR(10))
        FROM @adlar AS a
    );
    IF @komut IS NOT NULL EXEC sys.sp_executesql @komut;
END;
GO
