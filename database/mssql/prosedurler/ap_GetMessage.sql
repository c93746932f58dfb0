-- ap_GetMessage: the running announcements of a place ('A' at login, 'P'
-- periodic) meant for the user (HEDEF '' everyone, 'M' customers, 'P'
-- representatives; HEDEF_KOD one code); a periodic one only until this user
-- has a viewing record for it at this terminal.
CREATE OR ALTER PROCEDURE dbo.ap_GetMessage
    @PLAKODU nvarchar(100),
    @CARIKOD nvarchar(100),
    @TERMINALNO int,
    @YERI nvarchar(1)
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @kod nvarchar(100) = CASE WHEN ISNULL(@PLAKODU, N'') <> N'' THEN @PLAKODU ELSE ISNULL(@CARIKOD, N'') END;
    DECLARE @hedef nvarchar(1) = CASE WHEN ISNULL(@PLAKODU, N'') <> N'' THEN N'P' ELSE N'M' END;
    DECLARE @simdi datetime = GETDATE();
    -- @sonuc
    SELECT r.TIP AS TIP, r.ACIKLAMA AS ACIKLAMA, r.INCKEYNO AS INCKEYNO, r.RESIM AS RESIM
    FROM dbo.TB_REKLAM AS r
    WHERE r.AKTIF = 1 AND r.YERI = @YERI
        AND r.BASLAMA_ZAMANI <= @simdi
        AND r.BITIS_ZAMANI >= CAST(CAST(@simdi AS date) AS datetime)
        AND (r.HEDEF = N'' OR r.HEDEF = @hedef)
        AND (r.HEDEF_KOD = N'' OR r.HEDEF_KOD = @kod)
        AND (@YERI <> N'P' OR NOT EXISTS (
            SELECT 1 FROM dbo.tb_reklamdetay AS d
            WHERE d.reklam_id = r.INCKEYNO AND d.terminal_no = ISNULL(@TERMINALNO, 0) AND d.musteri_id = @kod
        ))
    ORDER BY r.INCKEYNO;
END;
GO
