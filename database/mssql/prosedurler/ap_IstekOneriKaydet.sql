-- ap_IstekOneriKaydet: records one request or suggestion of a customer,
-- written by KAYITID; an empty text and a customer the connection's user may
-- not see are refused.
CREATE OR ALTER PROCEDURE dbo.ap_IstekOneriKaydet
    @CARIKOD nvarchar(100),
    @KAYITID nvarchar(100),
    @MESSAGE nvarchar(max)
AS
BEGIN
    SET NOCOUNT ON;
    IF ISNULL(@MESSAGE, N'') = N'' THROW 50000, N'Mesaj Boş geçilemez', 1;
    IF NOT EXISTS (SELECT 1 FROM dbo.vw_oturum_cari WHERE CARI_KOD = @CARIKOD)
    BEGIN
        DECLARE @mesaj nvarchar(300) = N'Bu cari için yetkiniz yok: ' + ISNULL(@CARIKOD, N'');
        THROW 50000, @mesaj, 1;
    END;
    INSERT INTO dbo.TB_ISTEKSIKAYET (CARI_KOD, KAYITID, MESSAGE)
    VALUES (@CARIKOD, ISNULL(@KAYITID, N''), @MESSAGE);
END;
GO
