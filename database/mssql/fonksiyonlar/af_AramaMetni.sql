-- af_AramaMetni: the form the search index holds, upper case with the Turkish
-- letters folded (Ç->C, Ğ->G, İ/ı->I, Ö->O, Ş->S, Ü->U), as the embedded
-- engine's TB_STOKARAMA.
CREATE OR ALTER FUNCTION dbo.af_AramaMetni (@METIN nvarchar(4000))
RETURNS nvarchar(4000)
WITH SCHEMABINDING
AS
BEGIN
    RETURN UPPER(TRANSLATE(@METIN COLLATE Latin1_General_100_BIN2, N'çÇğĞıİöÖşŞüÜ', N'CCGGIIOOSSUU'));
END;
GO
