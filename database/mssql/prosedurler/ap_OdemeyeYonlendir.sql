-- ap_OdemeyeYonlendir: whether an order of this amount must be paid through
-- the virtual POS first (a prepayment customer ordering himself while the
-- virtual POS is in use), and the amount with the freight charge; no row for
-- a customer the connection's user may not see.
CREATE OR ALTER PROCEDURE dbo.ap_OdemeyeYonlendir
    @CARIKOD nvarchar(100),
    @TUTAR float,
    @NAKLIYE bit,
    @PLASIYERMI bit
AS
BEGIN
    SET NOCOUNT ON;
    SELECT
        CASE
            WHEN ISNULL(c.ONODEMELI, 0) <> 0 AND ISNULL(a.SANALPOS_ISACTIVE, 0) <> 0
                AND ISNULL(@PLASIYERMI, 0) = 0 AND ISNULL(@TUTAR, 0) > 0
                THEN 1
            ELSE 0
        END AS ODEME,
        ROUND(ISNULL(@TUTAR, 0) + CASE WHEN ISNULL(@NAKLIYE, 0) <> 0 THEN ISNULL(a.NAKLIYE_TUTAR, 0) ELSE 0 END, 2)
        AS TUTAR
    FROM dbo.tb_carisabit AS c
    INNER JOIN dbo.vw_oturum_cari AS k ON k.CARI_KOD = c.CARI_KOD
    OUTER APPLY (SELECT TOP (1) y.SANALPOS_ISACTIVE, y.NAKLIYE_TUTAR FROM dbo.tb_ayarlar AS y ORDER BY y.ID) AS a
    WHERE c.CARI_KOD = @CARIKOD;
END;
GO
