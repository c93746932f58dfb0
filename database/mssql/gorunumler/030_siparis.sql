-- Order totals: the one rule by which an order header's amounts follow from
-- its lines (see the embedded views_siparis.sql): sums unrounded, each
-- amount rounded once to 2 decimals, as the basket totals.
CREATE OR ALTER VIEW dbo.vw_siparis_toplam AS
SELECT
    t.siparis_no, t.cari_kodu, t.KALEMADEDI,
    ROUND(t.BRUT, 2) AS brut_toplam,
    ROUND(t.ISK, 2) AS iskonto,
    ROUND(t.KDV, 2) AS kdv,
    ROUND(ROUND(t.BRUT, 2) - ROUND(t.ISK, 2) + ROUND(t.KDV, 2), 2) AS genel_toplam,
    ROUND(t.g1 / 100.0 * (t.BRUT - t.SATIRISK), 2) AS genel_isk1t,
    ROUND(t.g2 / 100.0 * ((t.BRUT - t.SATIRISK) - t.g1 / 100.0 * (t.BRUT - t.SATIRISK)), 2) AS genel_isk2t,
    ROUND(t.g3 / 100.0 * ((t.BRUT - t.SATIRISK) - t.g1 / 100.0 * (t.BRUT - t.SATIRISK)
        - t.g2 / 100.0 * ((t.BRUT - t.SATIRISK) - t.g1 / 100.0 * (t.BRUT - t.SATIRISK))), 2) AS genel_isk3t,
    ROUND(t.SATIRISK, 2) AS satir_isk
FROM (
    SELECT
        s.siparis_no, s.cari_kodu, s.genel_isk1o AS g1, s.genel_isk2o AS g2, s.genel_isk3o AS g3,
        COUNT(l.inckeyno) AS KALEMADEDI,
        ISNULL(SUM(l.miktar * l.brutfiyat), 0) AS BRUT,
        ISNULL(SUM(l.miktar * l.brutfiyat
            * (1 - ((1 - l.isk1 / 100.0) * (1 - l.isk2 / 100.0) * (1 - l.isk3 / 100.0)
                * (1 - l.isk4 / 100.0) * (1 - l.isk5 / 100.0) * (1 - l.isk6 / 100.0)))), 0) AS SATIRISK,
        ISNULL(SUM(l.miktar * l.brutfiyat
            * (1 - ((1 - s.genel_isk1o / 100.0) * (1 - s.genel_isk2o / 100.0) * (1 - s.genel_isk3o / 100.0))
                * ((1 - l.isk1 / 100.0) * (1 - l.isk2 / 100.0) * (1 - l.isk3 / 100.0)
                    * (1 - l.isk4 / 100.0) * (1 - l.isk5 / 100.0) * (1 - l.isk6 / 100.0)))), 0) AS ISK,
        ISNULL(SUM(l.miktar * l.brutfiyat
            * ((1 - s.genel_isk1o / 100.0) * (1 - s.genel_isk2o / 100.0) * (1 - s.genel_isk3o / 100.0))
            * ((1 - l.isk1 / 100.0) * (1 - l.isk2 / 100.0) * (1 - l.isk3 / 100.0)
                * (1 - l.isk4 / 100.0) * (1 - l.isk5 / 100.0) * (1 - l.isk6 / 100.0)) * l.kdv_orani / 100.0), 0) AS KDV
    FROM dbo.tb_siparis AS s
    LEFT JOIN dbo.tb_siparisdetay AS l ON l.siparis_no = s.siparis_no AND l.cari_kodu = s.cari_kodu
    GROUP BY s.siparis_no, s.cari_kodu, s.genel_isk1o, s.genel_isk2o, s.genel_isk3o
) AS t;
GO
