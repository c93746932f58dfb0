-- The chat service of the representative card ("/send?phone=9..." is added
-- to this base address).
ALTER TABLE tb_ayarlar ADD COLUMN WHATSAPP_ADRES TEXT NOT NULL DEFAULT 'https://api.whatsapp.com';
