-- af_KodSade: a code folded by af_EngChange and without the separators people
-- type in manufacturer codes (blank, hyphen, dot, slash).
CREATE OR ALTER FUNCTION dbo.af_KodSade (@KOD nvarchar(4000))
RETURNS nvarchar(4000)
WITH SCHEMABINDING
AS
BEGIN
    RETURN REPLACE(REPLACE(REPLACE(REPLACE(dbo.af_EngChange(@KOD), N' ', N''), N'-', N''), N'.', N''), N'/', N'');
END;
GO
