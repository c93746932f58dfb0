-- ap_eBelgeBilgi(@BELGENO text, @CARIKOD text)
-- Kind and identifier of the electronic document of a document number. The
-- customer, when given, keeps another customer's document of the same number
-- out of reach.
-- @sonuc
SELECT TIP, UUID FROM TB_EBELGE
 WHERE BELGE_NO = :BELGENO AND (:CARIKOD IS NULL OR CARI_KOD = :CARIKOD)
 ORDER BY CARI_KOD LIMIT 1;
