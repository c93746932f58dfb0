-- ap_KritikStok: products whose main-warehouse balance is at or below their
-- minimum (ASGARI_STOK > 0), at most 1000: the highest minimum first (the
-- products the dealer means to keep most of), then by code, read along the
-- filtered ix_stoksabit_kritik (ASGARI_STOK DESC, STOK_KODU) so the scan stops
-- after the thousandth; with what is open on customer and supplier orders;
-- passive products left out.
CREATE OR ALTER PROCEDURE dbo.ap_KritikStok
AS
BEGIN
    SET NOCOUNT ON;
    -- @sonuc
    SELECT TOP (1000)
        s.STOK_KODU AS stok_kodu, s.STOK_ADI AS stok_adi, s.URETICI_KODU, s.MARKA AS marka, s.KOD_2, s.KOD_3,
        b.GIRIS_MIK, b.CIKIS_MIK, b.DEPO1 AS STOK_BAKIYE, s.ASGARI_STOK AS asgari_stok, s.AZAMI_STOK,
        ISNULL((SELECT SUM(a.KALANMIK) FROM dbo.vw_acik_siparis_satiri AS a WHERE a.STOK_KODU = s.STOK_KODU), 0)
        AS STOK_MUSSIPMIK,
        ISNULL((
            SELECT SUM(t.STHAR_GCMIK - t.FIRMA_DOVTUT) FROM dbo.TBLSIPATRA AS t
            WHERE t.STOK_KODU = s.STOK_KODU AND t.STHAR_GCKOD = N'G' AND t.STHAR_HTUR = N'H'
                AND t.STHAR_GCMIK > t.FIRMA_DOVTUT
        ), 0) AS stok_satsipmik,
        s.SATIS_FIAT1, s.SATIS_FIAT2, s.ALIS_FIAT1, s.ALIS_FIAT2
    FROM dbo.tb_stoksabit AS s
    INNER JOIN dbo.TB_STOKBAKIYE AS b ON b.STOK_KODU = s.STOK_KODU
    WHERE s.ASGARI_STOK > 0 AND b.DEPO1 <= s.ASGARI_STOK AND s.AKTIF = 1
    ORDER BY s.ASGARI_STOK DESC, s.STOK_KODU;
END;
GO
