-- ap_SepetDeleteID(@KEY int)
-- Removes one basket line by its key; an unknown key removes nothing.
DELETE FROM tb_sepet WHERE inckeyno = :KEY;
