-- ap_BekleyenSiparisMiktar(@STOKKODU text, @CARIKODU text)
-- Quantity of the product still open on earlier orders of the customer:
-- open lines of the ERP customer orders (the balance rule of the order
-- closing lists, less balances the customer has cancelled and that wait
-- for closing) plus the lines of orders that wait for transfer (state 'H',
-- or 'X' after a failed transfer). Always one row.
SELECT ifnull((SELECT sum(t.STHAR_GCMIK - t.FIRMA_DOVTUT)
                 FROM TBLSIPATRA t
                 JOIN TBLSIPAMAS m ON m.FATIRS_NO = t.FISNO AND m.FTIRSIP = t.STHAR_FTIRSIP
                                  AND m.CARI_KODU = t.STHAR_ACIKLAMA
                WHERE t.STOK_KODU = :STOKKODU AND m.CARI_KODU = :CARIKODU
                  AND t.STHAR_HTUR = 'H' AND t.STHAR_GCKOD = 'C'
                  AND ifnull(m.UPDATE_KODU, '') <> 'Y' AND m.TIPI NOT IN (1, 3)
                  AND ifnull(t.C_YEDEK6, '') <> 'P'
                  AND ((t.L_YEDEK9 <> -1 AND (t.STHAR_GCMIK > t.FIRMA_DOVTUT OR t.STHAR_MALFISK <> t.FIRMA_DOVMAL))
                       OR (t.L_YEDEK9 = -1 AND (t.STHAR_GCMIK2 <> t.FIRMA_DOVTUT OR t.KKMALF <> t.FIRMA_DOVMAL)))
                  AND t.STHAR_GCMIK > t.FIRMA_DOVTUT
                  AND NOT EXISTS (SELECT 1 FROM tb_siparisbakiyeislem i
                                   WHERE i.cari_kod = m.CARI_KODU AND i.stok_kodu = t.STOK_KODU
                                     AND i.siparis_no = t.FISNO AND i.islem = 'IPTAL' AND i.durum = 'A')), 0)
     + ifnull((SELECT sum(d.miktar)
                 FROM tb_siparisdetay d
                 JOIN tb_siparis o ON o.siparis_no = d.siparis_no
                WHERE d.stok_kodu = :STOKKODU AND o.cari_kodu = :CARIKODU
                  AND o.onaylanmis IN ('H', 'X')), 0) AS MIKTAR;
