-- ap_TedarikciStokAciklama: the hint of the factory-stock cell, one row when
-- the supplier holds stock; a representative also reads the quantity on open
-- supplier orders.
CREATE OR ALTER PROCEDURE dbo.ap_TedarikciStokAciklama
    @STOKKODU nvarchar(100),
    @PLASIYERMI bit
AS
BEGIN
    SET NOCOUNT ON;
    SELECT
        CASE
            WHEN LTRIM(RTRIM(s.TEDARIKCI_ACIKLAMA)) <> N'' THEN LTRIM(RTRIM(s.TEDARIKCI_ACIKLAMA))
            ELSE N'Tedarikçi stoğunda mevcut'
        END
        + CASE
            WHEN ISNULL(@PLASIYERMI, 0) <> 0 AND ISNULL(y.YOLDAKI_MIK, 0) > 0
                THEN NCHAR(13) + N'Yoldaki miktar: '
                    + CASE
                        WHEN y.YOLDAKI_MIK = FLOOR(y.YOLDAKI_MIK) THEN CAST(CAST(y.YOLDAKI_MIK AS bigint) AS nvarchar(30))
                        ELSE CONVERT(nvarchar(30), y.YOLDAKI_MIK)
                    END
                    + N' ' + s.OLCU_BR1
            ELSE N''
        END AS ACIKLAMA
    FROM dbo.tb_stoksabit AS s
    LEFT JOIN dbo.TB_STOKBAKIYE AS y ON y.STOK_KODU = s.STOK_KODU
    WHERE s.STOK_KODU = @STOKKODU AND s.TEDARIKCI_STOK <> 0;
END;
GO
