-- ap_Sepet: the basket of the scope with its prices (vw_katalog_sepet) in the
-- order the lines were added, and the totals of its marked lines (sp_onay 1),
-- each sum taken unrounded and rounded once to 2 decimals (see the embedded
-- form for the rule). Lines whose product no longer exists stay visible,
-- without prices. TUMU: every line of the customer; else the lines stamped
-- with the caller's role, representative code and terminal.
CREATE OR ALTER PROCEDURE dbo.ap_Sepet
    @CARIKOD nvarchar(100),
    @PLASIYERMI nvarchar(1),
    @PLASIYERKODU nvarchar(100),
    @TERMINALNO int,
    @TUMU bit,
    @BRUTTUTAR float OUTPUT,
    @SATIRISK float OUTPUT,
    @TOPLAMISK float OUTPUT,
    @KDV float OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    SELECT
        @BRUTTUTAR = ROUND(ISNULL(SUM(v.BRUT), 0), 2),
        @SATIRISK = ROUND(ISNULL(SUM(v.SATIR_ISK), 0), 2),
        @TOPLAMISK = ROUND(ISNULL(SUM(v.TUTAR_ISK), 0), 2),
        @KDV = ROUND(ISNULL(SUM(v.SATIR_KDV), 0), 2)
    FROM dbo.vw_katalog_sepet AS v
    WHERE v.cari_kodu = @CARIKOD AND v.sp_onay = 1
        AND (ISNULL(@TUMU, 0) <> 0
            OR ((CASE WHEN v.plasiyermi = N'E' THEN 1 ELSE 0 END) = (CASE WHEN ISNULL(@PLASIYERMI, N'') = N'E' THEN 1 ELSE 0 END)
                AND v.plasiyer_kodu = ISNULL(@PLASIYERKODU, N'')
                AND v.terminal_no = ISNULL(@TERMINALNO, 0)));
    SELECT
        v.INCKEYNO, v.cari_kodu, v.stok_kodu, v.miktar, v.plasiyermi, v.plasiyer_kodu, v.terminal_no,
        v.cep_isk, v.kayit_id, v.sp_not, v.OZELFIYAT, v.sp_onay, v.kayit_zamani, v.STOK_ADI, v.IMG,
        v.sepet_kayit, v.uretici_kodu, v.marka, v.muadil, v.muadil_kod, v.stok_durum, v.stok_durum1,
        v.stok_durum2, v.stok_durum3, v.TSTOKDURUM, v.STOK_BAKIYE, v.STOK_BAKIYE1, v.STOK_BAKIYE2,
        v.STOK_BAKIYE3, v.olcu_br1, v.Liste_fiat, v.ORAN1, v.ORAN2, v.ORAN3, v.ORAN4, v.ORAN5, v.ORAN6,
        v.ORAN7, v.raf_kodu, v.KAMPANYA, v.RENK1, v.KDV_ORANI, v.GENEL_CARPAN, v.CEP_ORAN, v.BRUT_FIAT,
        v.SATIR_CARPAN, v.NETMALIYET, v.KDVNETMALIYET, v.NETTOPLAM, v.KDVLINETTOPLAM, v.BRUT, v.SATIR_ISK,
        v.TUTAR_ISK, v.SATIR_KDV
    FROM dbo.vw_katalog_sepet AS v
    WHERE v.cari_kodu = @CARIKOD
        AND (ISNULL(@TUMU, 0) <> 0
            OR ((CASE WHEN v.plasiyermi = N'E' THEN 1 ELSE 0 END) = (CASE WHEN ISNULL(@PLASIYERMI, N'') = N'E' THEN 1 ELSE 0 END)
                AND v.plasiyer_kodu = ISNULL(@PLASIYERKODU, N'')
                AND v.terminal_no = ISNULL(@TERMINALNO, 0)))
    UNION ALL
    SELECT
        sp.inckeyno AS INCKEYNO, sp.cari_kodu AS cari_kodu, sp.stok_kodu AS stok_kodu, sp.miktar AS miktar,
        sp.plasiyermi AS plasiyermi, sp.plasiyer_kodu AS plasiyer_kodu, sp.terminal_no AS terminal_no,
        sp.cep_isk AS cep_isk, sp.kayit_id AS kayit_id, sp.sp_not AS sp_not, sp.OZELFIYAT AS OZELFIYAT,
        sp.sp_onay AS sp_onay, sp.kayit_zamani AS kayit_zamani, N'' AS STOK_ADI, N'0' AS IMG, sp.kayit_id AS
        sepet_kayit, NULL AS uretici_kodu, NULL AS marka, 0 AS muadil, NULL AS muadil_kod, N'5YOK' AS
        stok_durum, N'5YOK' AS stok_durum1, N'5YOK' AS stok_durum2, N'5YOK' AS stok_durum3, N'0' AS
        TSTOKDURUM, NULL AS STOK_BAKIYE, NULL AS STOK_BAKIYE1, NULL AS STOK_BAKIYE2, NULL AS STOK_BAKIYE3,
        NULL AS olcu_br1, 0 AS Liste_fiat, NULL AS ORAN1, NULL AS ORAN2, NULL AS ORAN3, NULL AS ORAN4, NULL AS
        ORAN5, NULL AS ORAN6, NULL AS ORAN7, NULL AS raf_kodu, 0 AS KAMPANYA, NULL AS RENK1, NULL AS
        KDV_ORANI, NULL AS GENEL_CARPAN, NULL AS CEP_ORAN, NULL AS BRUT_FIAT, NULL AS SATIR_CARPAN, 0 AS
        NETMALIYET, 0 AS KDVNETMALIYET, 0 AS NETTOPLAM, 0 AS KDVLINETTOPLAM, 0 AS BRUT, 0 AS SATIR_ISK, 0 AS
        TUTAR_ISK, 0 AS SATIR_KDV
    FROM dbo.tb_sepet AS sp
    WHERE sp.cari_kodu = @CARIKOD
        AND NOT EXISTS (SELECT 1 FROM dbo.tb_stoksabit AS s WHERE s.STOK_KODU = sp.stok_kodu)
        AND (ISNULL(@TUMU, 0) <> 0
            OR ((CASE WHEN sp.plasiyermi = N'E' THEN 1 ELSE 0 END) = (CASE WHEN ISNULL(@PLASIYERMI, N'') = N'E' THEN 1 ELSE 0 END)
                AND sp.plasiyer_kodu = ISNULL(@PLASIYERKODU, N'')
                AND sp.terminal_no = ISNULL(@TERMINALNO, 0)))
    ORDER BY kayit_zamani, INCKEYNO;
END;
GO
