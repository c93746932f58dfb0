-- ap_TakipListesiGelen: the watched products of the customer that have come
-- into stock: the first warehouse's state is "1VAR" or "2KRT" now. onay is
-- the tick the arrivals dialog keeps between checks. Only a customer the
-- connection's user may see has rows; the product values are computed for
-- the customer's entries only.
CREATE OR ALTER PROCEDURE dbo.ap_TakipListesiGelen
    @CARIKOD nvarchar(100)
AS
BEGIN
    SET NOCOUNT ON;
    -- @sonuc
    SELECT
        t.INCKEYNO AS inckeyno, l.STOK_KODU AS stok_kodu, l.STOK_ADI AS stok_adi, t.MIKTAR AS miktar,
        l.STOK_DURUM AS stok_durum, t.onay, l.MARKA, l.URETICI_KODU
    FROM dbo.tb_stoktakiplistesi AS t
    INNER JOIN dbo.vw_oturum_cari AS k ON k.CARI_KOD = t.CARI_KODU
    INNER JOIN dbo.tb_stoksabit AS s ON s.STOK_KODU = t.STOK_KODU
    CROSS APPLY (
        SELECT v.STOK_KODU, v.STOK_ADI, v.MARKA, v.URETICI_KODU, v.STOK_DURUM
        FROM dbo.VW_LISTE AS v
        WHERE v.STOK_ID = s.STOK_ID
    ) AS l
    WHERE t.CARI_KODU = @CARIKOD AND l.STOK_DURUM IN (N'1VAR', N'2KRT')
    ORDER BY t.INCKEYNO;
END;
GO
