-- ap_SevkeHazirStok: open customer-order lines that the stock can ship now.
-- The stock of the main warehouse (DEPO1) is given to the open lines of a
-- product oldest first (order date, order, line), over every customer; a line
-- is ready when the lines before it leave stock for it: durumu 'TAMAMI' when
-- the stock covers its whole remaining quantity, 'KISMEN' when only a part.
-- Listed are the ready lines of the customers the user may see, by region,
-- representative, customer and order. kalantutar = remaining quantity x the
-- line's net price. The running sum is taken over every customer before the
-- scope is applied (the scope is no column of its partition, so the
-- optimiser does not push it below the window).
CREATE OR ALTER PROCEDURE dbo.ap_SevkeHazirStok
AS
BEGIN
    SET NOCOUNT ON;
    -- @sonuc
    WITH a AS (
        SELECT
            b.INCKEYNO, b.FISNO, b.TARIH, b.STOK_KODU, b.CARI_KODU, b.STHAR_GCMIK, b.TESLIMMIK, b.KALANMIK,
            b.STHAR_NF, ISNULL(s.DEPO1, 0) AS STOK,
            SUM(b.KALANMIK) OVER (
                PARTITION BY b.STOK_KODU ORDER BY b.TARIH, b.FISNO, b.INCKEYNO ROWS UNBOUNDED PRECEDING
            ) AS BIRIKEN
        FROM dbo.vw_siparis_bakiye AS b
        LEFT JOIN dbo.TB_STOKBAKIYE AS s ON s.STOK_KODU = b.STOK_KODU
    )

    SELECT
        c.KOD1 AS kod1, c.PLASIYER_KODU, a.CARI_KODU AS CARI_KOD, c.CARI_ISIM AS cari_isim, a.FISNO AS fisno,
        a.TARIH AS tarih, a.STOK_KODU AS stok_kodu, ISNULL(u.STOK_ADI, N'') AS stok_adi,
        ISNULL(u.URETICI_KODU, N'') AS URETICI_KODU, ISNULL(u.MARKA, N'') AS MARKA,
        ISNULL(u.GRUP_KODU, N'') AS GRUP_KODU,
        ISNULL(u.KOD_1, N'') AS KOD_1, ISNULL(u.KOD_2, N'') AS KOD_2, ISNULL(u.KOD_3, N'') AS KOD_3,
        CASE WHEN a.BIRIKEN <= a.STOK THEN N'TAMAMI' ELSE N'KISMEN' END AS durumu,
        a.STOK AS BAKIYE, a.STHAR_GCMIK AS miktar, a.TESLIMMIK, a.KALANMIK,
        ROUND(a.KALANMIK * a.STHAR_NF, 2) AS kalantutar, a.INCKEYNO
    FROM a
    INNER JOIN dbo.vw_oturum_cari AS k ON k.CARI_KOD = a.CARI_KODU
    INNER JOIN dbo.tb_carisabit AS c ON c.CARI_KOD = a.CARI_KODU
    LEFT JOIN dbo.tb_stoksabit AS u ON u.STOK_KODU = a.STOK_KODU
    WHERE a.BIRIKEN - a.KALANMIK < a.STOK
    ORDER BY c.KOD1, c.PLASIYER_KODU, a.CARI_KODU, a.TARIH, a.FISNO, a.INCKEYNO;
END;
GO
