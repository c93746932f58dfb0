-- ap_ListeNew(@METIN text, @MARKA text, @CARIKOD text, @ANAGRUP text, @ALTGRUP1 text,
--             @ALTGRUP2 text, @ARACMARKA text, @ARACMODEL text, @MUADIL text,
--             @TAMAMLAYICI text, @STOKDURUM text, @KMP bool, @YENI bool, @ISPLASIYER bool,
--             @GRUPKODU text = NULL)
-- The product list of the catalogue view: the rows of ap_Liste (same
-- criteria, limit and order) with the product's first picture in STOK_IMG.
CREATE TEMP TABLE IF NOT EXISTS liste_gorunum (katalog INTEGER);
DELETE FROM temp.liste_gorunum;
INSERT INTO temp.liste_gorunum (katalog) VALUES (1);
-- @sonuc
EXEC ap_Liste :METIN, :MARKA, :CARIKOD, :ANAGRUP, :ALTGRUP1, :ALTGRUP2, :ARACMARKA, :ARACMODEL,
     :MUADIL, :TAMAMLAYICI, :STOKDURUM, :KMP, :YENI, :ISPLASIYER, :GRUPKODU;
DELETE FROM temp.liste_gorunum;
