-- ap_CariYetkiGetir: the permissions of a customer at a terminal, the
-- terminal's own row before the customer's default row (terminal 0).
CREATE OR ALTER PROCEDURE dbo.ap_CariYetkiGetir
    @CARIKOD nvarchar(100),
    @TERMINALNO int
AS
BEGIN
    SET NOCOUNT ON;
    -- @sonuc
    SELECT TOP (1)
        y.CARI_KOD, y.TERMINAL_NO, y.SIPARIS_GECME, y.ARAMA_YAPSIN, y.HAREKET_GORME,
        y.YASLANDIRMA_GORME, y.POS_KULLANIM, y.BEKLEMEVRAK_GORME, y.ENCOKSATAN_GORME,
        y.REPXPERT_GORME, y.RESIM_GOSTER, y.MUADIL_GOSTER, y.MIKTAR_GOSTERME
    FROM dbo.TB_CARIYETKI AS y
    WHERE y.CARI_KOD = @CARIKOD AND y.TERMINAL_NO IN (ISNULL(@TERMINALNO, 0), 0)
    ORDER BY y.TERMINAL_NO DESC;
END;
GO
