-- The special ageing page (tabYaslandirma) is brought forward after login
-- and customer selection when this is 'E'.
ALTER TABLE tb_ayarlar ADD COLUMN OZEL_YASLANDIRMA TEXT NOT NULL DEFAULT 'H';
