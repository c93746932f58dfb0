-- ap_StokBilgiGetir: the product information of the add-to-basket dialog,
-- priced for the customer by the rules of the product list; no row for an
-- unknown product or customer.
CREATE OR ALTER PROCEDURE dbo.ap_StokBilgiGetir
    @STOK_KODU nvarchar(100),
    @CARIKOD nvarchar(100)
AS
BEGIN
    SET NOCOUNT ON;
    SELECT
        l.stok_kodu AS STOK_KODU, l.stok_adi AS STOK_ADI, l.LISTE_FIAT AS LISTE_FIAT,
        l.netmaliyet AS NETMALIYET, l.KDVNETMALIYET AS KDVNETMALIYET,
        l.stok_durum AS STOK_DURUM, l.stok_durum1 AS STOK_DURUM1, l.stok_durum2 AS STOK_DURUM2,
        CAST(l.TSTOKDURUM AS int) AS TSTOKDURUM,
        l.br1_payda AS BR1_PAYDA, l.br2_payda AS BR2_PAYDA, l.olcu_br1 AS OLCU_BR1,
        l.KISIT AS KISIT, CAST(l.IMG AS int) AS IMG,
        CASE
            WHEN LTRIM(RTRIM(l.UYARI)) <> N'' THEN LTRIM(RTRIM(l.UYARI))
            WHEN l.AKTIF = 0 THEN N'Bu ürün satıştan kaldırılmıştır. Yine de sipariş vermek istiyor musunuz?'
            ELSE N''
        END AS UYARI,
        l.KAMPANYA AS KAMPANYA
    FROM dbo.vw_katalog_liste AS l
    WHERE l.stok_kodu = @STOK_KODU AND l.CARI_KOD = @CARIKOD;
END;
GO
