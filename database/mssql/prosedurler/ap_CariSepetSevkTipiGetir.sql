-- ap_CariSepetSevkTipiGetir: the shipping methods offered to a customer (his
-- own rows and the rows for every customer; representatives' rows only when
-- TIP), headed by the prompt row; SEVK_DETAY names the customer's last order
-- sent that way. A customer with no method gets no row.
CREATE OR ALTER PROCEDURE dbo.ap_CariSepetSevkTipiGetir
    @CARIKOD nvarchar(100),
    @TIP bit
AS
BEGIN
    SET NOCOUNT ON;
    SELECT x.SEVK_TIPI, x.SEVK_ACIKLAMA, x.SEVK_DETAY
    FROM (
        SELECT 0 AS K, p.SIRA, p.SEVK_TIPI, p.SEVK_ACIKLAMA, N'' AS SEVK_DETAY
        FROM dbo.tb_sevktipi AS p
        WHERE p.SIRA = 0 AND p.CARI_KOD = N''
            AND EXISTS (
                SELECT 1 FROM dbo.tb_sevktipi AS t
                WHERE t.SIRA > 0 AND t.CARI_KOD IN (@CARIKOD, N'') AND (t.PLASIYER = 0 OR ISNULL(@TIP, 0) <> 0)
            )
        UNION ALL
        SELECT
            1 AS K, t.SIRA, t.SEVK_TIPI, t.SEVK_ACIKLAMA,
            ISNULL(
                (SELECT TOP (1) CONVERT(nvarchar(10), s.tarih, 104) + N' - ' + CAST(s.siparis_no AS nvarchar(20))
                    + N' nolu sipariş'
                FROM dbo.tb_siparis AS s
                WHERE s.cari_kodu = @CARIKOD AND s.SEVKFIRMA = t.SEVK_TIPI AND s.onaylanmis <> N'S'
                ORDER BY s.siparis_no DESC),
                N'') AS SEVK_DETAY
        FROM dbo.tb_sevktipi AS t
        WHERE t.SIRA > 0 AND t.CARI_KOD IN (@CARIKOD, N'') AND (t.PLASIYER = 0 OR ISNULL(@TIP, 0) <> 0)
    ) AS x
    ORDER BY x.K, x.SIRA, x.SEVK_TIPI;
END;
GO
