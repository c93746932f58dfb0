-- ap_Liste: the product list of the search page (kp_Liste).
CREATE OR ALTER PROCEDURE dbo.ap_Liste
    @METIN nvarchar(4000),
    @MARKA nvarchar(4000),
    @CARIKOD nvarchar(100),
    @ANAGRUP nvarchar(4000),
    @ALTGRUP1 nvarchar(4000),
    @ALTGRUP2 nvarchar(4000),
    @ARACMARKA nvarchar(4000),
    @ARACMODEL nvarchar(4000),
    @MUADIL nvarchar(4000),
    @TAMAMLAYICI nvarchar(max),
    @STOKDURUM nvarchar(10),
    @KMP bit,
    @YENI bit,
    @ISPLASIYER bit,
    @GRUPKODU nvarchar(4000) = NULL
AS
BEGIN
    SET NOCOUNT ON;
    EXEC dbo.kp_Liste @P_METIN = @METIN, @P_MARKA = @MARKA, @CARIKOD = @CARIKOD, @P_ANAGRUP = @ANAGRUP, @P_ALTGRUP1 = @ALTGRUP1, @P_ALTGRUP2 = @ALTGRUP2, @P_ARACMARKA = @ARACMARKA, @P_ARACMODEL = @ARACMODEL, @P_MUADIL = @MUADIL, @P_TAMAMLAYICI = @TAMAMLAYICI, @STOKDURUM = @STOKDURUM, @P_KMP = @KMP, @P_YENI = @YENI, @ISPLASIYER = @ISPLASIYER, @P_GRUPKODU = @GRUPKODU, @KATALOG = 0;
END;
GO
