-- ap_TedarikciStokAciklama(@STOKKODU text, @PLASIYERMI bool)
-- Hint of the factory-stock cell: one row when the supplier holds stock of
-- the product, none otherwise. The supplier's own note comes first; a sales
-- representative also reads the quantity on open supplier orders.
SELECT CASE WHEN trim(s.TEDARIKCI_ACIKLAMA) <> '' THEN trim(s.TEDARIKCI_ACIKLAMA)
            ELSE 'Tedarikçi stoğunda mevcut' END
       || CASE WHEN ifnull(:PLASIYERMI, 0) <> 0 AND ifnull(y.YOLDAKI_MIK, 0) > 0
               THEN char(13) || 'Yoldaki miktar: ' || CASE WHEN y.YOLDAKI_MIK = CAST(y.YOLDAKI_MIK AS INTEGER)
                                                      THEN CAST(CAST(y.YOLDAKI_MIK AS INTEGER) AS TEXT)
                                                      ELSE CAST(y.YOLDAKI_MIK AS TEXT) END || ' ' || s.OLCU_BR1
               ELSE '' END AS ACIKLAMA
  FROM tb_stoksabit s
  LEFT JOIN TB_STOKBAKIYE y ON y.STOK_KODU = s.STOK_KODU
 WHERE s.STOK_KODU = :STOKKODU AND s.TEDARIKCI_STOK <> 0;
