-- ap_MuadilStok(@CARIKOD text, @MUADILID text, @ISPLASIYER bool)
--
-- The products of equivalence group MUADILID with the prices of customer
-- CARIKOD and their stock, for the equivalents window. Prices and stock
-- states come from vw_katalog_liste (the one place they are computed).
-- Group 0, blank or not a number lists nothing. Passive products (AKTIF = 0)
-- only for representatives, as in the product list. Sorted by product code.

-- @ata
SELECT CASE WHEN trim(ifnull(:MUADILID, '')) GLOB '[0-9]*'
             AND trim(ifnull(:MUADILID, '')) NOT GLOB '*[^0-9]*'
            THEN CAST(trim(:MUADILID) AS INTEGER) ELSE 0 END AS GRUP,
       CASE WHEN ifnull(:ISPLASIYER, 0) <> 0 THEN 1 ELSE 0 END AS PLASIYER;
-- @sonuc
SELECT l.IMG AS IMG, l.stok_kodu AS STOK_KODU, l.stok_adi AS STOK_ADI, l.Marka AS MARKA,
       l.uretici_kodu AS URETICI_KODU, l.br1_payda AS br1_payda, l.br2_payda AS br2_payda,
       l.STOKICON AS STOKICON, l.stok_durum AS STOK_DURUM, l.stok_durum1 AS STOK_DURUM1,
       l.stok_durum2 AS STOK_DURUM2, l.stok_bakiye AS STOK_BAKIYE, l.stok_bakiye1 AS STOK_BAKIYE1,
       l.stok_bakiye2 AS STOK_BAKIYE2, l.netmaliyet AS NETMALIYET, l.KDVNETMALIYET AS KDVNETMALIYET
  FROM vw_katalog_liste l
 WHERE l.CARI_KOD = :CARIKOD
   AND :GRUP <> 0
   AND l.STOK_ID IN (SELECT s.STOK_ID FROM tb_stoksabit s WHERE s.MUADILID = :GRUP AND s.MUADILID <> 0)
   AND (:PLASIYER = 1 OR l.AKTIF = 1)
 ORDER BY l.stok_kodu;
