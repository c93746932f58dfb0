-- ap_IadeIstekKaydet: registers a return request for the returns site and
-- answers its number, only for a customer the connection's user may see.
CREATE OR ALTER PROCEDURE dbo.ap_IadeIstekKaydet
    @CARIKOD nvarchar(100),
    @ROLE nvarchar(100),
    @KULLID nvarchar(100),
    @KULLISIM nvarchar(400),
    @PLASIYERMI bit,
    @IADENO int OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @mesaj nvarchar(300);
    IF NOT EXISTS (SELECT 1 FROM dbo.tb_carisabit WHERE CARI_KOD = @CARIKOD)
    BEGIN
        SET @mesaj = N'Cari bulunamadı: ' + ISNULL(@CARIKOD, N'');
        THROW 50000, @mesaj, 1;
    END;
    IF NOT EXISTS (SELECT 1 FROM dbo.vw_oturum_cari WHERE CARI_KOD = @CARIKOD)
    BEGIN
        SET @mesaj = N'Bu cari için iade isteği oluşturma yetkiniz bulunmamaktadır: ' + @CARIKOD;
        THROW 50000, @mesaj, 1;
    END;
    INSERT INTO dbo.TB_IADEISTEK (CARI_KOD, ROLE, KULLID, KULLISIM, PLASIYERMI)
    VALUES (@CARIKOD, ISNULL(@ROLE, N''), ISNULL(@KULLID, N''), ISNULL(@KULLISIM, N''),
        CASE WHEN ISNULL(@PLASIYERMI, 0) <> 0 THEN 1 ELSE 0 END);
    SET @IADENO = CAST(SCOPE_IDENTITY() AS int);
END;
GO
