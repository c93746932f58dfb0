-- ap_BekleyenSiparisMiktar: the quantity of the product still open on earlier
-- orders of the customer: open ERP customer-order lines (less balances the
-- customer cancelled that wait for closing) plus the lines of orders waiting
-- for transfer ('H', 'X'). Always one row.
CREATE OR ALTER PROCEDURE dbo.ap_BekleyenSiparisMiktar
    @STOKKODU nvarchar(100),
    @CARIKODU nvarchar(100)
AS
BEGIN
    SET NOCOUNT ON;
    SELECT
        ISNULL((
            SELECT SUM(t.STHAR_GCMIK - t.FIRMA_DOVTUT)
            FROM dbo.TBLSIPATRA AS t
            INNER JOIN dbo.TBLSIPAMAS AS m
                ON m.FATIRS_NO = t.FISNO AND m.FTIRSIP = t.STHAR_FTIRSIP AND m.CARI_KODU = t.STHAR_ACIKLAMA
            WHERE t.STOK_KODU = @STOKKODU AND m.CARI_KODU = @CARIKODU
                AND t.STHAR_HTUR = N'H' AND t.STHAR_GCKOD = N'C'
                AND ISNULL(m.UPDATE_KODU, N'') <> N'Y' AND m.TIPI NOT IN (1, 3)
                AND ISNULL(t.C_YEDEK6, N'') <> N'P'
                AND ((t.L_YEDEK9 <> -1 AND (t.STHAR_GCMIK > t.FIRMA_DOVTUT OR t.STHAR_MALFISK <> t.FIRMA_DOVMAL))
                    OR (t.L_YEDEK9 = -1 AND (t.STHAR_GCMIK2 <> t.FIRMA_DOVTUT OR t.KKMALF <> t.FIRMA_DOVMAL)))
                AND t.STHAR_GCMIK > t.FIRMA_DOVTUT
                AND NOT EXISTS (
                    SELECT 1 FROM dbo.tb_siparisbakiyeislem AS i
                    WHERE i.cari_kod = m.CARI_KODU AND i.stok_kodu = t.STOK_KODU
                        AND i.siparis_no = CAST(t.FISNO AS nvarchar(100)) AND i.islem = N'IPTAL' AND i.durum = N'A'
                )
        ), 0)
        + ISNULL((
            SELECT SUM(d.miktar)
            FROM dbo.tb_siparisdetay AS d
            INNER JOIN dbo.tb_siparis AS o ON o.siparis_no = d.siparis_no
            WHERE d.stok_kodu = @STOKKODU AND o.cari_kodu = @CARIKODU AND o.onaylanmis IN (N'H', N'X')
        ), 0) AS MIKTAR;
END;
GO
