-- Dispatch notes under way: a hold from just before the ERP saves a note
-- until the application's side of it (pending copies removed, balance
-- operations closed) is written, in that side's own transaction. A hold
-- whose process has ended (or one older than an hour) is finished by the
-- next note: its note is looked up in the ERP by the customer, the header's
-- time stamp and the source order lines below.
CREATE TABLE tb_irsaliyetutma (
  tutma_no INTEGER PRIMARY KEY AUTOINCREMENT,
  cari_kodu TEXT NOT NULL, kayit_zamani TEXT NOT NULL, kapatan TEXT NOT NULL DEFAULT '',
  host_name TEXT NOT NULL DEFAULT '', host_process_id INTEGER NOT NULL DEFAULT 0,
  baslama TEXT NOT NULL
);
CREATE TABLE tb_irsaliyetutma_satir (
  tutma_no INTEGER NOT NULL, sira INTEGER NOT NULL,
  fisno TEXT NOT NULL, sipkont INTEGER NOT NULL, stok_kodu TEXT NOT NULL, miktar REAL NOT NULL,
  siparis_no INTEGER, inc_key_no INTEGER,
  PRIMARY KEY (tutma_no, sira)
);
