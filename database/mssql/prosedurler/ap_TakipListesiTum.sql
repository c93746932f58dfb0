-- ap_TakipListesiTum: every watched product of the customers of
-- representative PLASIYERKODU (of every customer the user may see when it is
-- null or empty), newest entry first: the customer, the product with its
-- first-warehouse balance and list price, the wanted quantity and when it was
-- entered. An entry whose product is gone is listed with blanks. The product
-- values are computed for the listed entries only (VW_LISTE by STOK_ID).
CREATE OR ALTER PROCEDURE dbo.ap_TakipListesiTum
    @PLASIYERKODU nvarchar(100)
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @plasiyer nvarchar(100) = ISNULL(@PLASIYERKODU, N'');
    -- @sonuc
    SELECT
        t.CARI_KODU AS cari_kod, c.CARI_ISIM AS cari_isim, t.STOK_KODU AS stok_kodu,
        ISNULL(l.STOK_ADI, N'') AS stok_adi, ISNULL(l.URETICI_KODU, N'') AS URETICI_KODU, c.PLASIYER_KODU,
        t.KAYIT_ZAMANI, ISNULL(l.MARKA, N'') AS marka, ISNULL(l.STOK_BAKIYE, 0) AS STOK_BAKIYE,
        ISNULL(l.LISTE_FIAT, 0) AS LISTE_FIAT, t.MIKTAR AS miktar, t.INCKEYNO
    FROM dbo.tb_stoktakiplistesi AS t
    INNER JOIN dbo.vw_oturum_cari AS k ON k.CARI_KOD = t.CARI_KODU
    INNER JOIN dbo.tb_carisabit AS c ON c.CARI_KOD = t.CARI_KODU
    LEFT JOIN dbo.tb_stoksabit AS s ON s.STOK_KODU = t.STOK_KODU
    OUTER APPLY (
        SELECT v.STOK_ADI, v.URETICI_KODU, v.MARKA, v.STOK_BAKIYE, v.LISTE_FIAT
        FROM dbo.VW_LISTE AS v
        WHERE v.STOK_ID = s.STOK_ID
    ) AS l
    WHERE @plasiyer = N'' OR c.PLASIYER_KODU = @plasiyer
    ORDER BY t.KAYIT_ZAMANI DESC, t.INCKEYNO DESC
    OPTION (RECOMPILE);
END;
GO
