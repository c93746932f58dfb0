-- Indexes of the product list (ap_Liste) for a common text with a stock
-- state: the products of a state (and of a state and a supplier) in product
-- order, with the columns the other filters test and the code the vehicle
-- and campaign look-ups need, so that a candidate is rejected before its row
-- is read. Loaded after schema_stokdurum.sql (the state column).
CREATE INDEX ix_stoksabit_durum_liste
  ON tb_stoksabit (STOK_DURUM, STOK_ID, STOK_KODU, MARKA, YENI, AKTIF, KOD_1, KOD_2, KOD_3);
CREATE INDEX ix_stoksabit_durum_marka
  ON tb_stoksabit (STOK_DURUM, MARKA, STOK_ID, STOK_KODU, YENI, AKTIF, KOD_1, KOD_2, KOD_3);
