-- Orders a transfer to the ERP holds right now: one row per order from the
-- moment a transfer takes it until the order is written back (who, which
-- process on which host, since when). A row whose process has ended, or one
-- older than an hour (a process on another host), no longer holds the order.
CREATE TABLE tb_siparisaktarim (
  siparis_no INTEGER PRIMARY KEY, kullanici TEXT NOT NULL DEFAULT '',
  host_name TEXT NOT NULL DEFAULT '', host_process_id INTEGER NOT NULL DEFAULT 0,
  baslama TEXT NOT NULL
);
