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
    EXEC dbo.kp_Liste @METIN = @METIN, @MARKA = @MARKA, @CARIKOD = @CARIKOD, @ANAGRUP = @ANAGRUP, @ALTGRUP1 = @ALTGRUP1, @ALTGRUP2 = @ALTGRUP2, @ARACMARKA = @ARACMARKA, @ARACMODEL = @ARACMODEL, @MUADIL = @MUADIL, @TAMAMLAYICI = @TAMAMLAYICI, @STOKDURUM = @STOKDURUM, @KMP = @KMP, @YENI = @YENI, @ISPLASIYER = @ISPLASIYER, @GRUPKODU = @GRUPKODU, @KATALOG = 0;
END;
GO
