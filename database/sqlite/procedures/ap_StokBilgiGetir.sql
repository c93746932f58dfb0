-- ap_StokBilgiGetir(@STOK_KODU text, @CARIKOD text)
-- The product information of the add-to-basket dialog, priced for the
-- customer by the same rules as the product list (vw_katalog_liste):
-- name, list and net prices, the stock states of three warehouses, factory
-- stock, minimum order quantity and case size, unit, KISIT (the highest
-- pocket discount allowed on the product, percent), IMG (1 with a picture)
-- and UYARI (a warning to confirm before ordering; a passive product warns
-- that it is out of sale). No row for an unknown product or customer.
SELECT l.stok_kodu AS STOK_KODU, l.stok_adi AS STOK_ADI, l.LISTE_FIAT AS LISTE_FIAT,
       l.netmaliyet AS NETMALIYET, l.KDVNETMALIYET AS KDVNETMALIYET,
       l.stok_durum AS STOK_DURUM, l.stok_durum1 AS STOK_DURUM1, l.stok_durum2 AS STOK_DURUM2,
       CAST(l.TSTOKDURUM AS INTEGER) AS TSTOKDURUM,
       l.br1_payda AS BR1_PAYDA, l.br2_payda AS BR2_PAYDA, l.olcu_br1 AS OLCU_BR1,
       l.KISIT AS KISIT, CAST(l.IMG AS INTEGER) AS IMG,
       CASE WHEN trim(l.UYARI) <> '' THEN trim(l.UYARI)
            WHEN l.AKTIF = 0 THEN 'Bu ürün satıştan kaldırılmıştır. Yine de sipariş vermek istiyor musunuz?'
            ELSE '' END AS UYARI,
       l.KAMPANYA AS KAMPANYA
  FROM vw_katalog_liste l
 WHERE l.stok_kodu = :STOK_KODU AND l.CARI_KOD = :CARIKOD;
