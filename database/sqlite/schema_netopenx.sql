-- The ERP's own tables beside its company tables, as the ERP library keeps
-- them (orders/netopenx): the companies it serves, its users, and the
-- columns its documents fill beyond those of schema.sql.

-- ERP companies; SIRKET is the company database name a login opens.
CREATE TABLE TBLERPSIRKET (
  SIRKET TEXT PRIMARY KEY COLLATE NOCASE, UNVAN TEXT NOT NULL DEFAULT '',
  ADRES TEXT NOT NULL DEFAULT '', TEL TEXT NOT NULL DEFAULT ''
);

-- ERP users. SIFRE is the ERP's digest of the password: lower-case hex
-- SHA-256 of the upper-cased user name, ':' and the password (UTF-8).
CREATE TABLE TBLERPKULLANICI (
  KULLANICI TEXT PRIMARY KEY COLLATE NOCASE, SIFRE TEXT NOT NULL, ADI TEXT NOT NULL DEFAULT '',
  AKTIF INTEGER NOT NULL DEFAULT 1
);

-- Default series of a branch, for documents saved without a number.
ALTER TABLE TBLSFATUPRM ADD COLUMN SERI TEXT NOT NULL DEFAULT 'A';

-- Header dates and time stamps of the documents.
ALTER TABLE TBLSIPAMAS ADD COLUMN FIILI_TARIH TEXT;
ALTER TABLE TBLSIPAMAS ADD COLUMN TESLIM_TARIHI TEXT;
ALTER TABLE TBLSIPAMAS ADD COLUMN DUZELTMETARIHI TEXT;
ALTER TABLE TBLSIPAMAS ADD COLUMN ONAYTARIHI TEXT;
ALTER TABLE TBLFATUIRS ADD COLUMN FIILI_TARIH TEXT;
ALTER TABLE TBLFATUIRS ADD COLUMN SIPARIS_TARIHI TEXT;
ALTER TABLE TBLFATUIRS ADD COLUMN TESLIM_TARIHI TEXT;
ALTER TABLE TBLFATUIRS ADD COLUMN DUZELTMETARIHI TEXT;
ALTER TABLE TBLFATUIRS ADD COLUMN ONAYTARIHI TEXT;

-- A transferred customer order carries the application's order number in
-- ACIKLAMA; the transfer looks it up there before it makes a document.
CREATE INDEX ix_sipamas_aciklama ON TBLSIPAMAS (ACIKLAMA, FTIRSIP);
CREATE INDEX ix_sthar_sipnum ON TBLSTHAR (STHAR_SIPNUM, STRA_SIPKONT);
