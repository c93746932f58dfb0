-- ap_SiparisDetayKalem: the lines of one order for the order detail window,
-- in the order they were written, with product name, brand, codes, minimum
-- quantity and the first warehouse's balance.
CREATE OR ALTER PROCEDURE dbo.ap_SiparisDetayKalem
    @siparis_no int
AS
BEGIN
    SET NOCOUNT ON;
    -- @sonuc
    SELECT
        ROW_NUMBER() OVER (ORDER BY d.inckeyno) AS SIRA, d.inckeyno, d.siparis_no,
        d.stok_kodu AS STOK_KODU, ISNULL(s.STOK_ADI, N'') AS STOK_ADI, d.sp_not,
        ISNULL(s.MARKA, N'') AS MARKA, ISNULL(s.URETICI_KODU, N'') AS URETICI_KODU,
        ISNULL(s.KULL1S, N'') AS RAF_KODU, d.brutfiyat, d.miktar AS MIKTAR,
        d.genel_isk1, d.genel_isk2, d.genel_isk3, d.isk1, d.isk2, d.isk3, d.isk4, d.isk5, d.isk6,
        d.netfiyat, d.miktar * d.netfiyat AS NETTOPLAM, ISNULL(b.DEPO1, 0) AS STOK_BAKIYE,
        d.DEPO_KODU, d.kdv_orani AS KDV_ORANI, ISNULL(s.BR1_PAYDA, 1) AS br1_payda, d.cari_kodu
    FROM dbo.tb_siparisdetay AS d
    LEFT JOIN dbo.tb_stoksabit AS s ON s.STOK_KODU = d.stok_kodu
    LEFT JOIN dbo.TB_STOKBAKIYE AS b ON b.STOK_KODU = d.stok_kodu
    WHERE d.siparis_no = @siparis_no
    ORDER BY d.inckeyno;
END;
GO
