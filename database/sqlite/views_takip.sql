-- Order tracking: the open balances of the ERP customer orders as the lists
-- show them, with the order's date and the line's net price; a balance the
-- customer has cancelled and that waits for closing is no longer open.
CREATE VIEW vw_siparis_bakiye AS
SELECT a.INCKEYNO, a.FISNO, a.STOK_KODU, a.CARI_KODU, a.SUBE_KODU, m.TARIH,
       a.STHAR_GCMIK, a.TESLIMMIK, a.KALANMIK, t.STHAR_NF
  FROM vw_acik_siparis_satiri a
  JOIN TBLSIPATRA t ON t.INCKEYNO = a.INCKEYNO
  JOIN TBLSIPAMAS m ON m.FATIRS_NO = t.FISNO AND m.FTIRSIP = t.STHAR_FTIRSIP AND m.CARI_KODU = t.STHAR_ACIKLAMA
 WHERE a.KALANMIK > 0
   AND NOT EXISTS (SELECT 1 FROM tb_siparisbakiyeislem i
                    WHERE i.cari_kod = a.CARI_KODU AND i.stok_kodu = a.STOK_KODU
                      AND i.siparis_no = a.FISNO AND i.islem = 'IPTAL' AND i.durum = 'A');
