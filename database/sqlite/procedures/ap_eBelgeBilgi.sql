-- ap_eBelgeBilgi(@BELGENO text)
-- Kind and identifier of the electronic document of a document number.
-- @sonuc
SELECT TIP, UUID FROM TB_EBELGE WHERE BELGE_NO = :BELGENO ORDER BY CARI_KOD LIMIT 1;
