-- ap_CokSatan: the dealer's 100 best-selling products of the last 90 days:
-- quantity on sales invoices (kind 1, 'C') less the quantity returned on
-- returns invoices (kind 2, 'G', lines that name a customer), over every
-- customer; ties by product code; passive products left out. CARIKOD must be
-- a customer the connection's user may see. The hundred are chosen along
-- ix_sthar_fatura_tarih (erp/uygulama_indeksleri.sql) first; the pricing view
-- is read for them only.
CREATE OR ALTER PROCEDURE dbo.ap_CokSatan
    @CARIKOD nvarchar(100)
AS
BEGIN
    SET NOCOUNT ON;
    IF NOT EXISTS (SELECT 1 FROM dbo.vw_oturum_cari AS k WHERE k.CARI_KOD = @CARIKOD)
        THROW 50000, N'Bu müşterinin bilgilerini görme yetkiniz yok.', 1;
    DECLARE @ilk datetime = CAST(DATEADD(DAY, -90, CAST(GETDATE() AS date)) AS datetime);
    -- @sonuc
    SELECT
        u.IMG, u.STOK_KODU AS stok_kodu, u.STOK_ADI AS stok_adi, u.URETICI_KODU, u.MUADIL AS muadil,
        u.MUADILID AS muadil_kod, u.STOK_DURUM AS stok_durum, u.MARKA AS marka, u.ARAC_MARKA AS arac_marka,
        u.LISTE_FIAT, t.MIKTAR AS SATIS_MIKTARI
    FROM (
        SELECT TOP (100)
            h.STOK_KODU, SUM(CASE WHEN h.STHAR_GCKOD = N'C' THEN h.STHAR_GCMIK ELSE -h.STHAR_GCMIK END) AS MIKTAR
        FROM dbo.TBLSTHAR AS h
        INNER JOIN dbo.tb_stoksabit AS s ON s.STOK_KODU = h.STOK_KODU AND s.AKTIF = 1
        WHERE h.STHAR_FTIRSIP IN (N'1', N'2') AND h.STHAR_TARIH >= @ilk
            AND ((h.STHAR_GCKOD = N'C' AND h.STHAR_FTIRSIP = N'1')
                OR (h.STHAR_GCKOD = N'G' AND h.STHAR_FTIRSIP = N'2'
                    AND EXISTS (SELECT 1 FROM dbo.tb_carisabit AS c WHERE c.CARI_KOD = h.STHAR_ACIKLAMA)))
        GROUP BY h.STOK_KODU
        HAVING SUM(CASE WHEN h.STHAR_GCKOD = N'C' THEN h.STHAR_GCMIK ELSE -h.STHAR_GCMIK END) > 0
        ORDER BY MIKTAR DESC, h.STOK_KODU
    ) AS t
    INNER JOIN dbo.vw_katalog_urun AS u ON u.STOK_KODU = t.STOK_KODU
    ORDER BY t.MIKTAR DESC, u.STOK_KODU
    OPTION (RECOMPILE);
END;
GO
