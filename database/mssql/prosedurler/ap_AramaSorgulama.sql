-- ap_AramaSorgulama: the searches the representative's customers (every
-- customer the user may see when PLAKODU is empty) made between the two days
-- (both included), newest first, with the number of products found.
CREATE OR ALTER PROCEDURE dbo.ap_AramaSorgulama
    @PLAKODU nvarchar(100),
    @BASTARIH datetime,
    @BITTARIH datetime
AS
BEGIN
    SET NOCOUNT ON;
    IF CAST(@BASTARIH AS date) > CAST(@BITTARIH AS date)
        THROW 50000, N'Başlangıç tarihi bitiş tarihinden sonra olamaz.', 1;
    -- @sonuc
    SELECT a.KULLID, c.CARI_ISIM AS cari_isim, a.ZAMANI, a.KISIT1, a.SONUC
    FROM dbo.vw_oturum_cari AS k
    INNER JOIN dbo.tb_carisabit AS c ON c.CARI_KOD = k.CARI_KOD
    INNER JOIN dbo.TB_ARAMA AS a ON a.KULLID = c.CARI_KOD
    WHERE (ISNULL(@PLAKODU, N'') = N'' OR c.PLASIYER_KODU = @PLAKODU)
        AND a.ZAMANI >= CAST(CAST(@BASTARIH AS date) AS datetime)
        AND a.ZAMANI < DATEADD(DAY, 1, CAST(CAST(@BITTARIH AS date) AS datetime))
    ORDER BY a.ZAMANI DESC, a.INCKEYNO DESC;
END;
GO
