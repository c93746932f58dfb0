-- The analyses: the products with the largest balances are read in the
-- order of this index ("Hareketsiz Stok"), so the list stops after its rows.
CREATE INDEX IF NOT EXISTS ix_stokbakiye_toplam ON TB_STOKBAKIYE ((DEPO1 + DEPO2 + DEPO3 + DEPO4));
-- "Kritik Stok Raporu" walks the products from the highest minimum down, by code.
CREATE INDEX IF NOT EXISTS ix_stoksabit_kritik ON tb_stoksabit (ASGARI_STOK DESC, STOK_KODU) WHERE ASGARI_STOK > 0;
