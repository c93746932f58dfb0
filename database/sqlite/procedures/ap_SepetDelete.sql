-- ap_SepetDelete(@CARIKOD text, @PLASIYERMI text, @PLASIYERKODU text, @TERMINALNO int,
--                @TUMU bool)
-- Removes the basket of the scope: every row of the customer when TUMU is
-- true, otherwise only the rows whose identity stamp is the current user's
-- (role, representative code and terminal).
DELETE FROM tb_sepet
 WHERE cari_kodu = :CARIKOD
   AND (ifnull(:TUMU, 0) <> 0
        OR ((ifnull(plasiyermi, '') = 'E') = (ifnull(:PLASIYERMI, '') = 'E')
            AND ifnull(plasiyer_kodu, '') = ifnull(:PLASIYERKODU, '')
            AND ifnull(terminal_no, 0) = ifnull(:TERMINALNO, 0)));
