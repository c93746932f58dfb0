-- A locked order (kilitli 'E') stays as it is until it is unlocked: its lines
-- cannot be changed or deleted and its header cannot change while it stays
-- locked; only the unlock itself (kilitli back to 'H') passes.
DROP TRIGGER IF EXISTS dbo.tr_siparis_kilit;
GO
CREATE TRIGGER dbo.tr_siparis_kilit ON dbo.tb_siparis
AFTER UPDATE
AS
BEGIN
    SET NOCOUNT ON;
    IF EXISTS (
        SELECT 1 FROM deleted AS d
        INNER JOIN inserted AS i ON i.siparis_no = d.siparis_no
        WHERE d.kilitli = N'E' AND i.kilitli = N'E'
    )
        THROW 50000, N'Sipariş Kilitlenmiş işlem yapamazsınız...', 1;
END;
GO
DROP TRIGGER IF EXISTS dbo.tr_siparisdetay_kilit;
GO
CREATE TRIGGER dbo.tr_siparisdetay_kilit ON dbo.tb_siparisdetay
AFTER UPDATE, DELETE
AS
BEGIN
    SET NOCOUNT ON;
    IF EXISTS (
        SELECT 1 FROM deleted AS d
        INNER JOIN dbo.tb_siparis AS s ON s.siparis_no = d.siparis_no
        WHERE s.kilitli = N'E'
    )
        THROW 50000, N'Sipariş Kilitlenmiş işlem yapamazsınız...', 1;
END;
GO
