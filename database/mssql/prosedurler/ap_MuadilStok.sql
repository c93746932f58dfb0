-- ap_MuadilStok: the products of equivalence group MUADILID with the prices
-- of customer CARIKOD and their stock, for the equivalents window (prices
-- from vw_katalog_liste, the one place they are computed). Group 0, blank or
-- not a number lists nothing; passive products only for representatives.
CREATE OR ALTER PROCEDURE dbo.ap_MuadilStok
    @CARIKOD nvarchar(100),
    @MUADILID nvarchar(100),
    @ISPLASIYER bit
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @m nvarchar(100) = LTRIM(RTRIM(ISNULL(@MUADILID, N'')));
    DECLARE @grup int = CASE
        WHEN @m <> N'' AND @m NOT LIKE N'%[^0-9]%' AND LEN(@m) <= 9 THEN CAST(@m AS int)
        ELSE 0
    END;
    DECLARE @plasiyer int = CASE WHEN ISNULL(@ISPLASIYER, 0) <> 0 THEN 1 ELSE 0 END;
    -- @sonuc
    SELECT l.IMG AS IMG, l.stok_kodu AS STOK_KODU, l.stok_adi AS STOK_ADI, l.Marka AS MARKA,
        l.uretici_kodu AS URETICI_KODU, l.br1_payda AS br1_payda, l.br2_payda AS br2_payda,
        l.STOKICON AS STOKICON, l.stok_durum AS STOK_DURUM, l.stok_durum1 AS STOK_DURUM1,
        l.stok_durum2 AS STOK_DURUM2, l.stok_bakiye AS STOK_BAKIYE, l.stok_bakiye1 AS STOK_BAKIYE1,
        l.stok_bakiye2 AS STOK_BAKIYE2, l.netmaliyet AS NETMALIYET, l.KDVNETMALIYET AS KDVNETMALIYET
    FROM dbo.vw_katalog_liste AS l
    INNER JOIN dbo.tb_stoksabit AS s ON s.STOK_ID = l.STOK_ID
    WHERE l.CARI_KOD = @CARIKOD
        AND @grup <> 0
        AND s.MUADILID = @grup
        AND (@plasiyer = 1 OR l.AKTIF = 1)
    ORDER BY l.stok_kodu;
END;
GO
