-- ap_CariHareket(@CARIKOD text, OUT @TBORC real, OUT @TALACAK real)
-- The customer's account statement: every movement in date order with the
-- running balance, marks for rows whose electronic document or shipment
-- tracking page can be opened, and the debit and credit totals.
-- @ata
SELECT coalesce(sum(BORC), 0) AS TBORC, coalesce(sum(ALACAK), 0) AS TALACAK
  FROM TBLCAHAR WHERE CARI_KOD = :CARIKOD;
-- @sonuc
SELECT h.TARIH, h.BELGE_NO, h.ACIKLAMA, h.PLASIYER_KODU, h.VADE_TARIHI, h.BORC, h.ALACAK,
       round(sum(h.BORC - h.ALACAK) OVER (ORDER BY h.TARIH, h.INC_KEY_NUMBER
                                          ROWS UNBOUNDED PRECEDING), 2) AS BAKIYE,
       CASE WHEN e.UUID IS NOT NULL THEN 'Getir' ELSE '' END AS EBELGE,
       CASE WHEN ifnull(k.KARGOHTML, '') <> '' THEN 'Getir' ELSE '' END AS KARGO,
       e.UUID, e.TIP, k.KARGOHTML, h.HAREKET_TURU
  FROM TBLCAHAR h
  LEFT JOIN TB_EBELGE e ON e.BELGE_NO = h.BELGE_NO AND e.CARI_KOD = h.CARI_KOD
  LEFT JOIN TB_KARGO k ON k.BELGE_NO = h.BELGE_NO AND k.CARI_KOD = h.CARI_KOD
 WHERE h.CARI_KOD = :CARIKOD
 ORDER BY h.TARIH, h.INC_KEY_NUMBER;
