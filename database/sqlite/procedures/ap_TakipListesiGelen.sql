-- ap_TakipListesiGelen(@CARIKOD text)
-- The watched products of the customer that have come into stock: the first
-- warehouse's state is "1VAR" or "2KRT" now. onay is the tick the arrivals
-- dialog keeps between checks. Scoped like ap_TakipListesi.
-- @sonuc
SELECT t.INCKEYNO AS inckeyno, l.STOK_KODU AS stok_kodu, l.STOK_ADI AS stok_adi, t.MIKTAR AS miktar,
       l.STOK_DURUM AS stok_durum, t.onay, l.MARKA, l.URETICI_KODU
  FROM tb_stoktakiplistesi t
  JOIN vw_oturum_cari k ON k.CARI_KOD = t.CARI_KODU
  JOIN vw_liste l ON l.STOK_KODU = t.STOK_KODU
 WHERE t.CARI_KODU = :CARIKOD AND l.STOK_DURUM IN ('1VAR', '2KRT')
 ORDER BY t.INCKEYNO;
