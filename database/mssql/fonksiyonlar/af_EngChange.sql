-- af_EngChange: folds letter case and the Turkish letters (also their
-- substituted Latin-1 forms) to comparable ASCII: İ I ı Ý ý -> i, Ş ş Þ þ -> s,
-- Ğ ğ Ð ð -> g, Ü ü -> u, Ö ö -> o, Ç ç -> c, other letters lower case.
-- The binary collation keeps the mapping exact whatever the column's collation.
CREATE OR ALTER FUNCTION dbo.af_EngChange (@METIN nvarchar(4000))
RETURNS nvarchar(4000)
WITH SCHEMABINDING
AS
BEGIN
    RETURN LOWER(TRANSLATE(@METIN COLLATE Latin1_General_100_BIN2,
        N'İIıÝýŞşÞþĞğÐðÜüÖöÇç', N'iiiiissssgggguuoocc'));
END;
GO
