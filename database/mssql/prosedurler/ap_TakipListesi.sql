-- ap_TakipListesi: the watch list of one customer, oldest entry first, with
-- the product's name, brand, manufacturer code and the stock state of the
-- first warehouse; an entry whose product is gone keeps its row with blanks
-- (state "5YOK") so that it can still be deleted. Only a customer the
-- connection's user may see has rows.
CREATE OR ALTER PROCEDURE dbo.ap_TakipListesi
    @CARIKOD nvarchar(100)
AS
BEGIN
    SET NOCOUNT ON;
    -- @sonuc
    SELECT t.INCKEYNO, t.STOK_KODU AS stok_kodu, ISNULL(l.STOK_ADI, N'') AS stok_Adi,
        ISNULL(l.MARKA, N'') AS MARKA, ISNULL(l.URETICI_KODU, N'') AS URETICI_KODU,
        t.MIKTAR AS miktar, ISNULL(l.STOK_DURUM, N'5YOK') AS stok_durum
    FROM dbo.tb_stoktakiplistesi AS t
    INNER JOIN dbo.vw_oturum_cari AS k ON k.CARI_KOD = t.CARI_KODU
    LEFT JOIN dbo.tb_stoksabit AS s ON s.STOK_KODU = t.STOK_KODU
    OUTER APPLY (
        SELECT v.STOK_ADI, v.MARKA, v.URETICI_KODU, v.STOK_DURUM
        FROM dbo.VW_LISTE AS v
        WHERE v.STOK_ID = s.STOK_ID
    ) AS l
    WHERE t.CARI_KODU = @CARIKOD
    ORDER BY t.INCKEYNO;
END;
GO
