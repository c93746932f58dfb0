-- ---------------------------------------------------------------- order locks

-- A locked order (kilitli 'E') stays as it is until it is unlocked: its
-- lines cannot be changed or deleted and its header cannot change (transfer,
-- deletion, approval) while it stays locked. Only the unlock itself passes.
CREATE TRIGGER tr_siparis_kilit BEFORE UPDATE ON tb_siparis
WHEN OLD.kilitli = 'E' AND NEW.kilitli = 'E'
BEGIN
  SELECT RAISE(ABORT, 'Sipariş Kilitlenmiş işlem yapamazsınız...');
END;
CREATE TRIGGER tr_siparisdetay_kilit_upd BEFORE UPDATE ON tb_siparisdetay
WHEN (SELECT kilitli FROM tb_siparis WHERE siparis_no = OLD.siparis_no) = 'E'
BEGIN
  SELECT RAISE(ABORT, 'Sipariş Kilitlenmiş işlem yapamazsınız...');
END;
CREATE TRIGGER tr_siparisdetay_kilit_del BEFORE DELETE ON tb_siparisdetay
WHEN (SELECT kilitli FROM tb_siparis WHERE siparis_no = OLD.siparis_no) = 'E'
BEGIN
  SELECT RAISE(ABORT, 'Sipariş Kilitlenmiş işlem yapamazsınız...');
END;
