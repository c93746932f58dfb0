-- Order placement: the freight charge written on an order when the customer
-- accepted to pay freight (below the freight limit), and the longest order
-- note an order carries.
ALTER TABLE tb_ayarlar ADD COLUMN NAKLIYE_TUTAR REAL NOT NULL DEFAULT 0;
