-- ap_OnlineMusteri(@PLASIYERKODU text, @COMPANY text)
-- Customers connected now, from the program's connections (tb_baglanti, whose
-- program_name is "<customer code>.t<terminal>.v<version>"); only the customers
-- of the representative when PLASIYERKODU is given. COMPANY names the edition;
-- one database serves one edition, so it does not narrow the list. A row left
-- by a process of this host that has ended is not a live connection.

-- @sonuc
SELECT c.CARI_KOD AS cari_kod, c.CARI_ISIM AS cari_isim, ifnull(x.CLIENT_IP, '') AS UIP,
       CASE WHEN instr(x.REST, '.v') > 0 THEN substr(x.REST, 1, instr(x.REST, '.v') - 1) ELSE x.REST END AS UTERM,
       CASE WHEN instr(x.REST, '.v') > 0 THEN substr(x.REST, instr(x.REST, '.v') + 2) ELSE '' END AS UVERSIYON,
       (SELECT count(*) FROM TB_ARAMA a WHERE a.KULLID = c.CARI_KOD AND a.ZAMANI >= x.LOGIN_TIME) AS SORGU_SAYISI,
       x.SANIYE / 60 AS AKTIF_SURE,
       x.LOGIN_TIME AS UTIME,
       printf('%02d:%02d:%02d', x.SANIYE / 3600, (x.SANIYE % 3600) / 60, x.SANIYE % 60) AS PERIOD
FROM (SELECT b.client_net_address AS CLIENT_IP, b.login_time AS LOGIN_TIME,
             substr(b.PROGRAM_NAME, 1, instr(b.PROGRAM_NAME, '.t') - 1) AS KOD,
             substr(b.PROGRAM_NAME, instr(b.PROGRAM_NAME, '.t') + 2) AS REST,
             max(0, CAST(strftime('%s', 'now', 'localtime') AS INTEGER)
                    - CAST(strftime('%s', b.login_time) AS INTEGER)) AS SANIYE
      FROM tb_baglanti b
      WHERE instr(b.PROGRAM_NAME, '.t') > 1
        AND af_BaglantiCanli(b.host_name, b.host_process_id) = 1) x
JOIN tb_carisabit c ON c.CARI_KOD = x.KOD
WHERE ifnull(:PLASIYERKODU, '') = '' OR c.PLASIYER_KODU = :PLASIYERKODU
ORDER BY x.LOGIN_TIME;
