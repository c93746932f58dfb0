-- ap_GetMessage2: periodic announcements this user has seen at this terminal
-- whose last showing is at least TEKRAR_DAKIKA minutes ago (due again).
CREATE OR ALTER PROCEDURE dbo.ap_GetMessage2
    @PLAKODU nvarchar(100),
    @CARIKOD nvarchar(100),
    @TERMINALNO int
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @kod nvarchar(100) = CASE WHEN ISNULL(@PLAKODU, N'') <> N'' THEN @PLAKODU ELSE ISNULL(@CARIKOD, N'') END;
    DECLARE @hedef nvarchar(1) = CASE WHEN ISNULL(@PLAKODU, N'') <> N'' THEN N'P' ELSE N'M' END;
    DECLARE @simdi datetime = GETDATE();
    -- @sonuc
    SELECT r.TIP AS tip, r.ACIKLAMA AS ACIKLAMA, r.INCKEYNO AS inckeyno, r.RESIM AS RESIM
    FROM dbo.TB_REKLAM AS r
    WHERE r.AKTIF = 1 AND r.YERI = N'P'
        AND r.BASLAMA_ZAMANI <= @simdi
        AND r.BITIS_ZAMANI >= CAST(CAST(@simdi AS date) AS datetime)
        AND (r.HEDEF = N'' OR r.HEDEF = @hedef)
        AND (r.HEDEF_KOD = N'' OR r.HEDEF_KOD = @kod)
        AND EXISTS (
            SELECT 1 FROM dbo.tb_reklamdetay AS d
            WHERE d.reklam_id = r.INCKEYNO AND d.terminal_no = ISNULL(@TERMINALNO, 0) AND d.musteri_id = @kod
                AND d.GOSTERIM_ZAMANI <= DATEADD(MINUTE, -r.TEKRAR_DAKIKA, @simdi)
        )
    ORDER BY r.INCKEYNO;
END;
GO
