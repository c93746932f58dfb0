-- Order totals: the one rule by which an order header's amounts follow from
-- its lines (the order writer and the order detail window both use it).
-- With the header's general discount rates g1..g3 and, per line, quantity m,
-- gross price b, line discount rates i1..i6 and VAT rate k (all percent):
--   F = (1 - g1/100)(1 - g2/100)(1 - g3/100), P = (1 - i1/100) ... (1 - i6/100);
--   brut_toplam = sum m.b;  iskonto = sum m.b(1 - F.P);  kdv = sum m.b.F.P.k/100;
--   genel_toplam = brut_toplam - iskonto + kdv;
--   with L = brut_toplam - sum m.b(1 - P) (the amount after line discounts):
--   genel_isk1t = g1/100 L, genel_isk2t = g2/100 (L - isk1t),
--   genel_isk3t = g3/100 (L - isk1t - isk2t).
-- The sums are taken unrounded, in the factor order of vw_katalog_sepet, and
-- each amount is rounded once to 2 decimals: the rounding of the basket
-- totals (ap_Sepet), so an order carries the totals its basket showed.
-- F and P are written out in each sum: a subquery of per-line factors would
-- be materialised over the lines of every order.
CREATE VIEW vw_siparis_toplam AS
SELECT t.siparis_no, t.cari_kodu, t.KALEMADEDI,
       round(t.BRUT, 2) AS brut_toplam,
       round(t.ISK, 2) AS iskonto,
       round(t.KDV, 2) AS kdv,
       round(round(t.BRUT, 2) - round(t.ISK, 2) + round(t.KDV, 2), 2) AS genel_toplam,
       round(t.g1 / 100.0 * (t.BRUT - t.SATIRISK), 2) AS genel_isk1t,
       round(t.g2 / 100.0 * ((t.BRUT - t.SATIRISK) - t.g1 / 100.0 * (t.BRUT - t.SATIRISK)), 2) AS genel_isk2t,
       round(t.g3 / 100.0 * ((t.BRUT - t.SATIRISK) - t.g1 / 100.0 * (t.BRUT - t.SATIRISK)
                             - t.g2 / 100.0 * ((t.BRUT - t.SATIRISK) - t.g1 / 100.0 * (t.BRUT - t.SATIRISK))), 2)
         AS genel_isk3t,
       round(t.SATIRISK, 2) AS satir_isk
  FROM (SELECT s.siparis_no, s.cari_kodu, s.genel_isk1o AS g1, s.genel_isk2o AS g2, s.genel_isk3o AS g3,
               count(l.inckeyno) AS KALEMADEDI,
               ifnull(sum(l.miktar * l.brutfiyat), 0) AS BRUT,
               ifnull(sum(l.miktar * l.brutfiyat
                 * (1 - ((1 - l.isk1 / 100.0) * (1 - l.isk2 / 100.0) * (1 - l.isk3 / 100.0)
                   * (1 - l.isk4 / 100.0) * (1 - l.isk5 / 100.0) * (1 - l.isk6 / 100.0)))), 0) AS SATIRISK,
               ifnull(sum(l.miktar * l.brutfiyat
                 * (1 - ((1 - s.genel_isk1o / 100.0) * (1 - s.genel_isk2o / 100.0) * (1 - s.genel_isk3o / 100.0))
                      * ((1 - l.isk1 / 100.0) * (1 - l.isk2 / 100.0) * (1 - l.isk3 / 100.0)
                   * (1 - l.isk4 / 100.0) * (1 - l.isk5 / 100.0) * (1 - l.isk6 / 100.0)))), 0) AS ISK,
               ifnull(sum(l.miktar * l.brutfiyat
                 * ((1 - s.genel_isk1o / 100.0) * (1 - s.genel_isk2o / 100.0) * (1 - s.genel_isk3o / 100.0))
                 * ((1 - l.isk1 / 100.0) * (1 - l.isk2 / 100.0) * (1 - l.isk3 / 100.0)
                   * (1 - l.isk4 / 100.0) * (1 - l.isk5 / 100.0) * (1 - l.isk6 / 100.0)) * l.kdv_orani / 100.0), 0) AS KDV
          FROM tb_siparis s
          LEFT JOIN tb_siparisdetay l ON l.siparis_no = s.siparis_no AND l.cari_kodu = s.cari_kodu
         GROUP BY s.siparis_no) t;
