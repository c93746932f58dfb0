-- ap_SiparisKaydetDepo: one order of the customer from the marked basket
-- lines of the scope (TUMU: every line of the customer; else the lines
-- stamped with the caller's role, representative code and terminal), state
-- 'H', priced by vw_katalog_sepet, totals by ap_SiparisToplamHesapla; the
-- ordered lines leave the basket. One transaction: the marked lines are
-- taken under an update lock, so of two callers placing the same basket at
-- once the second waits, then finds nothing marked and is refused; any
-- failure leaves basket and orders as they were. The refusals and their
-- texts are those of the embedded form.
CREATE OR ALTER PROCEDURE dbo.ap_SiparisKaydetDepo
    @CARIKOD nvarchar(100),
    @PLASIYERMI nvarchar(1),
    @PLASIYERKODU nvarchar(100),
    @TERMINALNO int,
    @TUMU bit,
    @SIPARISNOT nvarchar(max),
    @SEVKTIPI nvarchar(100),
    @SEVKFIRMA nvarchar(100),
    @GONDERENID nvarchar(100),
    @NAKLIYE bit,
    @SUBEKODU nvarchar(100),
    @DEPOKODU nvarchar(100)
AS
BEGIN
    SET NOCOUNT ON;
    SET XACT_ABORT ON;
    DECLARE @mesaj nvarchar(2000);
    DECLARE @plasiyer bit = CASE WHEN ISNULL(@PLASIYERMI, N'') = N'E' THEN 1 ELSE 0 END;
    DECLARE @kullaniciPlasiyer nvarchar(100);
    DECLARE @cariDurum nvarchar(10);
    DECLARE @cariPlasiyer nvarchar(100);
    DECLARE @siparisNo int;
    DECLARE @satir TABLE (anahtar int PRIMARY KEY);
    BEGIN TRY
        BEGIN TRANSACTION;
        IF NOT EXISTS (SELECT 1 FROM dbo.tb_carisabit WHERE CARI_KOD = @CARIKOD)
        BEGIN
            SET @mesaj = N'Cari bulunamadı: ' + ISNULL(@CARIKOD, N'');
            THROW 50000, @mesaj, 1;
        END;
        IF NOT EXISTS (SELECT 1 FROM dbo.vw_oturum_cari WHERE CARI_KOD = @CARIKOD)
        BEGIN
            SET @mesaj = N'Bu cari için sipariş verme yetkiniz bulunmamaktadır: ' + @CARIKOD;
            THROW 50000, @mesaj, 1;
        END;
        SELECT
            @kullaniciPlasiyer = CASE
                WHEN @plasiyer = 1
                    THEN COALESCE(
                        (SELECT p.PLASIYER_KODU FROM dbo.tb_plasiyer AS p WHERE p.plasiyer_giris_kodu = @PLASIYERKODU),
                        (SELECT g.PLASIYER_KODU FROM dbo.tb_carisabit AS g WHERE g.CARI_KOD = @PLASIYERKODU))
                ELSE N''
            END,
            @cariDurum = c.CARI_DURUMU,
            @cariPlasiyer = c.PLASIYER_KODU
        FROM dbo.tb_carisabit AS c
        WHERE c.CARI_KOD = @CARIKOD;
        IF @plasiyer = 1 AND @kullaniciPlasiyer IS NULL
        BEGIN
            SET @mesaj = N'Plasiyer bulunamadı: ' + ISNULL(@PLASIYERKODU, N'');
            THROW 50000, @mesaj, 1;
        END;
        IF (@plasiyer = 1 AND @kullaniciPlasiyer <> N'' AND @cariPlasiyer <> @kullaniciPlasiyer)
            OR (@plasiyer = 0 AND ISNULL(@GONDERENID, N'') <> @CARIKOD
                AND NOT EXISTS (
                    SELECT 1 FROM dbo.tb_carisabit AS g
                    INNER JOIN dbo.tb_carisabit AS c ON c.AYNICARI = g.AYNICARI
                    WHERE g.CARI_KOD = @GONDERENID AND c.CARI_KOD = @CARIKOD AND g.AYNICARI <> N''
                ))
        BEGIN
            SET @mesaj = N'Bu cari için sipariş verme yetkiniz bulunmamaktadır: ' + @CARIKOD;
            THROW 50000, @mesaj, 1;
        END;
        IF @plasiyer = 0
            AND COALESCE(
                (SELECT y.SIPARIS_GECME FROM dbo.TB_CARIYETKI AS y WHERE y.CARI_KOD = @CARIKOD AND y.TERMINAL_NO = @TERMINALNO),
                (SELECT y.SIPARIS_GECME FROM dbo.TB_CARIYETKI AS y WHERE y.CARI_KOD = @CARIKOD AND y.TERMINAL_NO = 0),
                1) = 0
            THROW 50000, N'Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır..', 1;
        SELECT TOP (1) @mesaj = COALESCE(NULLIF(LTRIM(RTRIM(ISNULL(a.TUM_MESAJ, N''))), N''), N'Müşteri Tüm işlemlere Kilitli')
        FROM dbo.tb_ayarlar AS a
        WHERE a.TUM_KILIT <> 0 AND @cariDurum = N'C';
        IF @@ROWCOUNT > 0 THROW 50000, @mesaj, 1;
        SELECT TOP (1) @mesaj = COALESCE(NULLIF(LTRIM(RTRIM(ISNULL(a.FATURA_MESAJ, N''))), N''), N'Müşteri Fatura işlemlerine kilitli')
        FROM dbo.tb_ayarlar AS a
        WHERE a.FATURA_KILIT <> 0 AND @cariDurum = N'B';
        IF @@ROWCOUNT > 0 THROW 50000, @mesaj, 1;
        IF LTRIM(RTRIM(ISNULL(@SEVKFIRMA, N''))) = N''
            OR EXISTS (SELECT 1 FROM dbo.tb_sevktipi WHERE SIRA = 0 AND SEVK_TIPI = @SEVKFIRMA)
            THROW 50000, N'Lüften Sevk Şeklini seçiniz...', 1;
        IF LEN(ISNULL(@SIPARISNOT, N'')) > 1000
            THROW 50000, N'Sipariş notu en fazla 1000 karakter olabilir.', 1;
        -- The marked lines of the scope, held until the end.
        INSERT INTO @satir (anahtar)
        SELECT sp.inckeyno
        FROM dbo.tb_sepet AS sp WITH (UPDLOCK, HOLDLOCK)
        WHERE sp.cari_kodu = @CARIKOD AND sp.sp_onay = 1
            AND (ISNULL(@TUMU, 0) <> 0
                OR ((CASE WHEN sp.plasiyermi = N'E' THEN 1 ELSE 0 END) = @plasiyer
                    AND sp.plasiyer_kodu = ISNULL(@PLASIYERKODU, N'')
                    AND sp.terminal_no = ISNULL(@TERMINALNO, 0)));
        SELECT TOP (1) @mesaj = N'Sepette satılmayan ürün var, satırı siliniz: ' + sp.stok_kodu
        FROM dbo.tb_sepet AS sp
        INNER JOIN @satir AS k ON k.anahtar = sp.inckeyno
        WHERE NOT EXISTS (SELECT 1 FROM dbo.tb_stoksabit AS s WHERE s.STOK_KODU = sp.stok_kodu);
        IF @@ROWCOUNT > 0 THROW 50000, @mesaj, 1;
        IF NOT EXISTS (SELECT 1 FROM @satir)
            THROW 50000, N'Sipariş geçmek için en az bir tane stok işaretlemelisiniz...', 1;
        SELECT
            v.INCKEYNO, v.cari_kodu, v.stok_kodu, v.miktar, v.kayit_id, v.terminal_no, v.sp_not, v.cep_isk,
            v.OZELFIYAT, v.kayit_zamani, v.NETMALIYET, v.BRUT_FIAT, v.KDV_ORANI, v.ORAN1, v.ORAN2, v.ORAN3,
            v.ORAN4, v.ORAN5, v.ORAN6, v.ORAN7, v.CEP_ORAN, v.Liste_fiat
        INTO #satir
        FROM dbo.vw_katalog_sepet AS v
        INNER JOIN @satir AS k ON k.anahtar = v.INCKEYNO;
        INSERT INTO dbo.tb_siparis (
            cari_kodu, kayit_carikodu, plasiyermi, plasiyer_kodu, terminal_no, gonderen_id, kosul_kodu,
            genel_isk1o, genel_isk2o, genel_isk3o, siparis_not, SEVKTIPI, SEVKFIRMA, SUBE_KODU, DEPO_KODU,
            ISNAKLIYE, NAKLIYE_TUTAR, vade, onaylanmis
        )
        SELECT
            c.CARI_KOD, c.CARI_KOD, CASE WHEN @plasiyer = 1 THEN N'E' ELSE N'H' END,
            ISNULL(@PLASIYERKODU, N''), ISNULL(@TERMINALNO, 0), ISNULL(@GONDERENID, N''), c.KOSUL_KODU,
            o.ORAN1, o.ORAN2, o.ORAN3,
            ISNULL(@SIPARISNOT, N''), ISNULL(@SEVKTIPI, N''), @SEVKFIRMA,
            COALESCE(NULLIF(@SUBEKODU, N''), a.SUBE_KODU, N'0'),
            COALESCE(TRY_CAST(NULLIF(@DEPOKODU, N'') AS int), a.DEPO_KODU, 1),
            CASE WHEN ISNULL(@NAKLIYE, 0) <> 0 THEN 1 ELSE 0 END,
            CASE WHEN ISNULL(@NAKLIYE, 0) <> 0 THEN ISNULL(a.NAKLIYE_TUTAR, 0) ELSE 0 END,
            c.VADE_GUNU, N'H'
        FROM dbo.tb_carisabit AS c
        OUTER APPLY (SELECT TOP (1) x.ORAN1, x.ORAN2, x.ORAN3 FROM #satir AS x) AS o
        OUTER APPLY (SELECT TOP (1) y.SUBE_KODU, y.DEPO_KODU, y.NAKLIYE_TUTAR FROM dbo.tb_ayarlar AS y ORDER BY y.ID) AS a
        WHERE c.CARI_KOD = @CARIKOD;
        SET @siparisNo = CAST(SCOPE_IDENTITY() AS int);
        INSERT INTO dbo.tb_siparisdetay (
            siparis_no, stok_kodu, miktar, netfiyat, brutfiyat, kdv_orani, isk1, isk2, isk3, isk4,
            isk5, isk6, liste_fiat, doviz_tipi, cari_kodu, kosul_kodu, genel_isk1, genel_isk2,
            genel_isk3, kayit_id, gonderen_id, terminal_no, sp_not, cep_isk, OZELFIYAT, DEPO_KODU
        )
        SELECT
            @siparisNo, t.stok_kodu, t.miktar, t.NETMALIYET, t.BRUT_FIAT, t.KDV_ORANI, t.ORAN4, t.ORAN5, t.ORAN6,
            t.CEP_ORAN, t.ORAN7, 0, t.Liste_fiat, ISNULL(s.DOVIZ_TIPI, 0), t.cari_kodu, c.KOSUL_KODU, t.ORAN1,
            t.ORAN2, t.ORAN3, t.kayit_id, ISNULL(@GONDERENID, N''), t.terminal_no, t.sp_not, t.cep_isk, t.OZELFIYAT,
            h.DEPO_KODU
        FROM #satir AS t
        INNER JOIN dbo.tb_carisabit AS c ON c.CARI_KOD = t.cari_kodu
        INNER JOIN dbo.tb_siparis AS h ON h.siparis_no = @siparisNo
        LEFT JOIN dbo.tb_stoksabit AS s ON s.STOK_KODU = t.stok_kodu
        ORDER BY t.kayit_zamani, t.INCKEYNO;
        EXEC dbo.ap_SiparisToplamHesapla @SIPARISNO = @siparisNo;
        DELETE sp
        FROM dbo.tb_sepet AS sp
        INNER JOIN @satir AS k ON k.anahtar = sp.inckeyno;
        COMMIT TRANSACTION;
    END TRY
    BEGIN CATCH
        IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
        THROW;
    END CATCH;
    -- @sonuc
    SELECT @siparisNo AS SIPARIS_NO;
END;
GO
