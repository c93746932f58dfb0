-- Application database: tables and indexes.
-- Written by scripts/mssql-tablolar from database/sqlite/schema*.sql; do not
-- edit by hand (change the embedded schema and run the script again).
-- Idempotent: a table is created when missing, a column added when missing,
-- an index or a foreign key made when missing; existing data is kept.
-- Types: text nvarchar (Unicode; keys and indexed columns 100, long texts
-- max), dates datetime, flags and integers int, amounts float (the embedded
-- engine's arithmetic), pictures varbinary(max); keys the server numbers are
-- IDENTITY columns. The full-text index tables of the embedded engine are
-- replaced by the n-gram table of tablolar/020_arama.sql.

IF OBJECT_ID(N'dbo.tb_ayarlar', N'U') IS NULL
    CREATE TABLE dbo.[tb_ayarlar] (
        [ID] int NOT NULL,
        [teccat_adres] nvarchar(max) NULL,
        [ISKATALOG] int NOT NULL CONSTRAINT [DF_tb_ayarlar_ISKATALOG] DEFAULT (0),
        [KATALOG_NAME] nvarchar(400) NULL,
        [VTSUNUCU_ADRES] nvarchar(max) NULL,
        [VTSUNUCU_USER] nvarchar(400) NULL,
        [VTSUNUCU_PASSWORD] nvarchar(400) NULL,
        [vtsunucu_dbase] nvarchar(400) NULL,
        [WEBADRESI] nvarchar(max) NULL,
        [SERINO] nvarchar(400) NULL,
        [VERSIYON] nvarchar(400) NULL,
        [YAZIHIZI] int NOT NULL CONSTRAINT [DF_tb_ayarlar_YAZIHIZI] DEFAULT (0),
        [ISK1NAME] nvarchar(400) NULL,
        [ISK2NAME] nvarchar(400) NULL,
        [ISK3NAME] nvarchar(400) NULL,
        [ISK4NAME] nvarchar(400) NULL,
        [ISK5NAME] nvarchar(400) NULL,
        [ISK6NAME] nvarchar(400) NULL,
        [ISK7NAME] nvarchar(400) NULL,
        [KMPISKONTOSU] nvarchar(400) NULL,
        [CEPISKNAME] nvarchar(400) NULL,
        [DOVIZ_ISVISIBLE] int NOT NULL CONSTRAINT [DF_tb_ayarlar_DOVIZ_ISVISIBLE] DEFAULT (0),
        [HDOKUM_ISPASSWORD] int NOT NULL CONSTRAINT [DF_tb_ayarlar_HDOKUM_ISPASSWORD] DEFAULT (0),
        [ISIRSALIYE] int NOT NULL CONSTRAINT [DF_tb_ayarlar_ISIRSALIYE] DEFAULT (0),
        [FATURA_KILIT] int NOT NULL CONSTRAINT [DF_tb_ayarlar_FATURA_KILIT] DEFAULT (0),
        [FATURA_MESAJ] nvarchar(max) NULL,
        [TUM_KILIT] int NOT NULL CONSTRAINT [DF_tb_ayarlar_TUM_KILIT] DEFAULT (0),
        [TUM_MESAJ] nvarchar(max) NULL,
        [ISSEPETSORGU] int NOT NULL CONSTRAINT [DF_tb_ayarlar_ISSEPETSORGU] DEFAULT (0),
        [ISPRINTCHECK] int NOT NULL CONSTRAINT [DF_tb_ayarlar_ISPRINTCHECK] DEFAULT (0),
        [PRG_BASLIK] nvarchar(400) NULL,
        [PRG_BILGI] nvarchar(max) NULL,
        [ISMINSIPARIS] int NOT NULL CONSTRAINT [DF_tb_ayarlar_ISMINSIPARIS] DEFAULT (0),
        [ISPLSCHANGE] int NOT NULL CONSTRAINT [DF_tb_ayarlar_ISPLSCHANGE] DEFAULT (0),
        [IS_SIPARISLIMIT] int NOT NULL CONSTRAINT [DF_tb_ayarlar_IS_SIPARISLIMIT] DEFAULT (0),
        [SIPARIS_LIMITTUTAR] float NOT NULL CONSTRAINT [DF_tb_ayarlar_SIPARIS_LIMITTUTAR] DEFAULT (0),
        [SIPARIS_LIMITMESAJ] nvarchar(max) NULL,
        [IS_KARGOLIMIT] int NOT NULL CONSTRAINT [DF_tb_ayarlar_IS_KARGOLIMIT] DEFAULT (0),
        [KARGO_LIMITTUTAR] float NOT NULL CONSTRAINT [DF_tb_ayarlar_KARGO_LIMITTUTAR] DEFAULT (0),
        [KARGO_LIMITMESAJ] nvarchar(max) NULL,
        [YASLANDIRMA] int NOT NULL CONSTRAINT [DF_tb_ayarlar_YASLANDIRMA] DEFAULT (0),
        [IRSALIYE_OZELDIZAYN] int NOT NULL CONSTRAINT [DF_tb_ayarlar_IRSALIYE_OZELDIZAYN] DEFAULT (0),
        [KDVDAHIL] int NOT NULL CONSTRAINT [DF_tb_ayarlar_KDVDAHIL] DEFAULT (0),
        [ISSIPARISBAKIYE] int NOT NULL CONSTRAINT [DF_tb_ayarlar_ISSIPARISBAKIYE] DEFAULT (0),
        [WEBOEM] int NOT NULL CONSTRAINT [DF_tb_ayarlar_WEBOEM] DEFAULT (0),
        [BANNER_SURE] int NOT NULL CONSTRAINT [DF_tb_ayarlar_BANNER_SURE] DEFAULT (10),
        [BANNER_TEKRAR] int NOT NULL CONSTRAINT [DF_tb_ayarlar_BANNER_TEKRAR] DEFAULT (100),
        [YAZI_TEKRAR] int NOT NULL CONSTRAINT [DF_tb_ayarlar_YAZI_TEKRAR] DEFAULT (1),
        [VADE_UYARI] int NOT NULL CONSTRAINT [DF_tb_ayarlar_VADE_UYARI] DEFAULT (0),
        [VADE_ALTLIMIT] float NOT NULL CONSTRAINT [DF_tb_ayarlar_VADE_ALTLIMIT] DEFAULT (0),
        [VADE_GECMISGUN] int NOT NULL CONSTRAINT [DF_tb_ayarlar_VADE_GECMISGUN] DEFAULT (0),
        [VADE_MESAJ] nvarchar(max) NULL,
        [ISBAKIYETAKIBI] int NOT NULL CONSTRAINT [DF_tb_ayarlar_ISBAKIYETAKIBI] DEFAULT (0),
        [ISKALEMNOT] int NOT NULL CONSTRAINT [DF_tb_ayarlar_ISKALEMNOT] DEFAULT (0),
        [COKLUCARI] int NOT NULL CONSTRAINT [DF_tb_ayarlar_COKLUCARI] DEFAULT (0),
        [PROJE_KODU] nvarchar(400) NULL,
        [IS_PROJE] int NOT NULL CONSTRAINT [DF_tb_ayarlar_IS_PROJE] DEFAULT (0),
        [AKTARIM_TIPI] nvarchar(400) NULL,
        [DEK_SERINO] nvarchar(400) NULL,
        [IS_AKTARIM] int NOT NULL CONSTRAINT [DF_tb_ayarlar_IS_AKTARIM] DEFAULT (0),
        [MUADILVARYOK] int NOT NULL CONSTRAINT [DF_tb_ayarlar_MUADILVARYOK] DEFAULT (0),
        [EKRAN_KARARTMA] int NOT NULL CONSTRAINT [DF_tb_ayarlar_EKRAN_KARARTMA] DEFAULT (0),
        [MUADIL_AYRIEKRAN] int NOT NULL CONSTRAINT [DF_tb_ayarlar_MUADIL_AYRIEKRAN] DEFAULT (0),
        [IS_COKLUSUBE] int NOT NULL CONSTRAINT [DF_tb_ayarlar_IS_COKLUSUBE] DEFAULT (0),
        [PUAN_AKTIF] int NOT NULL CONSTRAINT [DF_tb_ayarlar_PUAN_AKTIF] DEFAULT (0),
        [PUAN_URUN] int NOT NULL CONSTRAINT [DF_tb_ayarlar_PUAN_URUN] DEFAULT (0),
        [MUADILCOKLUEKLEME] int NOT NULL CONSTRAINT [DF_tb_ayarlar_MUADILCOKLUEKLEME] DEFAULT (0),
        [SIPARIS_DEGISIM] int NOT NULL CONSTRAINT [DF_tb_ayarlar_SIPARIS_DEGISIM] DEFAULT (0),
        [SIPARIS_ISKONTODEGISTIREMESIN] int NOT NULL CONSTRAINT [DF_tb_ayarlar_SIPARIS_ISKONTODEGISTIREMESIN] DEFAULT (0),
        [SANALPOS_EXTERNAL] int NOT NULL CONSTRAINT [DF_tb_ayarlar_SANALPOS_EXTERNAL] DEFAULT (0),
        [IADE_AKTIF] int NOT NULL CONSTRAINT [DF_tb_ayarlar_IADE_AKTIF] DEFAULT (0),
        [IADEURL] nvarchar(max) NULL,
        [CEKSENET_BUGUN_UYARI] int NOT NULL CONSTRAINT [DF_tb_ayarlar_CEKSENET_BUGUN_UYARI] DEFAULT (0),
        [SEPET_HIZLICARI] int NOT NULL CONSTRAINT [DF_tb_ayarlar_SEPET_HIZLICARI] DEFAULT (0),
        [AYLIKBORC_GOSTER] int NOT NULL CONSTRAINT [DF_tb_ayarlar_AYLIKBORC_GOSTER] DEFAULT (0),
        [KATALOG_GORUNUM] int NOT NULL CONSTRAINT [DF_tb_ayarlar_KATALOG_GORUNUM] DEFAULT (0),
        [RENK1] int NULL,
        [RENK2] int NULL,
        [RENK3] int NULL,
        [SANALPOS_ISACTIVE] int NOT NULL CONSTRAINT [DF_tb_ayarlar_SANALPOS_ISACTIVE] DEFAULT (0),
        [SANALPOS_WEB_ADRESYENI] nvarchar(max) NULL,
        [SERIOTOGELSIN] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_ayarlar_SERIOTOGELSIN] DEFAULT (N'H'),
        [MUHASEBEONAY] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_ayarlar_MUHASEBEONAY] DEFAULT (N'H'),
        [YASLANDIRMACIKSIN] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_ayarlar_YASLANDIRMACIKSIN] DEFAULT (N'H'),
        [MUSTERIISIM] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_ayarlar_MUSTERIISIM] DEFAULT (N'E'),
        [YURUYENYAZI] nvarchar(max) NOT NULL CONSTRAINT [DF_tb_ayarlar_YURUYENYAZI] DEFAULT (N'H'),
        [ALTBANNER] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_ayarlar_ALTBANNER] DEFAULT (N'H'),
        [FIYATSEKMESI] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_ayarlar_FIYATSEKMESI] DEFAULT (N'H'),
        [MUADILGELSIN] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_ayarlar_MUADILGELSIN] DEFAULT (N'H'),
        [SIPARIS_UYARISI] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_ayarlar_SIPARIS_UYARISI] DEFAULT (N'H'),
        [USTBANNER] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_ayarlar_USTBANNER] DEFAULT (N'H'),
        [POS_IMAGE] varbinary(max) NULL,
        [SUBE_KODU] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_ayarlar_SUBE_KODU] DEFAULT (N'0'),
        [DEPO_KODU] int NOT NULL CONSTRAINT [DF_tb_ayarlar_DEPO_KODU] DEFAULT (1),
        [SUBE_ADI] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_ayarlar_SUBE_ADI] DEFAULT (N'MERKEZ'),
        [PROGRAMMUSTERI_ISPASSIVE] int NOT NULL CONSTRAINT [DF_tb_ayarlar_PROGRAMMUSTERI_ISPASSIVE] DEFAULT (0),
        [PROGRAMPLASIYER_ISPASSIVE] int NOT NULL CONSTRAINT [DF_tb_ayarlar_PROGRAMPLASIYER_ISPASSIVE] DEFAULT (0),
        [PROGRAMPASSIVE_MESSAGE] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_ayarlar_PROGRAMPASSIVE_MESSAGE] DEFAULT (N''),
        [NAKLIYE_TUTAR] float NOT NULL CONSTRAINT [DF_tb_ayarlar_NAKLIYE_TUTAR] DEFAULT (0),
        [WHATSAPP_ADRES] nvarchar(max) NOT NULL CONSTRAINT [DF_tb_ayarlar_WHATSAPP_ADRES] DEFAULT (N'https://api.whatsapp.com'),
        [OZEL_YASLANDIRMA] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_ayarlar_OZEL_YASLANDIRMA] DEFAULT (N'H'),
        CONSTRAINT [PK_tb_ayarlar] PRIMARY KEY ([ID])
    );
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'teccat_adres') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [teccat_adres] nvarchar(max) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'ISKATALOG') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [ISKATALOG] int NOT NULL CONSTRAINT [DF_tb_ayarlar_ISKATALOG] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'KATALOG_NAME') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [KATALOG_NAME] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'VTSUNUCU_ADRES') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [VTSUNUCU_ADRES] nvarchar(max) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'VTSUNUCU_USER') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [VTSUNUCU_USER] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'VTSUNUCU_PASSWORD') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [VTSUNUCU_PASSWORD] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'vtsunucu_dbase') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [vtsunucu_dbase] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'WEBADRESI') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [WEBADRESI] nvarchar(max) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'SERINO') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [SERINO] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'VERSIYON') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [VERSIYON] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'YAZIHIZI') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [YAZIHIZI] int NOT NULL CONSTRAINT [DF_tb_ayarlar_YAZIHIZI] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'ISK1NAME') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [ISK1NAME] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'ISK2NAME') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [ISK2NAME] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'ISK3NAME') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [ISK3NAME] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'ISK4NAME') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [ISK4NAME] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'ISK5NAME') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [ISK5NAME] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'ISK6NAME') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [ISK6NAME] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'ISK7NAME') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [ISK7NAME] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'KMPISKONTOSU') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [KMPISKONTOSU] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'CEPISKNAME') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [CEPISKNAME] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'DOVIZ_ISVISIBLE') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [DOVIZ_ISVISIBLE] int NOT NULL CONSTRAINT [DF_tb_ayarlar_DOVIZ_ISVISIBLE] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'HDOKUM_ISPASSWORD') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [HDOKUM_ISPASSWORD] int NOT NULL CONSTRAINT [DF_tb_ayarlar_HDOKUM_ISPASSWORD] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'ISIRSALIYE') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [ISIRSALIYE] int NOT NULL CONSTRAINT [DF_tb_ayarlar_ISIRSALIYE] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'FATURA_KILIT') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [FATURA_KILIT] int NOT NULL CONSTRAINT [DF_tb_ayarlar_FATURA_KILIT] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'FATURA_MESAJ') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [FATURA_MESAJ] nvarchar(max) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'TUM_KILIT') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [TUM_KILIT] int NOT NULL CONSTRAINT [DF_tb_ayarlar_TUM_KILIT] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'TUM_MESAJ') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [TUM_MESAJ] nvarchar(max) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'ISSEPETSORGU') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [ISSEPETSORGU] int NOT NULL CONSTRAINT [DF_tb_ayarlar_ISSEPETSORGU] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'ISPRINTCHECK') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [ISPRINTCHECK] int NOT NULL CONSTRAINT [DF_tb_ayarlar_ISPRINTCHECK] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'PRG_BASLIK') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [PRG_BASLIK] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'PRG_BILGI') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [PRG_BILGI] nvarchar(max) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'ISMINSIPARIS') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [ISMINSIPARIS] int NOT NULL CONSTRAINT [DF_tb_ayarlar_ISMINSIPARIS] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'ISPLSCHANGE') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [ISPLSCHANGE] int NOT NULL CONSTRAINT [DF_tb_ayarlar_ISPLSCHANGE] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'IS_SIPARISLIMIT') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [IS_SIPARISLIMIT] int NOT NULL CONSTRAINT [DF_tb_ayarlar_IS_SIPARISLIMIT] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'SIPARIS_LIMITTUTAR') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [SIPARIS_LIMITTUTAR] float NOT NULL CONSTRAINT [DF_tb_ayarlar_SIPARIS_LIMITTUTAR] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'SIPARIS_LIMITMESAJ') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [SIPARIS_LIMITMESAJ] nvarchar(max) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'IS_KARGOLIMIT') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [IS_KARGOLIMIT] int NOT NULL CONSTRAINT [DF_tb_ayarlar_IS_KARGOLIMIT] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'KARGO_LIMITTUTAR') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [KARGO_LIMITTUTAR] float NOT NULL CONSTRAINT [DF_tb_ayarlar_KARGO_LIMITTUTAR] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'KARGO_LIMITMESAJ') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [KARGO_LIMITMESAJ] nvarchar(max) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'YASLANDIRMA') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [YASLANDIRMA] int NOT NULL CONSTRAINT [DF_tb_ayarlar_YASLANDIRMA] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'IRSALIYE_OZELDIZAYN') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [IRSALIYE_OZELDIZAYN] int NOT NULL CONSTRAINT [DF_tb_ayarlar_IRSALIYE_OZELDIZAYN] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'KDVDAHIL') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [KDVDAHIL] int NOT NULL CONSTRAINT [DF_tb_ayarlar_KDVDAHIL] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'ISSIPARISBAKIYE') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [ISSIPARISBAKIYE] int NOT NULL CONSTRAINT [DF_tb_ayarlar_ISSIPARISBAKIYE] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'WEBOEM') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [WEBOEM] int NOT NULL CONSTRAINT [DF_tb_ayarlar_WEBOEM] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'BANNER_SURE') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [BANNER_SURE] int NOT NULL CONSTRAINT [DF_tb_ayarlar_BANNER_SURE] DEFAULT (10);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'BANNER_TEKRAR') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [BANNER_TEKRAR] int NOT NULL CONSTRAINT [DF_tb_ayarlar_BANNER_TEKRAR] DEFAULT (100);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'YAZI_TEKRAR') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [YAZI_TEKRAR] int NOT NULL CONSTRAINT [DF_tb_ayarlar_YAZI_TEKRAR] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'VADE_UYARI') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [VADE_UYARI] int NOT NULL CONSTRAINT [DF_tb_ayarlar_VADE_UYARI] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'VADE_ALTLIMIT') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [VADE_ALTLIMIT] float NOT NULL CONSTRAINT [DF_tb_ayarlar_VADE_ALTLIMIT] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'VADE_GECMISGUN') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [VADE_GECMISGUN] int NOT NULL CONSTRAINT [DF_tb_ayarlar_VADE_GECMISGUN] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'VADE_MESAJ') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [VADE_MESAJ] nvarchar(max) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'ISBAKIYETAKIBI') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [ISBAKIYETAKIBI] int NOT NULL CONSTRAINT [DF_tb_ayarlar_ISBAKIYETAKIBI] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'ISKALEMNOT') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [ISKALEMNOT] int NOT NULL CONSTRAINT [DF_tb_ayarlar_ISKALEMNOT] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'COKLUCARI') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [COKLUCARI] int NOT NULL CONSTRAINT [DF_tb_ayarlar_COKLUCARI] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'PROJE_KODU') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [PROJE_KODU] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'IS_PROJE') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [IS_PROJE] int NOT NULL CONSTRAINT [DF_tb_ayarlar_IS_PROJE] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'AKTARIM_TIPI') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [AKTARIM_TIPI] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'DEK_SERINO') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [DEK_SERINO] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'IS_AKTARIM') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [IS_AKTARIM] int NOT NULL CONSTRAINT [DF_tb_ayarlar_IS_AKTARIM] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'MUADILVARYOK') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [MUADILVARYOK] int NOT NULL CONSTRAINT [DF_tb_ayarlar_MUADILVARYOK] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'EKRAN_KARARTMA') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [EKRAN_KARARTMA] int NOT NULL CONSTRAINT [DF_tb_ayarlar_EKRAN_KARARTMA] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'MUADIL_AYRIEKRAN') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [MUADIL_AYRIEKRAN] int NOT NULL CONSTRAINT [DF_tb_ayarlar_MUADIL_AYRIEKRAN] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'IS_COKLUSUBE') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [IS_COKLUSUBE] int NOT NULL CONSTRAINT [DF_tb_ayarlar_IS_COKLUSUBE] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'PUAN_AKTIF') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [PUAN_AKTIF] int NOT NULL CONSTRAINT [DF_tb_ayarlar_PUAN_AKTIF] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'PUAN_URUN') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [PUAN_URUN] int NOT NULL CONSTRAINT [DF_tb_ayarlar_PUAN_URUN] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'MUADILCOKLUEKLEME') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [MUADILCOKLUEKLEME] int NOT NULL CONSTRAINT [DF_tb_ayarlar_MUADILCOKLUEKLEME] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'SIPARIS_DEGISIM') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [SIPARIS_DEGISIM] int NOT NULL CONSTRAINT [DF_tb_ayarlar_SIPARIS_DEGISIM] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'SIPARIS_ISKONTODEGISTIREMESIN') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [SIPARIS_ISKONTODEGISTIREMESIN] int NOT NULL CONSTRAINT [DF_tb_ayarlar_SIPARIS_ISKONTODEGISTIREMESIN] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'SANALPOS_EXTERNAL') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [SANALPOS_EXTERNAL] int NOT NULL CONSTRAINT [DF_tb_ayarlar_SANALPOS_EXTERNAL] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'IADE_AKTIF') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [IADE_AKTIF] int NOT NULL CONSTRAINT [DF_tb_ayarlar_IADE_AKTIF] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'IADEURL') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [IADEURL] nvarchar(max) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'CEKSENET_BUGUN_UYARI') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [CEKSENET_BUGUN_UYARI] int NOT NULL CONSTRAINT [DF_tb_ayarlar_CEKSENET_BUGUN_UYARI] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'SEPET_HIZLICARI') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [SEPET_HIZLICARI] int NOT NULL CONSTRAINT [DF_tb_ayarlar_SEPET_HIZLICARI] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'AYLIKBORC_GOSTER') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [AYLIKBORC_GOSTER] int NOT NULL CONSTRAINT [DF_tb_ayarlar_AYLIKBORC_GOSTER] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'KATALOG_GORUNUM') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [KATALOG_GORUNUM] int NOT NULL CONSTRAINT [DF_tb_ayarlar_KATALOG_GORUNUM] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'RENK1') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [RENK1] int NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'RENK2') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [RENK2] int NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'RENK3') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [RENK3] int NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'SANALPOS_ISACTIVE') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [SANALPOS_ISACTIVE] int NOT NULL CONSTRAINT [DF_tb_ayarlar_SANALPOS_ISACTIVE] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'SANALPOS_WEB_ADRESYENI') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [SANALPOS_WEB_ADRESYENI] nvarchar(max) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'SERIOTOGELSIN') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [SERIOTOGELSIN] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_ayarlar_SERIOTOGELSIN] DEFAULT (N'H');
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'MUHASEBEONAY') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [MUHASEBEONAY] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_ayarlar_MUHASEBEONAY] DEFAULT (N'H');
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'YASLANDIRMACIKSIN') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [YASLANDIRMACIKSIN] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_ayarlar_YASLANDIRMACIKSIN] DEFAULT (N'H');
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'MUSTERIISIM') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [MUSTERIISIM] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_ayarlar_MUSTERIISIM] DEFAULT (N'E');
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'YURUYENYAZI') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [YURUYENYAZI] nvarchar(max) NOT NULL CONSTRAINT [DF_tb_ayarlar_YURUYENYAZI] DEFAULT (N'H');
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'ALTBANNER') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [ALTBANNER] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_ayarlar_ALTBANNER] DEFAULT (N'H');
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'FIYATSEKMESI') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [FIYATSEKMESI] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_ayarlar_FIYATSEKMESI] DEFAULT (N'H');
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'MUADILGELSIN') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [MUADILGELSIN] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_ayarlar_MUADILGELSIN] DEFAULT (N'H');
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'SIPARIS_UYARISI') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [SIPARIS_UYARISI] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_ayarlar_SIPARIS_UYARISI] DEFAULT (N'H');
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'USTBANNER') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [USTBANNER] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_ayarlar_USTBANNER] DEFAULT (N'H');
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'POS_IMAGE') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [POS_IMAGE] varbinary(max) NULL;
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'SUBE_KODU') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [SUBE_KODU] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_ayarlar_SUBE_KODU] DEFAULT (N'0');
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'DEPO_KODU') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [DEPO_KODU] int NOT NULL CONSTRAINT [DF_tb_ayarlar_DEPO_KODU] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'SUBE_ADI') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [SUBE_ADI] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_ayarlar_SUBE_ADI] DEFAULT (N'MERKEZ');
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'PROGRAMMUSTERI_ISPASSIVE') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [PROGRAMMUSTERI_ISPASSIVE] int NOT NULL CONSTRAINT [DF_tb_ayarlar_PROGRAMMUSTERI_ISPASSIVE] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'PROGRAMPLASIYER_ISPASSIVE') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [PROGRAMPLASIYER_ISPASSIVE] int NOT NULL CONSTRAINT [DF_tb_ayarlar_PROGRAMPLASIYER_ISPASSIVE] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'PROGRAMPASSIVE_MESSAGE') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [PROGRAMPASSIVE_MESSAGE] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_ayarlar_PROGRAMPASSIVE_MESSAGE] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'NAKLIYE_TUTAR') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [NAKLIYE_TUTAR] float NOT NULL CONSTRAINT [DF_tb_ayarlar_NAKLIYE_TUTAR] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'WHATSAPP_ADRES') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [WHATSAPP_ADRES] nvarchar(max) NOT NULL CONSTRAINT [DF_tb_ayarlar_WHATSAPP_ADRES] DEFAULT (N'https://api.whatsapp.com');
GO
IF COL_LENGTH(N'dbo.tb_ayarlar', N'OZEL_YASLANDIRMA') IS NULL ALTER TABLE dbo.[tb_ayarlar] ADD [OZEL_YASLANDIRMA] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_ayarlar_OZEL_YASLANDIRMA] DEFAULT (N'H');
GO

IF OBJECT_ID(N'dbo.TB_SUBELER', N'U') IS NULL
    CREATE TABLE dbo.[TB_SUBELER] (
        [SUBE_KODU] nvarchar(100) NOT NULL,
        [DEPO_KODU] int NOT NULL,
        [SUBE_ADI] nvarchar(400) NOT NULL,
        [SIRA] int NOT NULL CONSTRAINT [DF_TB_SUBELER_SIRA] DEFAULT (0),
        CONSTRAINT [PK_TB_SUBELER] PRIMARY KEY ([SUBE_KODU], [DEPO_KODU])
    );
GO
IF COL_LENGTH(N'dbo.TB_SUBELER', N'SUBE_ADI') IS NULL ALTER TABLE dbo.[TB_SUBELER] ADD [SUBE_ADI] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.TB_SUBELER', N'SIRA') IS NULL ALTER TABLE dbo.[TB_SUBELER] ADD [SIRA] int NOT NULL CONSTRAINT [DF_TB_SUBELER_SIRA] DEFAULT (0);
GO

IF OBJECT_ID(N'dbo.TB_DEPO', N'U') IS NULL
    CREATE TABLE dbo.[TB_DEPO] (
        [DEPO_KODU] int NOT NULL,
        [DEPO_ADI] nvarchar(400) NOT NULL,
        [SUBE_KODU] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_DEPO_SUBE_KODU] DEFAULT (N'0'),
        [SIRA] int NOT NULL,
        CONSTRAINT [PK_TB_DEPO] PRIMARY KEY ([DEPO_KODU]),
        CONSTRAINT [UQ_TB_DEPO_1] UNIQUE ([SIRA]),
        CONSTRAINT [CK_TB_DEPO_1] CHECK (SIRA BETWEEN 1 AND 4)
    );
GO
IF COL_LENGTH(N'dbo.TB_DEPO', N'DEPO_ADI') IS NULL ALTER TABLE dbo.[TB_DEPO] ADD [DEPO_ADI] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.TB_DEPO', N'SUBE_KODU') IS NULL ALTER TABLE dbo.[TB_DEPO] ADD [SUBE_KODU] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_DEPO_SUBE_KODU] DEFAULT (N'0');
GO
IF COL_LENGTH(N'dbo.TB_DEPO', N'SIRA') IS NULL ALTER TABLE dbo.[TB_DEPO] ADD [SIRA] int NULL;
GO

IF OBJECT_ID(N'dbo.TB_DOVIZ', N'U') IS NULL
    CREATE TABLE dbo.[TB_DOVIZ] (
        [DOVIZ_ID] int NOT NULL,
        [DOVIZ_KODU] nvarchar(400) NOT NULL,
        [DOVIZ_ADI] nvarchar(400) NOT NULL,
        [DOVIZ_DEGER] float NOT NULL CONSTRAINT [DF_TB_DOVIZ_DOVIZ_DEGER] DEFAULT (0),
        [TARIH] datetime NULL,
        CONSTRAINT [PK_TB_DOVIZ] PRIMARY KEY ([DOVIZ_ID])
    );
GO
IF COL_LENGTH(N'dbo.TB_DOVIZ', N'DOVIZ_KODU') IS NULL ALTER TABLE dbo.[TB_DOVIZ] ADD [DOVIZ_KODU] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.TB_DOVIZ', N'DOVIZ_ADI') IS NULL ALTER TABLE dbo.[TB_DOVIZ] ADD [DOVIZ_ADI] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.TB_DOVIZ', N'DOVIZ_DEGER') IS NULL ALTER TABLE dbo.[TB_DOVIZ] ADD [DOVIZ_DEGER] float NOT NULL CONSTRAINT [DF_TB_DOVIZ_DOVIZ_DEGER] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.TB_DOVIZ', N'TARIH') IS NULL ALTER TABLE dbo.[TB_DOVIZ] ADD [TARIH] datetime NULL;
GO

IF OBJECT_ID(N'dbo.tb_kosul', N'U') IS NULL
    CREATE TABLE dbo.[tb_kosul] (
        [KOSUL_KODU] nvarchar(100) NOT NULL,
        [ACIKLAMA] nvarchar(max) NOT NULL CONSTRAINT [DF_tb_kosul_ACIKLAMA] DEFAULT (N''),
        CONSTRAINT [PK_tb_kosul] PRIMARY KEY ([KOSUL_KODU])
    );
GO
IF COL_LENGTH(N'dbo.tb_kosul', N'ACIKLAMA') IS NULL ALTER TABLE dbo.[tb_kosul] ADD [ACIKLAMA] nvarchar(max) NOT NULL CONSTRAINT [DF_tb_kosul_ACIKLAMA] DEFAULT (N'');
GO

IF OBJECT_ID(N'dbo.tb_kosuldetay', N'U') IS NULL
    CREATE TABLE dbo.[tb_kosuldetay] (
        [KOSUL_KODU] nvarchar(100) NOT NULL,
        [MARKA] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_kosuldetay_MARKA] DEFAULT (N''),
        [ISK1] float NOT NULL CONSTRAINT [DF_tb_kosuldetay_ISK1] DEFAULT (0),
        [ISK2] float NOT NULL CONSTRAINT [DF_tb_kosuldetay_ISK2] DEFAULT (0),
        [ISK3] float NOT NULL CONSTRAINT [DF_tb_kosuldetay_ISK3] DEFAULT (0),
        [ISK4] float NOT NULL CONSTRAINT [DF_tb_kosuldetay_ISK4] DEFAULT (0),
        [ISK5] float NOT NULL CONSTRAINT [DF_tb_kosuldetay_ISK5] DEFAULT (0),
        [ISK6] float NOT NULL CONSTRAINT [DF_tb_kosuldetay_ISK6] DEFAULT (0),
        [ISK7] float NOT NULL CONSTRAINT [DF_tb_kosuldetay_ISK7] DEFAULT (0),
        CONSTRAINT [PK_tb_kosuldetay] PRIMARY KEY ([KOSUL_KODU], [MARKA])
    );
GO
IF COL_LENGTH(N'dbo.tb_kosuldetay', N'ISK1') IS NULL ALTER TABLE dbo.[tb_kosuldetay] ADD [ISK1] float NOT NULL CONSTRAINT [DF_tb_kosuldetay_ISK1] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_kosuldetay', N'ISK2') IS NULL ALTER TABLE dbo.[tb_kosuldetay] ADD [ISK2] float NOT NULL CONSTRAINT [DF_tb_kosuldetay_ISK2] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_kosuldetay', N'ISK3') IS NULL ALTER TABLE dbo.[tb_kosuldetay] ADD [ISK3] float NOT NULL CONSTRAINT [DF_tb_kosuldetay_ISK3] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_kosuldetay', N'ISK4') IS NULL ALTER TABLE dbo.[tb_kosuldetay] ADD [ISK4] float NOT NULL CONSTRAINT [DF_tb_kosuldetay_ISK4] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_kosuldetay', N'ISK5') IS NULL ALTER TABLE dbo.[tb_kosuldetay] ADD [ISK5] float NOT NULL CONSTRAINT [DF_tb_kosuldetay_ISK5] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_kosuldetay', N'ISK6') IS NULL ALTER TABLE dbo.[tb_kosuldetay] ADD [ISK6] float NOT NULL CONSTRAINT [DF_tb_kosuldetay_ISK6] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_kosuldetay', N'ISK7') IS NULL ALTER TABLE dbo.[tb_kosuldetay] ADD [ISK7] float NOT NULL CONSTRAINT [DF_tb_kosuldetay_ISK7] DEFAULT (0);
GO

IF OBJECT_ID(N'dbo.tb_carisabit', N'U') IS NULL
    CREATE TABLE dbo.[tb_carisabit] (
        [CARI_KOD] nvarchar(100) NOT NULL,
        [CARI_ISIM] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_carisabit_CARI_ISIM] DEFAULT (N''),
        [ADRES1] nvarchar(max) NULL,
        [ADRES2] nvarchar(max) NULL,
        [IL] nvarchar(400) NULL,
        [ILCE] nvarchar(400) NULL,
        [TEL1] nvarchar(400) NULL,
        [TEL2] nvarchar(400) NULL,
        [CEPTEL] nvarchar(400) NULL,
        [FAX] nvarchar(400) NULL,
        [EMAIL] nvarchar(400) NULL,
        [VERGI_DAIRESI] nvarchar(400) NULL,
        [VERGI_NO] nvarchar(400) NULL,
        [CARI_DURUMU] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_carisabit_CARI_DURUMU] DEFAULT (N''),
        [PASIF] int NOT NULL CONSTRAINT [DF_tb_carisabit_PASIF] DEFAULT (0),
        [AYNICARI] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_carisabit_AYNICARI] DEFAULT (N''),
        [KOSUL_KODU] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_carisabit_KOSUL_KODU] DEFAULT (N''),
        [PLASIYER_KODU] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_carisabit_PLASIYER_KODU] DEFAULT (N''),
        [KOD1] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_carisabit_KOD1] DEFAULT (N''),
        [CARICARPAN] float NOT NULL CONSTRAINT [DF_tb_carisabit_CARICARPAN] DEFAULT (1),
        [VADE_GUNU] int NOT NULL CONSTRAINT [DF_tb_carisabit_VADE_GUNU] DEFAULT (0),
        [RISK_LIMITI] float NOT NULL CONSTRAINT [DF_tb_carisabit_RISK_LIMITI] DEFAULT (0),
        [IS_KARGOLIMIT] int NOT NULL CONSTRAINT [DF_tb_carisabit_IS_KARGOLIMIT] DEFAULT (0),
        [ONODEMELI] int NOT NULL CONSTRAINT [DF_tb_carisabit_ONODEMELI] DEFAULT (0),
        [IADEYETKI] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_carisabit_IADEYETKI] DEFAULT (N''),
        [BYEDEK] int NOT NULL CONSTRAINT [DF_tb_carisabit_BYEDEK] DEFAULT (0),
        [FYEDEK] float NOT NULL CONSTRAINT [DF_tb_carisabit_FYEDEK] DEFAULT (0),
        [SYEDEK] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_carisabit_SYEDEK] DEFAULT (N''),
        [KULL2S] nvarchar(400) NULL,
        [KULL3S] nvarchar(400) NULL,
        [KULL4S] nvarchar(400) NULL,
        [KULL6S] nvarchar(400) NULL,
        [KULL8S] nvarchar(400) NULL,
        [KULL8N] float NULL,
        [sifre1] nvarchar(400) NULL,
        [sifre2] nvarchar(400) NULL,
        [sifre3] nvarchar(400) NULL,
        [sifre4] nvarchar(400) NULL,
        [sifre5] nvarchar(400) NULL,
        [sifre6] nvarchar(400) NULL,
        [sifre7] nvarchar(400) NULL,
        [sifre8] nvarchar(400) NULL,
        [sifre9] nvarchar(400) NULL,
        [sifre10] nvarchar(400) NULL,
        [sifre11] nvarchar(400) NULL,
        [sifre12] nvarchar(400) NULL,
        [kl_baslik] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_carisabit_kl_baslik] DEFAULT (N'SATIŞ FİYATINIZ'),
        [kl_carpan] float NOT NULL CONSTRAINT [DF_tb_carisabit_kl_carpan] DEFAULT (1),
        [kl_iskcarpan] float NOT NULL CONSTRAINT [DF_tb_carisabit_kl_iskcarpan] DEFAULT (0),
        [kl_resim] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_resim] DEFAULT (1),
        [kl_stok_kodu] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_stok_kodu] DEFAULT (1),
        [kl_stok_adi] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_stok_adi] DEFAULT (1),
        [kl_marka] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_marka] DEFAULT (1),
        [kl_arac] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_arac] DEFAULT (1),
        [kl_TedarikciDurum] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_TedarikciDurum] DEFAULT (1),
        [kl_birim] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_birim] DEFAULT (1),
        [kl_min_siparisadet] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_min_siparisadet] DEFAULT (1),
        [kl_stok_durumu] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_stok_durumu] DEFAULT (1),
        [kl_bakiye] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_bakiye] DEFAULT (0),
        [kl_liste_fiyati] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_liste_fiyati] DEFAULT (1),
        [kl_ureticikodu] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_ureticikodu] DEFAULT (1),
        [kl_stoknot] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_stoknot] DEFAULT (1),
        [kl_isk1] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_isk1] DEFAULT (1),
        [kl_isk2] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_isk2] DEFAULT (1),
        [kl_isk3] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_isk3] DEFAULT (1),
        [kl_isk4] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_isk4] DEFAULT (1),
        [kl_isk5] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_isk5] DEFAULT (1),
        [kl_isk6] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_isk6] DEFAULT (0),
        [kl_isk7] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_isk7] DEFAULT (0),
        [kl_net_maliyet] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_net_maliyet] DEFAULT (1),
        [kl_kdv_dahil_net_maliyet] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_kdv_dahil_net_maliyet] DEFAULT (1),
        [kl_sizin_fiyatiniz] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_sizin_fiyatiniz] DEFAULT (1),
        [kl_isk_fiat] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_isk_fiat] DEFAULT (0),
        [kl_muadil] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_muadil] DEFAULT (1),
        [kl_tamamlayici] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_tamamlayici] DEFAULT (1),
        [kl_kampanya_fiyati] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_kampanya_fiyati] DEFAULT (0),
        [kl_rafkodu] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_rafkodu] DEFAULT (0),
        [kl_kampanya] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_kampanya] DEFAULT (1),
        [kl_dovizfiat] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_dovizfiat] DEFAULT (0),
        [kl_doviztipi] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_doviztipi] DEFAULT (0),
        [KL_KOLIADEDI] int NOT NULL CONSTRAINT [DF_tb_carisabit_KL_KOLIADEDI] DEFAULT (1),
        [KAYIT_TARIHI] datetime NOT NULL CONSTRAINT [DF_tb_carisabit_KAYIT_TARIHI] DEFAULT (GETDATE()),
        CONSTRAINT [PK_tb_carisabit] PRIMARY KEY ([CARI_KOD])
    );
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'CARI_ISIM') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [CARI_ISIM] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_carisabit_CARI_ISIM] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'ADRES1') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [ADRES1] nvarchar(max) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'ADRES2') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [ADRES2] nvarchar(max) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'IL') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [IL] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'ILCE') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [ILCE] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'TEL1') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [TEL1] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'TEL2') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [TEL2] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'CEPTEL') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [CEPTEL] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'FAX') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [FAX] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'EMAIL') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [EMAIL] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'VERGI_DAIRESI') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [VERGI_DAIRESI] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'VERGI_NO') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [VERGI_NO] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'CARI_DURUMU') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [CARI_DURUMU] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_carisabit_CARI_DURUMU] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'PASIF') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [PASIF] int NOT NULL CONSTRAINT [DF_tb_carisabit_PASIF] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'AYNICARI') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [AYNICARI] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_carisabit_AYNICARI] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'KOSUL_KODU') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [KOSUL_KODU] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_carisabit_KOSUL_KODU] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'PLASIYER_KODU') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [PLASIYER_KODU] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_carisabit_PLASIYER_KODU] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'KOD1') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [KOD1] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_carisabit_KOD1] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'CARICARPAN') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [CARICARPAN] float NOT NULL CONSTRAINT [DF_tb_carisabit_CARICARPAN] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'VADE_GUNU') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [VADE_GUNU] int NOT NULL CONSTRAINT [DF_tb_carisabit_VADE_GUNU] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'RISK_LIMITI') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [RISK_LIMITI] float NOT NULL CONSTRAINT [DF_tb_carisabit_RISK_LIMITI] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'IS_KARGOLIMIT') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [IS_KARGOLIMIT] int NOT NULL CONSTRAINT [DF_tb_carisabit_IS_KARGOLIMIT] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'ONODEMELI') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [ONODEMELI] int NOT NULL CONSTRAINT [DF_tb_carisabit_ONODEMELI] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'IADEYETKI') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [IADEYETKI] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_carisabit_IADEYETKI] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'BYEDEK') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [BYEDEK] int NOT NULL CONSTRAINT [DF_tb_carisabit_BYEDEK] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'FYEDEK') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [FYEDEK] float NOT NULL CONSTRAINT [DF_tb_carisabit_FYEDEK] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'SYEDEK') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [SYEDEK] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_carisabit_SYEDEK] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'KULL2S') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [KULL2S] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'KULL3S') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [KULL3S] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'KULL4S') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [KULL4S] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'KULL6S') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [KULL6S] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'KULL8S') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [KULL8S] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'KULL8N') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [KULL8N] float NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'sifre1') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [sifre1] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'sifre2') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [sifre2] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'sifre3') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [sifre3] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'sifre4') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [sifre4] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'sifre5') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [sifre5] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'sifre6') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [sifre6] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'sifre7') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [sifre7] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'sifre8') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [sifre8] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'sifre9') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [sifre9] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'sifre10') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [sifre10] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'sifre11') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [sifre11] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'sifre12') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [sifre12] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_baslik') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_baslik] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_carisabit_kl_baslik] DEFAULT (N'SATIŞ FİYATINIZ');
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_carpan') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_carpan] float NOT NULL CONSTRAINT [DF_tb_carisabit_kl_carpan] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_iskcarpan') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_iskcarpan] float NOT NULL CONSTRAINT [DF_tb_carisabit_kl_iskcarpan] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_resim') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_resim] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_resim] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_stok_kodu') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_stok_kodu] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_stok_kodu] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_stok_adi') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_stok_adi] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_stok_adi] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_marka') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_marka] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_marka] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_arac') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_arac] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_arac] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_TedarikciDurum') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_TedarikciDurum] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_TedarikciDurum] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_birim') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_birim] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_birim] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_min_siparisadet') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_min_siparisadet] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_min_siparisadet] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_stok_durumu') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_stok_durumu] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_stok_durumu] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_bakiye') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_bakiye] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_bakiye] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_liste_fiyati') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_liste_fiyati] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_liste_fiyati] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_ureticikodu') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_ureticikodu] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_ureticikodu] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_stoknot') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_stoknot] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_stoknot] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_isk1') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_isk1] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_isk1] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_isk2') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_isk2] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_isk2] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_isk3') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_isk3] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_isk3] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_isk4') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_isk4] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_isk4] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_isk5') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_isk5] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_isk5] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_isk6') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_isk6] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_isk6] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_isk7') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_isk7] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_isk7] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_net_maliyet') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_net_maliyet] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_net_maliyet] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_kdv_dahil_net_maliyet') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_kdv_dahil_net_maliyet] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_kdv_dahil_net_maliyet] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_sizin_fiyatiniz') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_sizin_fiyatiniz] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_sizin_fiyatiniz] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_isk_fiat') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_isk_fiat] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_isk_fiat] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_muadil') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_muadil] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_muadil] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_tamamlayici') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_tamamlayici] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_tamamlayici] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_kampanya_fiyati') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_kampanya_fiyati] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_kampanya_fiyati] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_rafkodu') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_rafkodu] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_rafkodu] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_kampanya') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_kampanya] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_kampanya] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_dovizfiat') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_dovizfiat] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_dovizfiat] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'kl_doviztipi') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [kl_doviztipi] int NOT NULL CONSTRAINT [DF_tb_carisabit_kl_doviztipi] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'KL_KOLIADEDI') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [KL_KOLIADEDI] int NOT NULL CONSTRAINT [DF_tb_carisabit_KL_KOLIADEDI] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_carisabit', N'KAYIT_TARIHI') IS NULL ALTER TABLE dbo.[tb_carisabit] ADD [KAYIT_TARIHI] datetime NOT NULL CONSTRAINT [DF_tb_carisabit_KAYIT_TARIHI] DEFAULT (GETDATE());
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_carisabit_aynicari' AND object_id = OBJECT_ID(N'dbo.tb_carisabit'))
    CREATE INDEX [ix_carisabit_aynicari] ON dbo.[tb_carisabit] ([AYNICARI]);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_carisabit_plasiyer' AND object_id = OBJECT_ID(N'dbo.tb_carisabit'))
    CREATE INDEX [ix_carisabit_plasiyer] ON dbo.[tb_carisabit] ([PLASIYER_KODU], [CARI_KOD]);
GO

IF OBJECT_ID(N'dbo.TB_CARIYETKI', N'U') IS NULL
    CREATE TABLE dbo.[TB_CARIYETKI] (
        [CARI_KOD] nvarchar(100) NOT NULL,
        [TERMINAL_NO] int NOT NULL CONSTRAINT [DF_TB_CARIYETKI_TERMINAL_NO] DEFAULT (0),
        [SIPARIS_GECME] int NOT NULL CONSTRAINT [DF_TB_CARIYETKI_SIPARIS_GECME] DEFAULT (1),
        [ARAMA_YAPSIN] int NOT NULL CONSTRAINT [DF_TB_CARIYETKI_ARAMA_YAPSIN] DEFAULT (1),
        [HAREKET_GORME] int NOT NULL CONSTRAINT [DF_TB_CARIYETKI_HAREKET_GORME] DEFAULT (1),
        [YASLANDIRMA_GORME] int NOT NULL CONSTRAINT [DF_TB_CARIYETKI_YASLANDIRMA_GORME] DEFAULT (1),
        [POS_KULLANIM] int NOT NULL CONSTRAINT [DF_TB_CARIYETKI_POS_KULLANIM] DEFAULT (1),
        [BEKLEMEVRAK_GORME] int NOT NULL CONSTRAINT [DF_TB_CARIYETKI_BEKLEMEVRAK_GORME] DEFAULT (1),
        [ENCOKSATAN_GORME] int NOT NULL CONSTRAINT [DF_TB_CARIYETKI_ENCOKSATAN_GORME] DEFAULT (1),
        [REPXPERT_GORME] int NOT NULL CONSTRAINT [DF_TB_CARIYETKI_REPXPERT_GORME] DEFAULT (1),
        [RESIM_GOSTER] int NOT NULL CONSTRAINT [DF_TB_CARIYETKI_RESIM_GOSTER] DEFAULT (1),
        [MUADIL_GOSTER] int NOT NULL CONSTRAINT [DF_TB_CARIYETKI_MUADIL_GOSTER] DEFAULT (1),
        [MIKTAR_GOSTERME] int NOT NULL CONSTRAINT [DF_TB_CARIYETKI_MIKTAR_GOSTERME] DEFAULT (1),
        CONSTRAINT [PK_TB_CARIYETKI] PRIMARY KEY ([CARI_KOD], [TERMINAL_NO])
    );
GO
IF COL_LENGTH(N'dbo.TB_CARIYETKI', N'SIPARIS_GECME') IS NULL ALTER TABLE dbo.[TB_CARIYETKI] ADD [SIPARIS_GECME] int NOT NULL CONSTRAINT [DF_TB_CARIYETKI_SIPARIS_GECME] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.TB_CARIYETKI', N'ARAMA_YAPSIN') IS NULL ALTER TABLE dbo.[TB_CARIYETKI] ADD [ARAMA_YAPSIN] int NOT NULL CONSTRAINT [DF_TB_CARIYETKI_ARAMA_YAPSIN] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.TB_CARIYETKI', N'HAREKET_GORME') IS NULL ALTER TABLE dbo.[TB_CARIYETKI] ADD [HAREKET_GORME] int NOT NULL CONSTRAINT [DF_TB_CARIYETKI_HAREKET_GORME] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.TB_CARIYETKI', N'YASLANDIRMA_GORME') IS NULL ALTER TABLE dbo.[TB_CARIYETKI] ADD [YASLANDIRMA_GORME] int NOT NULL CONSTRAINT [DF_TB_CARIYETKI_YASLANDIRMA_GORME] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.TB_CARIYETKI', N'POS_KULLANIM') IS NULL ALTER TABLE dbo.[TB_CARIYETKI] ADD [POS_KULLANIM] int NOT NULL CONSTRAINT [DF_TB_CARIYETKI_POS_KULLANIM] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.TB_CARIYETKI', N'BEKLEMEVRAK_GORME') IS NULL ALTER TABLE dbo.[TB_CARIYETKI] ADD [BEKLEMEVRAK_GORME] int NOT NULL CONSTRAINT [DF_TB_CARIYETKI_BEKLEMEVRAK_GORME] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.TB_CARIYETKI', N'ENCOKSATAN_GORME') IS NULL ALTER TABLE dbo.[TB_CARIYETKI] ADD [ENCOKSATAN_GORME] int NOT NULL CONSTRAINT [DF_TB_CARIYETKI_ENCOKSATAN_GORME] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.TB_CARIYETKI', N'REPXPERT_GORME') IS NULL ALTER TABLE dbo.[TB_CARIYETKI] ADD [REPXPERT_GORME] int NOT NULL CONSTRAINT [DF_TB_CARIYETKI_REPXPERT_GORME] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.TB_CARIYETKI', N'RESIM_GOSTER') IS NULL ALTER TABLE dbo.[TB_CARIYETKI] ADD [RESIM_GOSTER] int NOT NULL CONSTRAINT [DF_TB_CARIYETKI_RESIM_GOSTER] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.TB_CARIYETKI', N'MUADIL_GOSTER') IS NULL ALTER TABLE dbo.[TB_CARIYETKI] ADD [MUADIL_GOSTER] int NOT NULL CONSTRAINT [DF_TB_CARIYETKI_MUADIL_GOSTER] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.TB_CARIYETKI', N'MIKTAR_GOSTERME') IS NULL ALTER TABLE dbo.[TB_CARIYETKI] ADD [MIKTAR_GOSTERME] int NOT NULL CONSTRAINT [DF_TB_CARIYETKI_MIKTAR_GOSTERME] DEFAULT (1);
GO

IF OBJECT_ID(N'dbo.TB_BOLGE', N'U') IS NULL
    CREATE TABLE dbo.[TB_BOLGE] (
        [KOD] nvarchar(100) NOT NULL,
        [KOD_ACIKLAMA] nvarchar(max) NOT NULL CONSTRAINT [DF_TB_BOLGE_KOD_ACIKLAMA] DEFAULT (N''),
        CONSTRAINT [PK_TB_BOLGE] PRIMARY KEY ([KOD])
    );
GO
IF COL_LENGTH(N'dbo.TB_BOLGE', N'KOD_ACIKLAMA') IS NULL ALTER TABLE dbo.[TB_BOLGE] ADD [KOD_ACIKLAMA] nvarchar(max) NOT NULL CONSTRAINT [DF_TB_BOLGE_KOD_ACIKLAMA] DEFAULT (N'');
GO

IF OBJECT_ID(N'dbo.tb_plasiyer', N'U') IS NULL
    CREATE TABLE dbo.[tb_plasiyer] (
        [plasiyer_giris_kodu] nvarchar(100) NOT NULL,
        [PLASIYER_KODU] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_plasiyer_PLASIYER_KODU] DEFAULT (N''),
        [PLASIYER_ADI] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_plasiyer_PLASIYER_ADI] DEFAULT (N''),
        [sifre] nvarchar(400) NULL,
        [KULLANICITIPI] int NOT NULL CONSTRAINT [DF_tb_plasiyer_KULLANICITIPI] DEFAULT (1),
        [PASIF] int NOT NULL CONSTRAINT [DF_tb_plasiyer_PASIF] DEFAULT (0),
        [PLSKISIT] nvarchar(max) NOT NULL CONSTRAINT [DF_tb_plasiyer_PLSKISIT] DEFAULT (N''),
        [ISK_ISACTIVE] int NOT NULL CONSTRAINT [DF_tb_plasiyer_ISK_ISACTIVE] DEFAULT (0),
        [ISKKISIT_ISACTIVE] int NOT NULL CONSTRAINT [DF_tb_plasiyer_ISKKISIT_ISACTIVE] DEFAULT (1),
        [SIPARIS_MESSAGE] int NOT NULL CONSTRAINT [DF_tb_plasiyer_SIPARIS_MESSAGE] DEFAULT (0),
        [POS_MESSAGE] int NOT NULL CONSTRAINT [DF_tb_plasiyer_POS_MESSAGE] DEFAULT (0),
        [ISOZELFIYAT] int NOT NULL CONSTRAINT [DF_tb_plasiyer_ISOZELFIYAT] DEFAULT (0),
        [IADEYETKI] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_plasiyer_IADEYETKI] DEFAULT (N''),
        [NETSISADI] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_plasiyer_NETSISADI] DEFAULT (N''),
        [NETSISFIFRE] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_plasiyer_NETSISFIFRE] DEFAULT (N''),
        [BYEDEK] int NOT NULL CONSTRAINT [DF_tb_plasiyer_BYEDEK] DEFAULT (0),
        [FYEDEK] float NOT NULL CONSTRAINT [DF_tb_plasiyer_FYEDEK] DEFAULT (0),
        [SYEDEK] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_plasiyer_SYEDEK] DEFAULT (N''),
        [kl_baslik] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_baslik] DEFAULT (N'SATIŞ FİYATINIZ'),
        [kl_carpan] float NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_carpan] DEFAULT (1),
        [kl_iskcarpan] float NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_iskcarpan] DEFAULT (0),
        [kl_resim] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_resim] DEFAULT (1),
        [kl_stok_kodu] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_stok_kodu] DEFAULT (1),
        [kl_stok_adi] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_stok_adi] DEFAULT (1),
        [kl_marka] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_marka] DEFAULT (1),
        [kl_arac] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_arac] DEFAULT (1),
        [kl_TedarikciDurum] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_TedarikciDurum] DEFAULT (1),
        [kl_birim] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_birim] DEFAULT (1),
        [kl_min_siparisadet] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_min_siparisadet] DEFAULT (1),
        [kl_stok_durumu] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_stok_durumu] DEFAULT (1),
        [kl_bakiye] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_bakiye] DEFAULT (1),
        [kl_liste_fiyati] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_liste_fiyati] DEFAULT (1),
        [kl_ureticikodu] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_ureticikodu] DEFAULT (1),
        [kl_stoknot] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_stoknot] DEFAULT (1),
        [kl_isk1] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_isk1] DEFAULT (1),
        [kl_isk2] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_isk2] DEFAULT (1),
        [kl_isk3] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_isk3] DEFAULT (1),
        [kl_isk4] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_isk4] DEFAULT (1),
        [kl_isk5] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_isk5] DEFAULT (1),
        [kl_isk6] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_isk6] DEFAULT (1),
        [kl_isk7] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_isk7] DEFAULT (1),
        [kl_net_maliyet] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_net_maliyet] DEFAULT (1),
        [kl_kdv_dahil_net_maliyet] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_kdv_dahil_net_maliyet] DEFAULT (1),
        [kl_sizin_fiyatiniz] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_sizin_fiyatiniz] DEFAULT (1),
        [kl_isk_fiat] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_isk_fiat] DEFAULT (1),
        [kl_muadil] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_muadil] DEFAULT (1),
        [kl_tamamlayici] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_tamamlayici] DEFAULT (1),
        [kl_kampanya_fiyati] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_kampanya_fiyati] DEFAULT (1),
        [kl_rafkodu] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_rafkodu] DEFAULT (1),
        [kl_kampanya] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_kampanya] DEFAULT (1),
        [kl_dovizfiat] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_dovizfiat] DEFAULT (1),
        [kl_doviztipi] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_doviztipi] DEFAULT (1),
        [KL_KOLIADEDI] int NOT NULL CONSTRAINT [DF_tb_plasiyer_KL_KOLIADEDI] DEFAULT (1),
        CONSTRAINT [PK_tb_plasiyer] PRIMARY KEY ([plasiyer_giris_kodu])
    );
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'PLASIYER_KODU') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [PLASIYER_KODU] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_plasiyer_PLASIYER_KODU] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'PLASIYER_ADI') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [PLASIYER_ADI] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_plasiyer_PLASIYER_ADI] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'sifre') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [sifre] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'KULLANICITIPI') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [KULLANICITIPI] int NOT NULL CONSTRAINT [DF_tb_plasiyer_KULLANICITIPI] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'PASIF') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [PASIF] int NOT NULL CONSTRAINT [DF_tb_plasiyer_PASIF] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'PLSKISIT') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [PLSKISIT] nvarchar(max) NOT NULL CONSTRAINT [DF_tb_plasiyer_PLSKISIT] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'ISK_ISACTIVE') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [ISK_ISACTIVE] int NOT NULL CONSTRAINT [DF_tb_plasiyer_ISK_ISACTIVE] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'ISKKISIT_ISACTIVE') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [ISKKISIT_ISACTIVE] int NOT NULL CONSTRAINT [DF_tb_plasiyer_ISKKISIT_ISACTIVE] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'SIPARIS_MESSAGE') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [SIPARIS_MESSAGE] int NOT NULL CONSTRAINT [DF_tb_plasiyer_SIPARIS_MESSAGE] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'POS_MESSAGE') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [POS_MESSAGE] int NOT NULL CONSTRAINT [DF_tb_plasiyer_POS_MESSAGE] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'ISOZELFIYAT') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [ISOZELFIYAT] int NOT NULL CONSTRAINT [DF_tb_plasiyer_ISOZELFIYAT] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'IADEYETKI') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [IADEYETKI] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_plasiyer_IADEYETKI] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'NETSISADI') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [NETSISADI] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_plasiyer_NETSISADI] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'NETSISFIFRE') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [NETSISFIFRE] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_plasiyer_NETSISFIFRE] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'BYEDEK') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [BYEDEK] int NOT NULL CONSTRAINT [DF_tb_plasiyer_BYEDEK] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'FYEDEK') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [FYEDEK] float NOT NULL CONSTRAINT [DF_tb_plasiyer_FYEDEK] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'SYEDEK') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [SYEDEK] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_plasiyer_SYEDEK] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_baslik') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_baslik] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_baslik] DEFAULT (N'SATIŞ FİYATINIZ');
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_carpan') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_carpan] float NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_carpan] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_iskcarpan') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_iskcarpan] float NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_iskcarpan] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_resim') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_resim] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_resim] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_stok_kodu') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_stok_kodu] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_stok_kodu] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_stok_adi') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_stok_adi] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_stok_adi] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_marka') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_marka] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_marka] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_arac') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_arac] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_arac] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_TedarikciDurum') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_TedarikciDurum] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_TedarikciDurum] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_birim') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_birim] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_birim] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_min_siparisadet') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_min_siparisadet] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_min_siparisadet] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_stok_durumu') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_stok_durumu] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_stok_durumu] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_bakiye') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_bakiye] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_bakiye] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_liste_fiyati') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_liste_fiyati] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_liste_fiyati] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_ureticikodu') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_ureticikodu] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_ureticikodu] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_stoknot') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_stoknot] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_stoknot] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_isk1') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_isk1] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_isk1] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_isk2') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_isk2] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_isk2] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_isk3') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_isk3] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_isk3] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_isk4') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_isk4] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_isk4] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_isk5') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_isk5] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_isk5] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_isk6') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_isk6] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_isk6] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_isk7') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_isk7] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_isk7] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_net_maliyet') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_net_maliyet] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_net_maliyet] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_kdv_dahil_net_maliyet') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_kdv_dahil_net_maliyet] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_kdv_dahil_net_maliyet] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_sizin_fiyatiniz') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_sizin_fiyatiniz] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_sizin_fiyatiniz] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_isk_fiat') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_isk_fiat] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_isk_fiat] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_muadil') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_muadil] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_muadil] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_tamamlayici') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_tamamlayici] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_tamamlayici] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_kampanya_fiyati') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_kampanya_fiyati] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_kampanya_fiyati] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_rafkodu') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_rafkodu] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_rafkodu] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_kampanya') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_kampanya] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_kampanya] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_dovizfiat') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_dovizfiat] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_dovizfiat] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'kl_doviztipi') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [kl_doviztipi] int NOT NULL CONSTRAINT [DF_tb_plasiyer_kl_doviztipi] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_plasiyer', N'KL_KOLIADEDI') IS NULL ALTER TABLE dbo.[tb_plasiyer] ADD [KL_KOLIADEDI] int NOT NULL CONSTRAINT [DF_tb_plasiyer_KL_KOLIADEDI] DEFAULT (1);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_plasiyer_kodu' AND object_id = OBJECT_ID(N'dbo.tb_plasiyer'))
    CREATE INDEX [ix_plasiyer_kodu] ON dbo.[tb_plasiyer] ([PLASIYER_KODU]);
GO

IF OBJECT_ID(N'dbo.TB_PLSKAYIT', N'U') IS NULL
    CREATE TABLE dbo.[TB_PLSKAYIT] (
        [KOD] nvarchar(100) NOT NULL,
        [ACIKLAMA] nvarchar(max) NOT NULL CONSTRAINT [DF_TB_PLSKAYIT_ACIKLAMA] DEFAULT (N''),
        [CEPTEL] nvarchar(400) NULL,
        [EMAIL] nvarchar(400) NULL,
        CONSTRAINT [PK_TB_PLSKAYIT] PRIMARY KEY ([KOD])
    );
GO
IF COL_LENGTH(N'dbo.TB_PLSKAYIT', N'ACIKLAMA') IS NULL ALTER TABLE dbo.[TB_PLSKAYIT] ADD [ACIKLAMA] nvarchar(max) NOT NULL CONSTRAINT [DF_TB_PLSKAYIT_ACIKLAMA] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_PLSKAYIT', N'CEPTEL') IS NULL ALTER TABLE dbo.[TB_PLSKAYIT] ADD [CEPTEL] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.TB_PLSKAYIT', N'EMAIL') IS NULL ALTER TABLE dbo.[TB_PLSKAYIT] ADD [EMAIL] nvarchar(400) NULL;
GO

IF OBJECT_ID(N'dbo.tb_marka', N'U') IS NULL
    CREATE TABLE dbo.[tb_marka] (
        [MARKA] nvarchar(100) NOT NULL,
        [ACIKLAMA] nvarchar(max) NOT NULL CONSTRAINT [DF_tb_marka_ACIKLAMA] DEFAULT (N''),
        [ULKE] nvarchar(400) NULL,
        CONSTRAINT [PK_tb_marka] PRIMARY KEY ([MARKA])
    );
GO
IF COL_LENGTH(N'dbo.tb_marka', N'ACIKLAMA') IS NULL ALTER TABLE dbo.[tb_marka] ADD [ACIKLAMA] nvarchar(max) NOT NULL CONSTRAINT [DF_tb_marka_ACIKLAMA] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_marka', N'ULKE') IS NULL ALTER TABLE dbo.[tb_marka] ADD [ULKE] nvarchar(400) NULL;
GO

IF OBJECT_ID(N'dbo.tb_kategori', N'U') IS NULL
    CREATE TABLE dbo.[tb_kategori] (
        [KOD] nvarchar(100) NOT NULL,
        [ACIKLAMA] nvarchar(max) NOT NULL,
        [UST_KOD] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_kategori_UST_KOD] DEFAULT (N''),
        CONSTRAINT [PK_tb_kategori] PRIMARY KEY ([KOD])
    );
GO
IF COL_LENGTH(N'dbo.tb_kategori', N'ACIKLAMA') IS NULL ALTER TABLE dbo.[tb_kategori] ADD [ACIKLAMA] nvarchar(max) NULL;
GO
IF COL_LENGTH(N'dbo.tb_kategori', N'UST_KOD') IS NULL ALTER TABLE dbo.[tb_kategori] ADD [UST_KOD] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_kategori_UST_KOD] DEFAULT (N'');
GO

IF OBJECT_ID(N'dbo.tb_aracmodel', N'U') IS NULL
    CREATE TABLE dbo.[tb_aracmodel] (
        [ARAC_MARKA] nvarchar(100) NOT NULL,
        [ARAC_MODEL] nvarchar(100) NOT NULL,
        CONSTRAINT [PK_tb_aracmodel] PRIMARY KEY ([ARAC_MARKA], [ARAC_MODEL])
    );
GO

IF OBJECT_ID(N'dbo.tb_stoksabit', N'U') IS NULL
    CREATE TABLE dbo.[tb_stoksabit] (
        [STOK_ID] int IDENTITY(1, 1) NOT NULL,
        [STOK_KODU] nvarchar(100) NOT NULL,
        [STOK_ADI] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_stoksabit_STOK_ADI] DEFAULT (N''),
        [URETICI_KODU] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_stoksabit_URETICI_KODU] DEFAULT (N''),
        [MARKA] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_stoksabit_MARKA] DEFAULT (N''),
        [GRUP_KODU] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_stoksabit_GRUP_KODU] DEFAULT (N''),
        [KOD_1] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_stoksabit_KOD_1] DEFAULT (N''),
        [KOD_2] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_stoksabit_KOD_2] DEFAULT (N''),
        [KOD_3] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_stoksabit_KOD_3] DEFAULT (N''),
        [KOD_4] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_stoksabit_KOD_4] DEFAULT (N''),
        [KOD_5] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_stoksabit_KOD_5] DEFAULT (N''),
        [KULL1S] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_stoksabit_KULL1S] DEFAULT (N''),
        [KULL2S] nvarchar(400) NULL,
        [KULL3S] nvarchar(400) NULL,
        [KULL4S] nvarchar(400) NULL,
        [KULL5S] nvarchar(400) NULL,
        [KULL6S] nvarchar(400) NULL,
        [KULL7S] nvarchar(400) NULL,
        [KULL8S] nvarchar(400) NULL,
        [ACIKLAMA1] nvarchar(max) NULL,
        [ACIKLAMA2] nvarchar(max) NULL,
        [ARAC_MARKA] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_stoksabit_ARAC_MARKA] DEFAULT (N''),
        [OLCU_BR1] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_stoksabit_OLCU_BR1] DEFAULT (N'ADET'),
        [BR1_PAYDA] int NOT NULL CONSTRAINT [DF_tb_stoksabit_BR1_PAYDA] DEFAULT (1),
        [BR2_PAYDA] int NOT NULL CONSTRAINT [DF_tb_stoksabit_BR2_PAYDA] DEFAULT (1),
        [KDV_ORANI] float NOT NULL CONSTRAINT [DF_tb_stoksabit_KDV_ORANI] DEFAULT (20),
        [SATIS_FIAT1] float NOT NULL CONSTRAINT [DF_tb_stoksabit_SATIS_FIAT1] DEFAULT (0),
        [SATIS_FIAT2] float NOT NULL CONSTRAINT [DF_tb_stoksabit_SATIS_FIAT2] DEFAULT (0),
        [ALIS_FIAT1] float NOT NULL CONSTRAINT [DF_tb_stoksabit_ALIS_FIAT1] DEFAULT (0),
        [ALIS_FIAT2] float NOT NULL CONSTRAINT [DF_tb_stoksabit_ALIS_FIAT2] DEFAULT (0),
        [DOVIZ_TIPI] int NOT NULL CONSTRAINT [DF_tb_stoksabit_DOVIZ_TIPI] DEFAULT (0),
        [DOVIZ_FIAT] float NOT NULL CONSTRAINT [DF_tb_stoksabit_DOVIZ_FIAT] DEFAULT (0),
        [ONCEKI_FIAT] float NOT NULL CONSTRAINT [DF_tb_stoksabit_ONCEKI_FIAT] DEFAULT (0),
        [FIYAT_DEGISIM_TARIHI] datetime NULL,
        [MUADILID] int NOT NULL CONSTRAINT [DF_tb_stoksabit_MUADILID] DEFAULT (0),
        [ONCEKI_KOD] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_stoksabit_ONCEKI_KOD] DEFAULT (N''),
        [ASGARI_STOK] float NOT NULL CONSTRAINT [DF_tb_stoksabit_ASGARI_STOK] DEFAULT (0),
        [AZAMI_STOK] float NOT NULL CONSTRAINT [DF_tb_stoksabit_AZAMI_STOK] DEFAULT (0),
        [TEDARIK_DURUMU] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_stoksabit_TEDARIK_DURUMU] DEFAULT (N''),
        [TEDARIKCI_STOK] int NOT NULL CONSTRAINT [DF_tb_stoksabit_TEDARIKCI_STOK] DEFAULT (0),
        [TEDARIKCI_ACIKLAMA] nvarchar(max) NOT NULL CONSTRAINT [DF_tb_stoksabit_TEDARIKCI_ACIKLAMA] DEFAULT (N''),
        [ISKONTO_KISIT] float NOT NULL CONSTRAINT [DF_tb_stoksabit_ISKONTO_KISIT] DEFAULT (0),
        [UYARI] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_stoksabit_UYARI] DEFAULT (N''),
        [STOKPUAN] float NOT NULL CONSTRAINT [DF_tb_stoksabit_STOKPUAN] DEFAULT (0),
        [STOKPUANDEGER] float NOT NULL CONSTRAINT [DF_tb_stoksabit_STOKPUANDEGER] DEFAULT (0),
        [RENK1] int NOT NULL CONSTRAINT [DF_tb_stoksabit_RENK1] DEFAULT (0),
        [YENI] int NOT NULL CONSTRAINT [DF_tb_stoksabit_YENI] DEFAULT (0),
        [AKTIF] int NOT NULL CONSTRAINT [DF_tb_stoksabit_AKTIF] DEFAULT (1),
        [KAYIT_TARIHI] datetime NOT NULL CONSTRAINT [DF_tb_stoksabit_KAYIT_TARIHI] DEFAULT (GETDATE()),
        [STOK_DURUM] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_stoksabit_STOK_DURUM] DEFAULT (N'5YOK'),
        [ARAC_ANAHTAR] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_stoksabit_ARAC_ANAHTAR] DEFAULT (N''),
        [KAMPANYA_ANAHTAR] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_stoksabit_KAMPANYA_ANAHTAR] DEFAULT (N''),
        CONSTRAINT [PK_tb_stoksabit] PRIMARY KEY ([STOK_ID]),
        CONSTRAINT [UQ_tb_stoksabit_14] UNIQUE ([STOK_KODU])
    );
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'STOK_KODU') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [STOK_KODU] nvarchar(100) NULL;
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'STOK_ADI') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [STOK_ADI] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_stoksabit_STOK_ADI] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'URETICI_KODU') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [URETICI_KODU] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_stoksabit_URETICI_KODU] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'MARKA') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [MARKA] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_stoksabit_MARKA] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'GRUP_KODU') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [GRUP_KODU] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_stoksabit_GRUP_KODU] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'KOD_1') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [KOD_1] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_stoksabit_KOD_1] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'KOD_2') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [KOD_2] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_stoksabit_KOD_2] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'KOD_3') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [KOD_3] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_stoksabit_KOD_3] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'KOD_4') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [KOD_4] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_stoksabit_KOD_4] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'KOD_5') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [KOD_5] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_stoksabit_KOD_5] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'KULL1S') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [KULL1S] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_stoksabit_KULL1S] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'KULL2S') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [KULL2S] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'KULL3S') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [KULL3S] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'KULL4S') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [KULL4S] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'KULL5S') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [KULL5S] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'KULL6S') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [KULL6S] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'KULL7S') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [KULL7S] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'KULL8S') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [KULL8S] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'ACIKLAMA1') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [ACIKLAMA1] nvarchar(max) NULL;
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'ACIKLAMA2') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [ACIKLAMA2] nvarchar(max) NULL;
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'ARAC_MARKA') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [ARAC_MARKA] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_stoksabit_ARAC_MARKA] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'OLCU_BR1') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [OLCU_BR1] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_stoksabit_OLCU_BR1] DEFAULT (N'ADET');
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'BR1_PAYDA') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [BR1_PAYDA] int NOT NULL CONSTRAINT [DF_tb_stoksabit_BR1_PAYDA] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'BR2_PAYDA') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [BR2_PAYDA] int NOT NULL CONSTRAINT [DF_tb_stoksabit_BR2_PAYDA] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'KDV_ORANI') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [KDV_ORANI] float NOT NULL CONSTRAINT [DF_tb_stoksabit_KDV_ORANI] DEFAULT (20);
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'SATIS_FIAT1') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [SATIS_FIAT1] float NOT NULL CONSTRAINT [DF_tb_stoksabit_SATIS_FIAT1] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'SATIS_FIAT2') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [SATIS_FIAT2] float NOT NULL CONSTRAINT [DF_tb_stoksabit_SATIS_FIAT2] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'ALIS_FIAT1') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [ALIS_FIAT1] float NOT NULL CONSTRAINT [DF_tb_stoksabit_ALIS_FIAT1] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'ALIS_FIAT2') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [ALIS_FIAT2] float NOT NULL CONSTRAINT [DF_tb_stoksabit_ALIS_FIAT2] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'DOVIZ_TIPI') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [DOVIZ_TIPI] int NOT NULL CONSTRAINT [DF_tb_stoksabit_DOVIZ_TIPI] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'DOVIZ_FIAT') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [DOVIZ_FIAT] float NOT NULL CONSTRAINT [DF_tb_stoksabit_DOVIZ_FIAT] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'ONCEKI_FIAT') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [ONCEKI_FIAT] float NOT NULL CONSTRAINT [DF_tb_stoksabit_ONCEKI_FIAT] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'FIYAT_DEGISIM_TARIHI') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [FIYAT_DEGISIM_TARIHI] datetime NULL;
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'MUADILID') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [MUADILID] int NOT NULL CONSTRAINT [DF_tb_stoksabit_MUADILID] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'ONCEKI_KOD') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [ONCEKI_KOD] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_stoksabit_ONCEKI_KOD] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'ASGARI_STOK') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [ASGARI_STOK] float NOT NULL CONSTRAINT [DF_tb_stoksabit_ASGARI_STOK] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'AZAMI_STOK') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [AZAMI_STOK] float NOT NULL CONSTRAINT [DF_tb_stoksabit_AZAMI_STOK] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'TEDARIK_DURUMU') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [TEDARIK_DURUMU] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_stoksabit_TEDARIK_DURUMU] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'TEDARIKCI_STOK') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [TEDARIKCI_STOK] int NOT NULL CONSTRAINT [DF_tb_stoksabit_TEDARIKCI_STOK] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'TEDARIKCI_ACIKLAMA') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [TEDARIKCI_ACIKLAMA] nvarchar(max) NOT NULL CONSTRAINT [DF_tb_stoksabit_TEDARIKCI_ACIKLAMA] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'ISKONTO_KISIT') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [ISKONTO_KISIT] float NOT NULL CONSTRAINT [DF_tb_stoksabit_ISKONTO_KISIT] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'UYARI') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [UYARI] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_stoksabit_UYARI] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'STOKPUAN') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [STOKPUAN] float NOT NULL CONSTRAINT [DF_tb_stoksabit_STOKPUAN] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'STOKPUANDEGER') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [STOKPUANDEGER] float NOT NULL CONSTRAINT [DF_tb_stoksabit_STOKPUANDEGER] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'RENK1') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [RENK1] int NOT NULL CONSTRAINT [DF_tb_stoksabit_RENK1] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'YENI') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [YENI] int NOT NULL CONSTRAINT [DF_tb_stoksabit_YENI] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'AKTIF') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [AKTIF] int NOT NULL CONSTRAINT [DF_tb_stoksabit_AKTIF] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'KAYIT_TARIHI') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [KAYIT_TARIHI] datetime NOT NULL CONSTRAINT [DF_tb_stoksabit_KAYIT_TARIHI] DEFAULT (GETDATE());
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'STOK_DURUM') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [STOK_DURUM] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_stoksabit_STOK_DURUM] DEFAULT (N'5YOK');
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'ARAC_ANAHTAR') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [ARAC_ANAHTAR] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_stoksabit_ARAC_ANAHTAR] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_stoksabit', N'KAMPANYA_ANAHTAR') IS NULL ALTER TABLE dbo.[tb_stoksabit] ADD [KAMPANYA_ANAHTAR] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_stoksabit_KAMPANYA_ANAHTAR] DEFAULT (N'');
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_stoksabit_liste_kampanya' AND object_id = OBJECT_ID(N'dbo.tb_stoksabit'))
    CREATE INDEX [ix_stoksabit_liste_kampanya] ON dbo.[tb_stoksabit] ([STOK_ID], [KAMPANYA_ANAHTAR], [STOK_KODU], [STOK_DURUM], [MARKA], [YENI], [AKTIF], [KOD_1], [KOD_2], [KOD_3], [GRUP_KODU], [ARAC_ANAHTAR]) WHERE KAMPANYA_ANAHTAR <> '';
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_stoksabit_liste_durum_marka' AND object_id = OBJECT_ID(N'dbo.tb_stoksabit'))
    CREATE INDEX [ix_stoksabit_liste_durum_marka] ON dbo.[tb_stoksabit] ([STOK_DURUM], [MARKA], [STOK_ID], [STOK_KODU], [YENI], [AKTIF], [KOD_1], [KOD_2], [KOD_3], [GRUP_KODU], [ARAC_ANAHTAR]);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_stoksabit_liste_durum' AND object_id = OBJECT_ID(N'dbo.tb_stoksabit'))
    CREATE INDEX [ix_stoksabit_liste_durum] ON dbo.[tb_stoksabit] ([STOK_DURUM], [STOK_ID], [STOK_KODU], [MARKA], [YENI], [AKTIF], [KOD_1], [KOD_2], [KOD_3], [GRUP_KODU], [ARAC_ANAHTAR]);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_stoksabit_kritik' AND object_id = OBJECT_ID(N'dbo.tb_stoksabit'))
    CREATE INDEX [ix_stoksabit_kritik] ON dbo.[tb_stoksabit] ([ASGARI_STOK] DESC, [STOK_KODU]) WHERE ASGARI_STOK > 0;
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_stoksabit_fiyatdegisim' AND object_id = OBJECT_ID(N'dbo.tb_stoksabit'))
    CREATE INDEX [ix_stoksabit_fiyatdegisim] ON dbo.[tb_stoksabit] ([FIYAT_DEGISIM_TARIHI]) WHERE FIYAT_DEGISIM_TARIHI IS NOT NULL;
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_stoksabit_onceki' AND object_id = OBJECT_ID(N'dbo.tb_stoksabit'))
    CREATE INDEX [ix_stoksabit_onceki] ON dbo.[tb_stoksabit] ([ONCEKI_KOD]) WHERE ONCEKI_KOD <> '';
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_stoksabit_yeni' AND object_id = OBJECT_ID(N'dbo.tb_stoksabit'))
    CREATE INDEX [ix_stoksabit_yeni] ON dbo.[tb_stoksabit] ([YENI]) WHERE YENI <> 0;
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_stoksabit_grup' AND object_id = OBJECT_ID(N'dbo.tb_stoksabit'))
    CREATE INDEX [ix_stoksabit_grup] ON dbo.[tb_stoksabit] ([GRUP_KODU]) WHERE GRUP_KODU <> '';
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_stoksabit_muadil' AND object_id = OBJECT_ID(N'dbo.tb_stoksabit'))
    CREATE INDEX [ix_stoksabit_muadil] ON dbo.[tb_stoksabit] ([MUADILID]) WHERE MUADILID <> 0;
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_stoksabit_kod1' AND object_id = OBJECT_ID(N'dbo.tb_stoksabit'))
    CREATE INDEX [ix_stoksabit_kod1] ON dbo.[tb_stoksabit] ([KOD_1]);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_stoksabit_kategori' AND object_id = OBJECT_ID(N'dbo.tb_stoksabit'))
    CREATE INDEX [ix_stoksabit_kategori] ON dbo.[tb_stoksabit] ([KOD_2], [KOD_1]);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_stoksabit_marka' AND object_id = OBJECT_ID(N'dbo.tb_stoksabit'))
    CREATE INDEX [ix_stoksabit_marka] ON dbo.[tb_stoksabit] ([MARKA]);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_stoksabit_uretici' AND object_id = OBJECT_ID(N'dbo.tb_stoksabit'))
    CREATE INDEX [ix_stoksabit_uretici] ON dbo.[tb_stoksabit] ([URETICI_KODU]);
GO

IF OBJECT_ID(N'dbo.tb_stokarac', N'U') IS NULL
    CREATE TABLE dbo.[tb_stokarac] (
        [STOK_KODU] nvarchar(100) NOT NULL,
        [ARAC_MARKA] nvarchar(100) NOT NULL,
        [ARAC_MODEL] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_stokarac_ARAC_MODEL] DEFAULT (N''),
        CONSTRAINT [PK_tb_stokarac] PRIMARY KEY ([STOK_KODU], [ARAC_MARKA], [ARAC_MODEL])
    );
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_stokarac_model' AND object_id = OBJECT_ID(N'dbo.tb_stokarac'))
    CREATE INDEX [ix_stokarac_model] ON dbo.[tb_stokarac] ([ARAC_MARKA], [ARAC_MODEL], [STOK_KODU]);
GO

IF OBJECT_ID(N'dbo.TB_STOKBAKIYE', N'U') IS NULL
    CREATE TABLE dbo.[TB_STOKBAKIYE] (
        [STOK_KODU] nvarchar(100) NOT NULL,
        [DEPO1] float NOT NULL CONSTRAINT [DF_TB_STOKBAKIYE_DEPO1] DEFAULT (0),
        [DEPO2] float NOT NULL CONSTRAINT [DF_TB_STOKBAKIYE_DEPO2] DEFAULT (0),
        [DEPO3] float NOT NULL CONSTRAINT [DF_TB_STOKBAKIYE_DEPO3] DEFAULT (0),
        [DEPO4] float NOT NULL CONSTRAINT [DF_TB_STOKBAKIYE_DEPO4] DEFAULT (0),
        [GIRIS_MIK] float NOT NULL CONSTRAINT [DF_TB_STOKBAKIYE_GIRIS_MIK] DEFAULT (0),
        [CIKIS_MIK] float NOT NULL CONSTRAINT [DF_TB_STOKBAKIYE_CIKIS_MIK] DEFAULT (0),
        [YOLDAKI_MIK] float NOT NULL CONSTRAINT [DF_TB_STOKBAKIYE_YOLDAKI_MIK] DEFAULT (0),
        [MALKABUL_MIK] float NOT NULL CONSTRAINT [DF_TB_STOKBAKIYE_MALKABUL_MIK] DEFAULT (0),
        [SON_GIRIS_TARIHI] datetime NULL,
        [SON_CIKIS_TARIHI] datetime NULL,
        CONSTRAINT [PK_TB_STOKBAKIYE] PRIMARY KEY ([STOK_KODU])
    );
GO
IF COL_LENGTH(N'dbo.TB_STOKBAKIYE', N'DEPO1') IS NULL ALTER TABLE dbo.[TB_STOKBAKIYE] ADD [DEPO1] float NOT NULL CONSTRAINT [DF_TB_STOKBAKIYE_DEPO1] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.TB_STOKBAKIYE', N'DEPO2') IS NULL ALTER TABLE dbo.[TB_STOKBAKIYE] ADD [DEPO2] float NOT NULL CONSTRAINT [DF_TB_STOKBAKIYE_DEPO2] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.TB_STOKBAKIYE', N'DEPO3') IS NULL ALTER TABLE dbo.[TB_STOKBAKIYE] ADD [DEPO3] float NOT NULL CONSTRAINT [DF_TB_STOKBAKIYE_DEPO3] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.TB_STOKBAKIYE', N'DEPO4') IS NULL ALTER TABLE dbo.[TB_STOKBAKIYE] ADD [DEPO4] float NOT NULL CONSTRAINT [DF_TB_STOKBAKIYE_DEPO4] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.TB_STOKBAKIYE', N'GIRIS_MIK') IS NULL ALTER TABLE dbo.[TB_STOKBAKIYE] ADD [GIRIS_MIK] float NOT NULL CONSTRAINT [DF_TB_STOKBAKIYE_GIRIS_MIK] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.TB_STOKBAKIYE', N'CIKIS_MIK') IS NULL ALTER TABLE dbo.[TB_STOKBAKIYE] ADD [CIKIS_MIK] float NOT NULL CONSTRAINT [DF_TB_STOKBAKIYE_CIKIS_MIK] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.TB_STOKBAKIYE', N'YOLDAKI_MIK') IS NULL ALTER TABLE dbo.[TB_STOKBAKIYE] ADD [YOLDAKI_MIK] float NOT NULL CONSTRAINT [DF_TB_STOKBAKIYE_YOLDAKI_MIK] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.TB_STOKBAKIYE', N'MALKABUL_MIK') IS NULL ALTER TABLE dbo.[TB_STOKBAKIYE] ADD [MALKABUL_MIK] float NOT NULL CONSTRAINT [DF_TB_STOKBAKIYE_MALKABUL_MIK] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.TB_STOKBAKIYE', N'SON_GIRIS_TARIHI') IS NULL ALTER TABLE dbo.[TB_STOKBAKIYE] ADD [SON_GIRIS_TARIHI] datetime NULL;
GO
IF COL_LENGTH(N'dbo.TB_STOKBAKIYE', N'SON_CIKIS_TARIHI') IS NULL ALTER TABLE dbo.[TB_STOKBAKIYE] ADD [SON_CIKIS_TARIHI] datetime NULL;
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_stokbakiye_giris' AND object_id = OBJECT_ID(N'dbo.TB_STOKBAKIYE'))
    CREATE INDEX [ix_stokbakiye_giris] ON dbo.[TB_STOKBAKIYE] ([SON_GIRIS_TARIHI]) WHERE SON_GIRIS_TARIHI IS NOT NULL;
GO

IF OBJECT_ID(N'dbo.tb_robot', N'U') IS NULL
    CREATE TABLE dbo.[tb_robot] (
        [inckeyno] int IDENTITY(1, 1) NOT NULL,
        [d_kelime] nvarchar(100) NOT NULL,
        [y_kelime] nvarchar(400) NOT NULL,
        CONSTRAINT [PK_tb_robot] PRIMARY KEY ([inckeyno])
    );
GO
IF COL_LENGTH(N'dbo.tb_robot', N'd_kelime') IS NULL ALTER TABLE dbo.[tb_robot] ADD [d_kelime] nvarchar(100) NULL;
GO
IF COL_LENGTH(N'dbo.tb_robot', N'y_kelime') IS NULL ALTER TABLE dbo.[tb_robot] ADD [y_kelime] nvarchar(400) NULL;
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_robot_dkelime' AND object_id = OBJECT_ID(N'dbo.tb_robot'))
    CREATE INDEX [ix_robot_dkelime] ON dbo.[tb_robot] ([d_kelime]);
GO

IF OBJECT_ID(N'dbo.TB_KAMPANYA', N'U') IS NULL
    CREATE TABLE dbo.[TB_KAMPANYA] (
        [KAMPANYA_ID] int IDENTITY(1, 1) NOT NULL,
        [KAMPANYA_KODU] nvarchar(400) NOT NULL,
        [ACIKLAMA] nvarchar(max) NOT NULL CONSTRAINT [DF_TB_KAMPANYA_ACIKLAMA] DEFAULT (N''),
        [KAMPANYA_TIPI] int NOT NULL,
        [BASLAMA_TARIHI] datetime NOT NULL,
        [BITIS_TARIHI] datetime NOT NULL,
        [AKTIF] int NOT NULL CONSTRAINT [DF_TB_KAMPANYA_AKTIF] DEFAULT (1),
        CONSTRAINT [PK_TB_KAMPANYA] PRIMARY KEY ([KAMPANYA_ID]),
        CONSTRAINT [CK_TB_KAMPANYA_1] CHECK (KAMPANYA_TIPI IN (1, 2))
    );
GO
IF COL_LENGTH(N'dbo.TB_KAMPANYA', N'KAMPANYA_KODU') IS NULL ALTER TABLE dbo.[TB_KAMPANYA] ADD [KAMPANYA_KODU] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.TB_KAMPANYA', N'ACIKLAMA') IS NULL ALTER TABLE dbo.[TB_KAMPANYA] ADD [ACIKLAMA] nvarchar(max) NOT NULL CONSTRAINT [DF_TB_KAMPANYA_ACIKLAMA] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_KAMPANYA', N'KAMPANYA_TIPI') IS NULL ALTER TABLE dbo.[TB_KAMPANYA] ADD [KAMPANYA_TIPI] int NULL;
GO
IF COL_LENGTH(N'dbo.TB_KAMPANYA', N'BASLAMA_TARIHI') IS NULL ALTER TABLE dbo.[TB_KAMPANYA] ADD [BASLAMA_TARIHI] datetime NULL;
GO
IF COL_LENGTH(N'dbo.TB_KAMPANYA', N'BITIS_TARIHI') IS NULL ALTER TABLE dbo.[TB_KAMPANYA] ADD [BITIS_TARIHI] datetime NULL;
GO
IF COL_LENGTH(N'dbo.TB_KAMPANYA', N'AKTIF') IS NULL ALTER TABLE dbo.[TB_KAMPANYA] ADD [AKTIF] int NOT NULL CONSTRAINT [DF_TB_KAMPANYA_AKTIF] DEFAULT (1);
GO

IF OBJECT_ID(N'dbo.TB_KAMPANYADETAY', N'U') IS NULL
    CREATE TABLE dbo.[TB_KAMPANYADETAY] (
        [KAMPANYA_ID] int NOT NULL,
        [STOK_KODU] nvarchar(100) NOT NULL,
        [NET_FIAT] float NOT NULL CONSTRAINT [DF_TB_KAMPANYADETAY_NET_FIAT] DEFAULT (0),
        [ISK_ORANI] float NOT NULL CONSTRAINT [DF_TB_KAMPANYADETAY_ISK_ORANI] DEFAULT (0),
        CONSTRAINT [PK_TB_KAMPANYADETAY] PRIMARY KEY ([STOK_KODU], [KAMPANYA_ID])
    );
GO
IF COL_LENGTH(N'dbo.TB_KAMPANYADETAY', N'NET_FIAT') IS NULL ALTER TABLE dbo.[TB_KAMPANYADETAY] ADD [NET_FIAT] float NOT NULL CONSTRAINT [DF_TB_KAMPANYADETAY_NET_FIAT] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.TB_KAMPANYADETAY', N'ISK_ORANI') IS NULL ALTER TABLE dbo.[TB_KAMPANYADETAY] ADD [ISK_ORANI] float NOT NULL CONSTRAINT [DF_TB_KAMPANYADETAY_ISK_ORANI] DEFAULT (0);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_kampanyadetay_kampanya' AND object_id = OBJECT_ID(N'dbo.TB_KAMPANYADETAY'))
    CREATE INDEX [ix_kampanyadetay_kampanya] ON dbo.[TB_KAMPANYADETAY] ([KAMPANYA_ID], [STOK_KODU]);
GO

IF OBJECT_ID(N'dbo.tb_tamamlayici_urun', N'U') IS NULL
    CREATE TABLE dbo.[tb_tamamlayici_urun] (
        [tamamlayici_id] int IDENTITY(1, 1) NOT NULL,
        [aciklama] nvarchar(max) NOT NULL,
        CONSTRAINT [PK_tb_tamamlayici_urun] PRIMARY KEY ([tamamlayici_id]),
        CONSTRAINT [CK_tb_tamamlayici_urun_1] CHECK (aciklama <> '')
    );
GO
IF COL_LENGTH(N'dbo.tb_tamamlayici_urun', N'aciklama') IS NULL ALTER TABLE dbo.[tb_tamamlayici_urun] ADD [aciklama] nvarchar(max) NULL;
GO

IF OBJECT_ID(N'dbo.tb_tamamlayici_urundetay', N'U') IS NULL
    CREATE TABLE dbo.[tb_tamamlayici_urundetay] (
        [inckeyno] int IDENTITY(1, 1) NOT NULL,
        [tamamlayici_id] int NOT NULL,
        [stok_kodu] nvarchar(100) NOT NULL,
        CONSTRAINT [PK_tb_tamamlayici_urundetay] PRIMARY KEY ([inckeyno]),
        CONSTRAINT [CK_tb_tamamlayici_urundetay_1] CHECK (LEN(stok_kodu) <= 35)
    );
GO
IF COL_LENGTH(N'dbo.tb_tamamlayici_urundetay', N'tamamlayici_id') IS NULL ALTER TABLE dbo.[tb_tamamlayici_urundetay] ADD [tamamlayici_id] int NULL;
GO
IF COL_LENGTH(N'dbo.tb_tamamlayici_urundetay', N'stok_kodu') IS NULL ALTER TABLE dbo.[tb_tamamlayici_urundetay] ADD [stok_kodu] nvarchar(100) NULL;
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_tamamlayicidetay_stok' AND object_id = OBJECT_ID(N'dbo.tb_tamamlayici_urundetay'))
    CREATE INDEX [ix_tamamlayicidetay_stok] ON dbo.[tb_tamamlayici_urundetay] ([stok_kodu]);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_tamamlayicidetay_grup' AND object_id = OBJECT_ID(N'dbo.tb_tamamlayici_urundetay'))
    CREATE INDEX [ix_tamamlayicidetay_grup] ON dbo.[tb_tamamlayici_urundetay] ([tamamlayici_id]);
GO
IF OBJECT_ID(N'dbo.FK_tb_tamamlayici_urundetay_1', N'F') IS NULL
    ALTER TABLE dbo.[tb_tamamlayici_urundetay] WITH CHECK ADD CONSTRAINT [FK_tb_tamamlayici_urundetay_1] FOREIGN KEY ([tamamlayici_id]) REFERENCES dbo.[tb_tamamlayici_urun] ([tamamlayici_id]) ON DELETE CASCADE;
GO

IF OBJECT_ID(N'dbo.TB_STOKTABLO', N'U') IS NULL
    CREATE TABLE dbo.[TB_STOKTABLO] (
        [SIRKET] nvarchar(100) NOT NULL,
        [YIL] int NOT NULL,
        CONSTRAINT [PK_TB_STOKTABLO] PRIMARY KEY ([SIRKET])
    );
GO
IF COL_LENGTH(N'dbo.TB_STOKTABLO', N'YIL') IS NULL ALTER TABLE dbo.[TB_STOKTABLO] ADD [YIL] int NULL;
GO

IF OBJECT_ID(N'dbo.tb_stoktakiplistesi', N'U') IS NULL
    CREATE TABLE dbo.[tb_stoktakiplistesi] (
        [INCKEYNO] int IDENTITY(1, 1) NOT NULL,
        [CARI_KODU] nvarchar(100) NOT NULL,
        [STOK_KODU] nvarchar(100) NOT NULL,
        [MIKTAR] float NOT NULL CONSTRAINT [DF_tb_stoktakiplistesi_MIKTAR] DEFAULT (0),
        [onay] int NOT NULL CONSTRAINT [DF_tb_stoktakiplistesi_onay] DEFAULT (0),
        [KAYIT_ZAMANI] datetime NOT NULL CONSTRAINT [DF_tb_stoktakiplistesi_KAYIT_ZAMANI] DEFAULT (GETDATE()),
        CONSTRAINT [PK_tb_stoktakiplistesi] PRIMARY KEY ([INCKEYNO])
    );
GO
IF COL_LENGTH(N'dbo.tb_stoktakiplistesi', N'CARI_KODU') IS NULL ALTER TABLE dbo.[tb_stoktakiplistesi] ADD [CARI_KODU] nvarchar(100) NULL;
GO
IF COL_LENGTH(N'dbo.tb_stoktakiplistesi', N'STOK_KODU') IS NULL ALTER TABLE dbo.[tb_stoktakiplistesi] ADD [STOK_KODU] nvarchar(100) NULL;
GO
IF COL_LENGTH(N'dbo.tb_stoktakiplistesi', N'MIKTAR') IS NULL ALTER TABLE dbo.[tb_stoktakiplistesi] ADD [MIKTAR] float NOT NULL CONSTRAINT [DF_tb_stoktakiplistesi_MIKTAR] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_stoktakiplistesi', N'onay') IS NULL ALTER TABLE dbo.[tb_stoktakiplistesi] ADD [onay] int NOT NULL CONSTRAINT [DF_tb_stoktakiplistesi_onay] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_stoktakiplistesi', N'KAYIT_ZAMANI') IS NULL ALTER TABLE dbo.[tb_stoktakiplistesi] ADD [KAYIT_ZAMANI] datetime NOT NULL CONSTRAINT [DF_tb_stoktakiplistesi_KAYIT_ZAMANI] DEFAULT (GETDATE());
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_stoktakip_cari' AND object_id = OBJECT_ID(N'dbo.tb_stoktakiplistesi'))
    CREATE INDEX [ix_stoktakip_cari] ON dbo.[tb_stoktakiplistesi] ([CARI_KODU], [STOK_KODU]);
GO

IF OBJECT_ID(N'dbo.tb_sepet', N'U') IS NULL
    CREATE TABLE dbo.[tb_sepet] (
        [inckeyno] int IDENTITY(1, 1) NOT NULL,
        [cari_kodu] nvarchar(100) NOT NULL,
        [stok_kodu] nvarchar(100) NOT NULL,
        [miktar] float NOT NULL CONSTRAINT [DF_tb_sepet_miktar] DEFAULT (0),
        [plasiyermi] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_sepet_plasiyermi] DEFAULT (N'H'),
        [plasiyer_kodu] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_sepet_plasiyer_kodu] DEFAULT (N''),
        [terminal_no] int NOT NULL CONSTRAINT [DF_tb_sepet_terminal_no] DEFAULT (0),
        [cep_isk] float NOT NULL CONSTRAINT [DF_tb_sepet_cep_isk] DEFAULT (0),
        [kayit_id] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_sepet_kayit_id] DEFAULT (N''),
        [sp_not] nvarchar(max) NOT NULL CONSTRAINT [DF_tb_sepet_sp_not] DEFAULT (N''),
        [OZELFIYAT] float NOT NULL CONSTRAINT [DF_tb_sepet_OZELFIYAT] DEFAULT (0),
        [sp_onay] int NOT NULL CONSTRAINT [DF_tb_sepet_sp_onay] DEFAULT (1),
        [kayit_zamani] datetime NOT NULL CONSTRAINT [DF_tb_sepet_kayit_zamani] DEFAULT (GETDATE()),
        CONSTRAINT [PK_tb_sepet] PRIMARY KEY ([inckeyno])
    );
GO
IF COL_LENGTH(N'dbo.tb_sepet', N'cari_kodu') IS NULL ALTER TABLE dbo.[tb_sepet] ADD [cari_kodu] nvarchar(100) NULL;
GO
IF COL_LENGTH(N'dbo.tb_sepet', N'stok_kodu') IS NULL ALTER TABLE dbo.[tb_sepet] ADD [stok_kodu] nvarchar(100) NULL;
GO
IF COL_LENGTH(N'dbo.tb_sepet', N'miktar') IS NULL ALTER TABLE dbo.[tb_sepet] ADD [miktar] float NOT NULL CONSTRAINT [DF_tb_sepet_miktar] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_sepet', N'plasiyermi') IS NULL ALTER TABLE dbo.[tb_sepet] ADD [plasiyermi] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_sepet_plasiyermi] DEFAULT (N'H');
GO
IF COL_LENGTH(N'dbo.tb_sepet', N'plasiyer_kodu') IS NULL ALTER TABLE dbo.[tb_sepet] ADD [plasiyer_kodu] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_sepet_plasiyer_kodu] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_sepet', N'terminal_no') IS NULL ALTER TABLE dbo.[tb_sepet] ADD [terminal_no] int NOT NULL CONSTRAINT [DF_tb_sepet_terminal_no] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_sepet', N'cep_isk') IS NULL ALTER TABLE dbo.[tb_sepet] ADD [cep_isk] float NOT NULL CONSTRAINT [DF_tb_sepet_cep_isk] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_sepet', N'kayit_id') IS NULL ALTER TABLE dbo.[tb_sepet] ADD [kayit_id] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_sepet_kayit_id] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_sepet', N'sp_not') IS NULL ALTER TABLE dbo.[tb_sepet] ADD [sp_not] nvarchar(max) NOT NULL CONSTRAINT [DF_tb_sepet_sp_not] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_sepet', N'OZELFIYAT') IS NULL ALTER TABLE dbo.[tb_sepet] ADD [OZELFIYAT] float NOT NULL CONSTRAINT [DF_tb_sepet_OZELFIYAT] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_sepet', N'sp_onay') IS NULL ALTER TABLE dbo.[tb_sepet] ADD [sp_onay] int NOT NULL CONSTRAINT [DF_tb_sepet_sp_onay] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_sepet', N'kayit_zamani') IS NULL ALTER TABLE dbo.[tb_sepet] ADD [kayit_zamani] datetime NOT NULL CONSTRAINT [DF_tb_sepet_kayit_zamani] DEFAULT (GETDATE());
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_sepet_kullanici' AND object_id = OBJECT_ID(N'dbo.tb_sepet'))
    CREATE INDEX [ix_sepet_kullanici] ON dbo.[tb_sepet] ([plasiyer_kodu], [plasiyermi]);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_sepet_cari' AND object_id = OBJECT_ID(N'dbo.tb_sepet'))
    CREATE INDEX [ix_sepet_cari] ON dbo.[tb_sepet] ([cari_kodu], [stok_kodu]);
GO

IF OBJECT_ID(N'dbo.tb_sevktipi', N'U') IS NULL
    CREATE TABLE dbo.[tb_sevktipi] (
        [SIRA] int NOT NULL CONSTRAINT [DF_tb_sevktipi_SIRA] DEFAULT (0),
        [SEVK_TIPI] nvarchar(100) NOT NULL,
        [SEVK_ACIKLAMA] nvarchar(max) NOT NULL CONSTRAINT [DF_tb_sevktipi_SEVK_ACIKLAMA] DEFAULT (N''),
        [CARI_KOD] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_sevktipi_CARI_KOD] DEFAULT (N''),
        [PLASIYER] int NOT NULL CONSTRAINT [DF_tb_sevktipi_PLASIYER] DEFAULT (0),
        CONSTRAINT [PK_tb_sevktipi] PRIMARY KEY ([CARI_KOD], [SEVK_TIPI])
    );
GO
IF COL_LENGTH(N'dbo.tb_sevktipi', N'SIRA') IS NULL ALTER TABLE dbo.[tb_sevktipi] ADD [SIRA] int NOT NULL CONSTRAINT [DF_tb_sevktipi_SIRA] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_sevktipi', N'SEVK_ACIKLAMA') IS NULL ALTER TABLE dbo.[tb_sevktipi] ADD [SEVK_ACIKLAMA] nvarchar(max) NOT NULL CONSTRAINT [DF_tb_sevktipi_SEVK_ACIKLAMA] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_sevktipi', N'PLASIYER') IS NULL ALTER TABLE dbo.[tb_sevktipi] ADD [PLASIYER] int NOT NULL CONSTRAINT [DF_tb_sevktipi_PLASIYER] DEFAULT (0);
GO

IF OBJECT_ID(N'dbo.tb_siparis', N'U') IS NULL
    CREATE TABLE dbo.[tb_siparis] (
        [siparis_no] int IDENTITY(1, 1) NOT NULL,
        [cari_kodu] nvarchar(100) NOT NULL,
        [kayit_carikodu] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_kayit_carikodu] DEFAULT (N''),
        [kayit_tarih] datetime NOT NULL CONSTRAINT [DF_tb_siparis_kayit_tarih] DEFAULT (GETDATE()),
        [tarih] datetime NOT NULL CONSTRAINT [DF_tb_siparis_tarih] DEFAULT (GETDATE()),
        [plasiyermi] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_plasiyermi] DEFAULT (N'H'),
        [plasiyer_kodu] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_plasiyer_kodu] DEFAULT (N''),
        [terminal_no] int NOT NULL CONSTRAINT [DF_tb_siparis_terminal_no] DEFAULT (0),
        [gonderen_id] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_gonderen_id] DEFAULT (N''),
        [kosul_kodu] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_kosul_kodu] DEFAULT (N''),
        [brut_toplam] float NOT NULL CONSTRAINT [DF_tb_siparis_brut_toplam] DEFAULT (0),
        [iskonto] float NOT NULL CONSTRAINT [DF_tb_siparis_iskonto] DEFAULT (0),
        [kdv] float NOT NULL CONSTRAINT [DF_tb_siparis_kdv] DEFAULT (0),
        [genel_toplam] float NOT NULL CONSTRAINT [DF_tb_siparis_genel_toplam] DEFAULT (0),
        [genel_isk1t] float NOT NULL CONSTRAINT [DF_tb_siparis_genel_isk1t] DEFAULT (0),
        [genel_isk2t] float NOT NULL CONSTRAINT [DF_tb_siparis_genel_isk2t] DEFAULT (0),
        [genel_isk3t] float NOT NULL CONSTRAINT [DF_tb_siparis_genel_isk3t] DEFAULT (0),
        [genel_isk1o] float NOT NULL CONSTRAINT [DF_tb_siparis_genel_isk1o] DEFAULT (0),
        [genel_isk2o] float NOT NULL CONSTRAINT [DF_tb_siparis_genel_isk2o] DEFAULT (0),
        [genel_isk3o] float NOT NULL CONSTRAINT [DF_tb_siparis_genel_isk3o] DEFAULT (0),
        [siparis_not] nvarchar(max) NOT NULL CONSTRAINT [DF_tb_siparis_siparis_not] DEFAULT (N''),
        [SEVKTIPI] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_SEVKTIPI] DEFAULT (N''),
        [SEVKFIRMA] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_SEVKFIRMA] DEFAULT (N''),
        [SUBE_KODU] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_SUBE_KODU] DEFAULT (N'0'),
        [DEPO_KODU] int NOT NULL CONSTRAINT [DF_tb_siparis_DEPO_KODU] DEFAULT (1),
        [ISNAKLIYE] int NOT NULL CONSTRAINT [DF_tb_siparis_ISNAKLIYE] DEFAULT (0),
        [NAKLIYE_TUTAR] float NOT NULL CONSTRAINT [DF_tb_siparis_NAKLIYE_TUTAR] DEFAULT (0),
        [vade] int NOT NULL CONSTRAINT [DF_tb_siparis_vade] DEFAULT (0),
        [onaylanmis] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_siparis_onaylanmis] DEFAULT (N'H'),
        [siparis_yanit] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_siparis_yanit] DEFAULT (N''),
        [onay_tarih] datetime NULL,
        [aktaran] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_aktaran] DEFAULT (N''),
        [entegre] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_entegre] DEFAULT (N'H'),
        [entegre_no] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_entegre_no] DEFAULT (N''),
        [ONAYLAYAN] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_ONAYLAYAN] DEFAULT (N''),
        [muhasebe_onay] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_muhasebe_onay] DEFAULT (N'H'),
        [kilitli] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_kilitli] DEFAULT (N'H'),
        [kilit_sifre] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_kilit_sifre] DEFAULT (N''),
        [kilit_aciklama] nvarchar(max) NOT NULL CONSTRAINT [DF_tb_siparis_kilit_aciklama] DEFAULT (N''),
        [kilit_kullanici] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_kilit_kullanici] DEFAULT (N''),
        [HATAACK] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_HATAACK] DEFAULT (N''),
        [YETKILI] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_YETKILI] DEFAULT (N''),
        [ODEMENO] int NULL,
        CONSTRAINT [PK_tb_siparis] PRIMARY KEY ([siparis_no]),
        CONSTRAINT [CK_tb_siparis_1] CHECK (onaylanmis IN ('H', 'E', 'X', 'S'))
    );
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'cari_kodu') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [cari_kodu] nvarchar(100) NULL;
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'kayit_carikodu') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [kayit_carikodu] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_kayit_carikodu] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'kayit_tarih') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [kayit_tarih] datetime NOT NULL CONSTRAINT [DF_tb_siparis_kayit_tarih] DEFAULT (GETDATE());
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'tarih') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [tarih] datetime NOT NULL CONSTRAINT [DF_tb_siparis_tarih] DEFAULT (GETDATE());
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'plasiyermi') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [plasiyermi] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_plasiyermi] DEFAULT (N'H');
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'plasiyer_kodu') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [plasiyer_kodu] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_plasiyer_kodu] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'terminal_no') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [terminal_no] int NOT NULL CONSTRAINT [DF_tb_siparis_terminal_no] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'gonderen_id') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [gonderen_id] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_gonderen_id] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'kosul_kodu') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [kosul_kodu] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_kosul_kodu] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'brut_toplam') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [brut_toplam] float NOT NULL CONSTRAINT [DF_tb_siparis_brut_toplam] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'iskonto') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [iskonto] float NOT NULL CONSTRAINT [DF_tb_siparis_iskonto] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'kdv') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [kdv] float NOT NULL CONSTRAINT [DF_tb_siparis_kdv] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'genel_toplam') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [genel_toplam] float NOT NULL CONSTRAINT [DF_tb_siparis_genel_toplam] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'genel_isk1t') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [genel_isk1t] float NOT NULL CONSTRAINT [DF_tb_siparis_genel_isk1t] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'genel_isk2t') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [genel_isk2t] float NOT NULL CONSTRAINT [DF_tb_siparis_genel_isk2t] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'genel_isk3t') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [genel_isk3t] float NOT NULL CONSTRAINT [DF_tb_siparis_genel_isk3t] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'genel_isk1o') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [genel_isk1o] float NOT NULL CONSTRAINT [DF_tb_siparis_genel_isk1o] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'genel_isk2o') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [genel_isk2o] float NOT NULL CONSTRAINT [DF_tb_siparis_genel_isk2o] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'genel_isk3o') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [genel_isk3o] float NOT NULL CONSTRAINT [DF_tb_siparis_genel_isk3o] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'siparis_not') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [siparis_not] nvarchar(max) NOT NULL CONSTRAINT [DF_tb_siparis_siparis_not] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'SEVKTIPI') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [SEVKTIPI] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_SEVKTIPI] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'SEVKFIRMA') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [SEVKFIRMA] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_SEVKFIRMA] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'SUBE_KODU') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [SUBE_KODU] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_SUBE_KODU] DEFAULT (N'0');
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'DEPO_KODU') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [DEPO_KODU] int NOT NULL CONSTRAINT [DF_tb_siparis_DEPO_KODU] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'ISNAKLIYE') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [ISNAKLIYE] int NOT NULL CONSTRAINT [DF_tb_siparis_ISNAKLIYE] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'NAKLIYE_TUTAR') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [NAKLIYE_TUTAR] float NOT NULL CONSTRAINT [DF_tb_siparis_NAKLIYE_TUTAR] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'vade') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [vade] int NOT NULL CONSTRAINT [DF_tb_siparis_vade] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'onaylanmis') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [onaylanmis] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_siparis_onaylanmis] DEFAULT (N'H');
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'siparis_yanit') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [siparis_yanit] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_siparis_yanit] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'onay_tarih') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [onay_tarih] datetime NULL;
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'aktaran') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [aktaran] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_aktaran] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'entegre') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [entegre] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_entegre] DEFAULT (N'H');
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'entegre_no') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [entegre_no] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_entegre_no] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'ONAYLAYAN') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [ONAYLAYAN] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_ONAYLAYAN] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'muhasebe_onay') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [muhasebe_onay] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_muhasebe_onay] DEFAULT (N'H');
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'kilitli') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [kilitli] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_kilitli] DEFAULT (N'H');
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'kilit_sifre') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [kilit_sifre] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_kilit_sifre] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'kilit_aciklama') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [kilit_aciklama] nvarchar(max) NOT NULL CONSTRAINT [DF_tb_siparis_kilit_aciklama] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'kilit_kullanici') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [kilit_kullanici] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_kilit_kullanici] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'HATAACK') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [HATAACK] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_HATAACK] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'YETKILI') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [YETKILI] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_YETKILI] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_siparis', N'ODEMENO') IS NULL ALTER TABLE dbo.[tb_siparis] ADD [ODEMENO] int NULL;
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_siparis_tarih' AND object_id = OBJECT_ID(N'dbo.tb_siparis'))
    CREATE INDEX [ix_siparis_tarih] ON dbo.[tb_siparis] ([tarih]);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_siparis_durum' AND object_id = OBJECT_ID(N'dbo.tb_siparis'))
    CREATE INDEX [ix_siparis_durum] ON dbo.[tb_siparis] ([onaylanmis], [siparis_no]);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_siparis_cari' AND object_id = OBJECT_ID(N'dbo.tb_siparis'))
    CREATE INDEX [ix_siparis_cari] ON dbo.[tb_siparis] ([cari_kodu], [onaylanmis]);
GO

IF OBJECT_ID(N'dbo.tb_siparisdetay', N'U') IS NULL
    CREATE TABLE dbo.[tb_siparisdetay] (
        [inckeyno] int IDENTITY(1, 1) NOT NULL,
        [siparis_no] int NOT NULL,
        [kayit_tarih] datetime NOT NULL CONSTRAINT [DF_tb_siparisdetay_kayit_tarih] DEFAULT (GETDATE()),
        [stok_kodu] nvarchar(100) NOT NULL,
        [miktar] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_miktar] DEFAULT (0),
        [netfiyat] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_netfiyat] DEFAULT (0),
        [brutfiyat] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_brutfiyat] DEFAULT (0),
        [kdv_orani] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_kdv_orani] DEFAULT (0),
        [isk1] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_isk1] DEFAULT (0),
        [isk2] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_isk2] DEFAULT (0),
        [isk3] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_isk3] DEFAULT (0),
        [isk4] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_isk4] DEFAULT (0),
        [isk5] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_isk5] DEFAULT (0),
        [isk6] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_isk6] DEFAULT (0),
        [liste_fiat] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_liste_fiat] DEFAULT (0),
        [doviz_tipi] int NOT NULL CONSTRAINT [DF_tb_siparisdetay_doviz_tipi] DEFAULT (0),
        [cari_kodu] nvarchar(100) NOT NULL,
        [kosul_kodu] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparisdetay_kosul_kodu] DEFAULT (N''),
        [genel_isk1] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_genel_isk1] DEFAULT (0),
        [genel_isk2] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_genel_isk2] DEFAULT (0),
        [genel_isk3] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_genel_isk3] DEFAULT (0),
        [kayit_id] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparisdetay_kayit_id] DEFAULT (N''),
        [gonderen_id] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparisdetay_gonderen_id] DEFAULT (N''),
        [terminal_no] int NOT NULL CONSTRAINT [DF_tb_siparisdetay_terminal_no] DEFAULT (0),
        [sp_not] nvarchar(max) NOT NULL CONSTRAINT [DF_tb_siparisdetay_sp_not] DEFAULT (N''),
        [cep_isk] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_cep_isk] DEFAULT (0),
        [OZELFIYAT] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_OZELFIYAT] DEFAULT (0),
        [DEPO_KODU] int NOT NULL CONSTRAINT [DF_tb_siparisdetay_DEPO_KODU] DEFAULT (1),
        CONSTRAINT [PK_tb_siparisdetay] PRIMARY KEY ([inckeyno])
    );
GO
IF COL_LENGTH(N'dbo.tb_siparisdetay', N'siparis_no') IS NULL ALTER TABLE dbo.[tb_siparisdetay] ADD [siparis_no] int NULL;
GO
IF COL_LENGTH(N'dbo.tb_siparisdetay', N'kayit_tarih') IS NULL ALTER TABLE dbo.[tb_siparisdetay] ADD [kayit_tarih] datetime NOT NULL CONSTRAINT [DF_tb_siparisdetay_kayit_tarih] DEFAULT (GETDATE());
GO
IF COL_LENGTH(N'dbo.tb_siparisdetay', N'stok_kodu') IS NULL ALTER TABLE dbo.[tb_siparisdetay] ADD [stok_kodu] nvarchar(100) NULL;
GO
IF COL_LENGTH(N'dbo.tb_siparisdetay', N'miktar') IS NULL ALTER TABLE dbo.[tb_siparisdetay] ADD [miktar] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_miktar] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparisdetay', N'netfiyat') IS NULL ALTER TABLE dbo.[tb_siparisdetay] ADD [netfiyat] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_netfiyat] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparisdetay', N'brutfiyat') IS NULL ALTER TABLE dbo.[tb_siparisdetay] ADD [brutfiyat] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_brutfiyat] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparisdetay', N'kdv_orani') IS NULL ALTER TABLE dbo.[tb_siparisdetay] ADD [kdv_orani] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_kdv_orani] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparisdetay', N'isk1') IS NULL ALTER TABLE dbo.[tb_siparisdetay] ADD [isk1] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_isk1] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparisdetay', N'isk2') IS NULL ALTER TABLE dbo.[tb_siparisdetay] ADD [isk2] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_isk2] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparisdetay', N'isk3') IS NULL ALTER TABLE dbo.[tb_siparisdetay] ADD [isk3] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_isk3] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparisdetay', N'isk4') IS NULL ALTER TABLE dbo.[tb_siparisdetay] ADD [isk4] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_isk4] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparisdetay', N'isk5') IS NULL ALTER TABLE dbo.[tb_siparisdetay] ADD [isk5] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_isk5] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparisdetay', N'isk6') IS NULL ALTER TABLE dbo.[tb_siparisdetay] ADD [isk6] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_isk6] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparisdetay', N'liste_fiat') IS NULL ALTER TABLE dbo.[tb_siparisdetay] ADD [liste_fiat] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_liste_fiat] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparisdetay', N'doviz_tipi') IS NULL ALTER TABLE dbo.[tb_siparisdetay] ADD [doviz_tipi] int NOT NULL CONSTRAINT [DF_tb_siparisdetay_doviz_tipi] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparisdetay', N'cari_kodu') IS NULL ALTER TABLE dbo.[tb_siparisdetay] ADD [cari_kodu] nvarchar(100) NULL;
GO
IF COL_LENGTH(N'dbo.tb_siparisdetay', N'kosul_kodu') IS NULL ALTER TABLE dbo.[tb_siparisdetay] ADD [kosul_kodu] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparisdetay_kosul_kodu] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_siparisdetay', N'genel_isk1') IS NULL ALTER TABLE dbo.[tb_siparisdetay] ADD [genel_isk1] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_genel_isk1] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparisdetay', N'genel_isk2') IS NULL ALTER TABLE dbo.[tb_siparisdetay] ADD [genel_isk2] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_genel_isk2] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparisdetay', N'genel_isk3') IS NULL ALTER TABLE dbo.[tb_siparisdetay] ADD [genel_isk3] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_genel_isk3] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparisdetay', N'kayit_id') IS NULL ALTER TABLE dbo.[tb_siparisdetay] ADD [kayit_id] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparisdetay_kayit_id] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_siparisdetay', N'gonderen_id') IS NULL ALTER TABLE dbo.[tb_siparisdetay] ADD [gonderen_id] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparisdetay_gonderen_id] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_siparisdetay', N'terminal_no') IS NULL ALTER TABLE dbo.[tb_siparisdetay] ADD [terminal_no] int NOT NULL CONSTRAINT [DF_tb_siparisdetay_terminal_no] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparisdetay', N'sp_not') IS NULL ALTER TABLE dbo.[tb_siparisdetay] ADD [sp_not] nvarchar(max) NOT NULL CONSTRAINT [DF_tb_siparisdetay_sp_not] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_siparisdetay', N'cep_isk') IS NULL ALTER TABLE dbo.[tb_siparisdetay] ADD [cep_isk] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_cep_isk] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparisdetay', N'OZELFIYAT') IS NULL ALTER TABLE dbo.[tb_siparisdetay] ADD [OZELFIYAT] float NOT NULL CONSTRAINT [DF_tb_siparisdetay_OZELFIYAT] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparisdetay', N'DEPO_KODU') IS NULL ALTER TABLE dbo.[tb_siparisdetay] ADD [DEPO_KODU] int NOT NULL CONSTRAINT [DF_tb_siparisdetay_DEPO_KODU] DEFAULT (1);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_siparisdetay_stok' AND object_id = OBJECT_ID(N'dbo.tb_siparisdetay'))
    CREATE INDEX [ix_siparisdetay_stok] ON dbo.[tb_siparisdetay] ([stok_kodu], [cari_kodu]);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_siparisdetay_siparis' AND object_id = OBJECT_ID(N'dbo.tb_siparisdetay'))
    CREATE INDEX [ix_siparisdetay_siparis] ON dbo.[tb_siparisdetay] ([siparis_no]);
GO
IF OBJECT_ID(N'dbo.FK_tb_siparisdetay_1', N'F') IS NULL
    ALTER TABLE dbo.[tb_siparisdetay] WITH CHECK ADD CONSTRAINT [FK_tb_siparisdetay_1] FOREIGN KEY ([siparis_no]) REFERENCES dbo.[tb_siparis] ([siparis_no]);
GO

IF OBJECT_ID(N'dbo.tb_siparis_temp', N'U') IS NULL
    CREATE TABLE dbo.[tb_siparis_temp] (
        [inckeyno] int IDENTITY(1, 1) NOT NULL,
        [siparis_no] int NOT NULL,
        [stok_kodu] nvarchar(100) NOT NULL,
        [miktar] float NOT NULL CONSTRAINT [DF_tb_siparis_temp_miktar] DEFAULT (0),
        [cari_kodu] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_temp_cari_kodu] DEFAULT (N''),
        [kayit_tarih] datetime NOT NULL CONSTRAINT [DF_tb_siparis_temp_kayit_tarih] DEFAULT (GETDATE()),
        CONSTRAINT [PK_tb_siparis_temp] PRIMARY KEY ([inckeyno])
    );
GO
IF COL_LENGTH(N'dbo.tb_siparis_temp', N'siparis_no') IS NULL ALTER TABLE dbo.[tb_siparis_temp] ADD [siparis_no] int NULL;
GO
IF COL_LENGTH(N'dbo.tb_siparis_temp', N'stok_kodu') IS NULL ALTER TABLE dbo.[tb_siparis_temp] ADD [stok_kodu] nvarchar(100) NULL;
GO
IF COL_LENGTH(N'dbo.tb_siparis_temp', N'miktar') IS NULL ALTER TABLE dbo.[tb_siparis_temp] ADD [miktar] float NOT NULL CONSTRAINT [DF_tb_siparis_temp_miktar] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparis_temp', N'cari_kodu') IS NULL ALTER TABLE dbo.[tb_siparis_temp] ADD [cari_kodu] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparis_temp_cari_kodu] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_siparis_temp', N'kayit_tarih') IS NULL ALTER TABLE dbo.[tb_siparis_temp] ADD [kayit_tarih] datetime NOT NULL CONSTRAINT [DF_tb_siparis_temp_kayit_tarih] DEFAULT (GETDATE());
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_siparistemp' AND object_id = OBJECT_ID(N'dbo.tb_siparis_temp'))
    CREATE INDEX [ix_siparistemp] ON dbo.[tb_siparis_temp] ([siparis_no], [stok_kodu]);
GO

IF OBJECT_ID(N'dbo.tb_siparisbakiyeislem', N'U') IS NULL
    CREATE TABLE dbo.[tb_siparisbakiyeislem] (
        [inc_key_no] int IDENTITY(1, 1) NOT NULL,
        [cari_kod] nvarchar(100) NOT NULL,
        [islem_tarih] datetime NOT NULL,
        [stok_kodu] nvarchar(100) NOT NULL,
        [siparis_no] nvarchar(100) NOT NULL,
        [kalan_miktar] float NOT NULL CONSTRAINT [DF_tb_siparisbakiyeislem_kalan_miktar] DEFAULT (0),
        [islem] nvarchar(400) NOT NULL,
        [durum] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_siparisbakiyeislem_durum] DEFAULT (N'A'),
        [ACIKLAMA] nvarchar(max) NOT NULL CONSTRAINT [DF_tb_siparisbakiyeislem_ACIKLAMA] DEFAULT (N''),
        [KAYITID] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparisbakiyeislem_KAYITID] DEFAULT (N''),
        [TERMINALNO] int NOT NULL CONSTRAINT [DF_tb_siparisbakiyeislem_TERMINALNO] DEFAULT (0),
        [kapatan_kullanici] nvarchar(400) NULL,
        [kapatma_tarihi] datetime NULL,
        CONSTRAINT [PK_tb_siparisbakiyeislem] PRIMARY KEY ([inc_key_no]),
        CONSTRAINT [CK_tb_siparisbakiyeislem_1] CHECK (islem IN ('IPTAL', 'SEVK')),
        CONSTRAINT [CK_tb_siparisbakiyeislem_2] CHECK (durum IN ('A', 'K')),
        CONSTRAINT [CK_tb_siparisbakiyeislem_3] CHECK (LEN(ACIKLAMA) <= 200)
    );
GO
IF COL_LENGTH(N'dbo.tb_siparisbakiyeislem', N'cari_kod') IS NULL ALTER TABLE dbo.[tb_siparisbakiyeislem] ADD [cari_kod] nvarchar(100) NULL;
GO
IF COL_LENGTH(N'dbo.tb_siparisbakiyeislem', N'islem_tarih') IS NULL ALTER TABLE dbo.[tb_siparisbakiyeislem] ADD [islem_tarih] datetime NULL;
GO
IF COL_LENGTH(N'dbo.tb_siparisbakiyeislem', N'stok_kodu') IS NULL ALTER TABLE dbo.[tb_siparisbakiyeislem] ADD [stok_kodu] nvarchar(100) NULL;
GO
IF COL_LENGTH(N'dbo.tb_siparisbakiyeislem', N'siparis_no') IS NULL ALTER TABLE dbo.[tb_siparisbakiyeislem] ADD [siparis_no] nvarchar(100) NULL;
GO
IF COL_LENGTH(N'dbo.tb_siparisbakiyeislem', N'kalan_miktar') IS NULL ALTER TABLE dbo.[tb_siparisbakiyeislem] ADD [kalan_miktar] float NOT NULL CONSTRAINT [DF_tb_siparisbakiyeislem_kalan_miktar] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparisbakiyeislem', N'islem') IS NULL ALTER TABLE dbo.[tb_siparisbakiyeislem] ADD [islem] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_siparisbakiyeislem', N'durum') IS NULL ALTER TABLE dbo.[tb_siparisbakiyeislem] ADD [durum] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_siparisbakiyeislem_durum] DEFAULT (N'A');
GO
IF COL_LENGTH(N'dbo.tb_siparisbakiyeislem', N'ACIKLAMA') IS NULL ALTER TABLE dbo.[tb_siparisbakiyeislem] ADD [ACIKLAMA] nvarchar(max) NOT NULL CONSTRAINT [DF_tb_siparisbakiyeislem_ACIKLAMA] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_siparisbakiyeislem', N'KAYITID') IS NULL ALTER TABLE dbo.[tb_siparisbakiyeislem] ADD [KAYITID] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparisbakiyeislem_KAYITID] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_siparisbakiyeislem', N'TERMINALNO') IS NULL ALTER TABLE dbo.[tb_siparisbakiyeislem] ADD [TERMINALNO] int NOT NULL CONSTRAINT [DF_tb_siparisbakiyeislem_TERMINALNO] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparisbakiyeislem', N'kapatan_kullanici') IS NULL ALTER TABLE dbo.[tb_siparisbakiyeislem] ADD [kapatan_kullanici] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_siparisbakiyeislem', N'kapatma_tarihi') IS NULL ALTER TABLE dbo.[tb_siparisbakiyeislem] ADD [kapatma_tarihi] datetime NULL;
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_sipbakiyeislem_durum' AND object_id = OBJECT_ID(N'dbo.tb_siparisbakiyeislem'))
    CREATE INDEX [ix_sipbakiyeislem_durum] ON dbo.[tb_siparisbakiyeislem] ([durum]);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_sipbakiyeislem' AND object_id = OBJECT_ID(N'dbo.tb_siparisbakiyeislem'))
    CREATE INDEX [ix_sipbakiyeislem] ON dbo.[tb_siparisbakiyeislem] ([cari_kod], [stok_kodu], [siparis_no], [durum]);
GO

IF OBJECT_ID(N'dbo.TB_ODEMEISTEK', N'U') IS NULL
    CREATE TABLE dbo.[TB_ODEMEISTEK] (
        [ODEMENO] int IDENTITY(1, 1) NOT NULL,
        [CARI_KOD] nvarchar(100) NOT NULL,
        [PLASIYERMI] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_PLASIYERMI] DEFAULT (N'H'),
        [PLASIYER_KODU] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_PLASIYER_KODU] DEFAULT (N''),
        [TERMINAL_NO] int NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_TERMINAL_NO] DEFAULT (0),
        [TUMU] int NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_TUMU] DEFAULT (0),
        [SIPARIS_NOT] nvarchar(max) NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_SIPARIS_NOT] DEFAULT (N''),
        [SEVKTIPI] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_SEVKTIPI] DEFAULT (N''),
        [SEVKFIRMA] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_SEVKFIRMA] DEFAULT (N''),
        [GONDERENID] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_GONDERENID] DEFAULT (N''),
        [NAKLIYE] float NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_NAKLIYE] DEFAULT (0),
        [SUBE_KODU] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_SUBE_KODU] DEFAULT (N''),
        [DEPO_KODU] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_DEPO_KODU] DEFAULT (N''),
        [TUTAR] float NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_TUTAR] DEFAULT (0),
        [DURUM] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_DURUM] DEFAULT (N'B'),
        [KAYIT_TARIHI] datetime NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_KAYIT_TARIHI] DEFAULT (GETDATE()),
        CONSTRAINT [PK_TB_ODEMEISTEK] PRIMARY KEY ([ODEMENO])
    );
GO
IF COL_LENGTH(N'dbo.TB_ODEMEISTEK', N'CARI_KOD') IS NULL ALTER TABLE dbo.[TB_ODEMEISTEK] ADD [CARI_KOD] nvarchar(100) NULL;
GO
IF COL_LENGTH(N'dbo.TB_ODEMEISTEK', N'PLASIYERMI') IS NULL ALTER TABLE dbo.[TB_ODEMEISTEK] ADD [PLASIYERMI] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_PLASIYERMI] DEFAULT (N'H');
GO
IF COL_LENGTH(N'dbo.TB_ODEMEISTEK', N'PLASIYER_KODU') IS NULL ALTER TABLE dbo.[TB_ODEMEISTEK] ADD [PLASIYER_KODU] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_PLASIYER_KODU] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_ODEMEISTEK', N'TERMINAL_NO') IS NULL ALTER TABLE dbo.[TB_ODEMEISTEK] ADD [TERMINAL_NO] int NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_TERMINAL_NO] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.TB_ODEMEISTEK', N'TUMU') IS NULL ALTER TABLE dbo.[TB_ODEMEISTEK] ADD [TUMU] int NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_TUMU] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.TB_ODEMEISTEK', N'SIPARIS_NOT') IS NULL ALTER TABLE dbo.[TB_ODEMEISTEK] ADD [SIPARIS_NOT] nvarchar(max) NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_SIPARIS_NOT] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_ODEMEISTEK', N'SEVKTIPI') IS NULL ALTER TABLE dbo.[TB_ODEMEISTEK] ADD [SEVKTIPI] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_SEVKTIPI] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_ODEMEISTEK', N'SEVKFIRMA') IS NULL ALTER TABLE dbo.[TB_ODEMEISTEK] ADD [SEVKFIRMA] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_SEVKFIRMA] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_ODEMEISTEK', N'GONDERENID') IS NULL ALTER TABLE dbo.[TB_ODEMEISTEK] ADD [GONDERENID] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_GONDERENID] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_ODEMEISTEK', N'NAKLIYE') IS NULL ALTER TABLE dbo.[TB_ODEMEISTEK] ADD [NAKLIYE] float NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_NAKLIYE] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.TB_ODEMEISTEK', N'SUBE_KODU') IS NULL ALTER TABLE dbo.[TB_ODEMEISTEK] ADD [SUBE_KODU] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_SUBE_KODU] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_ODEMEISTEK', N'DEPO_KODU') IS NULL ALTER TABLE dbo.[TB_ODEMEISTEK] ADD [DEPO_KODU] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_DEPO_KODU] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_ODEMEISTEK', N'TUTAR') IS NULL ALTER TABLE dbo.[TB_ODEMEISTEK] ADD [TUTAR] float NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_TUTAR] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.TB_ODEMEISTEK', N'DURUM') IS NULL ALTER TABLE dbo.[TB_ODEMEISTEK] ADD [DURUM] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_DURUM] DEFAULT (N'B');
GO
IF COL_LENGTH(N'dbo.TB_ODEMEISTEK', N'KAYIT_TARIHI') IS NULL ALTER TABLE dbo.[TB_ODEMEISTEK] ADD [KAYIT_TARIHI] datetime NOT NULL CONSTRAINT [DF_TB_ODEMEISTEK_KAYIT_TARIHI] DEFAULT (GETDATE());
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_odemeistek_cari' AND object_id = OBJECT_ID(N'dbo.TB_ODEMEISTEK'))
    CREATE INDEX [ix_odemeistek_cari] ON dbo.[TB_ODEMEISTEK] ([CARI_KOD]);
GO

IF OBJECT_ID(N'dbo.TB_ODEMEISTEKDETAY', N'U') IS NULL
    CREATE TABLE dbo.[TB_ODEMEISTEKDETAY] (
        [ODEMENO] int NOT NULL,
        [STOK_KODU] nvarchar(400) NOT NULL,
        [MIKTAR] float NOT NULL CONSTRAINT [DF_TB_ODEMEISTEKDETAY_MIKTAR] DEFAULT (0),
        [CEP_ISK] float NOT NULL CONSTRAINT [DF_TB_ODEMEISTEKDETAY_CEP_ISK] DEFAULT (0),
        [SP_NOT] nvarchar(max) NOT NULL CONSTRAINT [DF_TB_ODEMEISTEKDETAY_SP_NOT] DEFAULT (N''),
        [OZELFIYAT] float NOT NULL CONSTRAINT [DF_TB_ODEMEISTEKDETAY_OZELFIYAT] DEFAULT (0),
        [KAYIT_ID] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ODEMEISTEKDETAY_KAYIT_ID] DEFAULT (N'')
    );
GO
IF COL_LENGTH(N'dbo.TB_ODEMEISTEKDETAY', N'ODEMENO') IS NULL ALTER TABLE dbo.[TB_ODEMEISTEKDETAY] ADD [ODEMENO] int NULL;
GO
IF COL_LENGTH(N'dbo.TB_ODEMEISTEKDETAY', N'STOK_KODU') IS NULL ALTER TABLE dbo.[TB_ODEMEISTEKDETAY] ADD [STOK_KODU] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.TB_ODEMEISTEKDETAY', N'MIKTAR') IS NULL ALTER TABLE dbo.[TB_ODEMEISTEKDETAY] ADD [MIKTAR] float NOT NULL CONSTRAINT [DF_TB_ODEMEISTEKDETAY_MIKTAR] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.TB_ODEMEISTEKDETAY', N'CEP_ISK') IS NULL ALTER TABLE dbo.[TB_ODEMEISTEKDETAY] ADD [CEP_ISK] float NOT NULL CONSTRAINT [DF_TB_ODEMEISTEKDETAY_CEP_ISK] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.TB_ODEMEISTEKDETAY', N'SP_NOT') IS NULL ALTER TABLE dbo.[TB_ODEMEISTEKDETAY] ADD [SP_NOT] nvarchar(max) NOT NULL CONSTRAINT [DF_TB_ODEMEISTEKDETAY_SP_NOT] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_ODEMEISTEKDETAY', N'OZELFIYAT') IS NULL ALTER TABLE dbo.[TB_ODEMEISTEKDETAY] ADD [OZELFIYAT] float NOT NULL CONSTRAINT [DF_TB_ODEMEISTEKDETAY_OZELFIYAT] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.TB_ODEMEISTEKDETAY', N'KAYIT_ID') IS NULL ALTER TABLE dbo.[TB_ODEMEISTEKDETAY] ADD [KAYIT_ID] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ODEMEISTEKDETAY_KAYIT_ID] DEFAULT (N'');
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_odemeistekdetay' AND object_id = OBJECT_ID(N'dbo.TB_ODEMEISTEKDETAY'))
    CREATE INDEX [ix_odemeistekdetay] ON dbo.[TB_ODEMEISTEKDETAY] ([ODEMENO]);
GO

IF OBJECT_ID(N'dbo.TB_IADEISTEK', N'U') IS NULL
    CREATE TABLE dbo.[TB_IADEISTEK] (
        [IADENO] int IDENTITY(1, 1) NOT NULL,
        [CARI_KOD] nvarchar(400) NOT NULL,
        [ROLE] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_IADEISTEK_ROLE] DEFAULT (N''),
        [KULLID] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_IADEISTEK_KULLID] DEFAULT (N''),
        [KULLISIM] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_IADEISTEK_KULLISIM] DEFAULT (N''),
        [PLASIYERMI] int NOT NULL CONSTRAINT [DF_TB_IADEISTEK_PLASIYERMI] DEFAULT (0),
        [KAYIT_TARIHI] datetime NOT NULL CONSTRAINT [DF_TB_IADEISTEK_KAYIT_TARIHI] DEFAULT (GETDATE()),
        CONSTRAINT [PK_TB_IADEISTEK] PRIMARY KEY ([IADENO])
    );
GO
IF COL_LENGTH(N'dbo.TB_IADEISTEK', N'CARI_KOD') IS NULL ALTER TABLE dbo.[TB_IADEISTEK] ADD [CARI_KOD] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.TB_IADEISTEK', N'ROLE') IS NULL ALTER TABLE dbo.[TB_IADEISTEK] ADD [ROLE] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_IADEISTEK_ROLE] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_IADEISTEK', N'KULLID') IS NULL ALTER TABLE dbo.[TB_IADEISTEK] ADD [KULLID] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_IADEISTEK_KULLID] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_IADEISTEK', N'KULLISIM') IS NULL ALTER TABLE dbo.[TB_IADEISTEK] ADD [KULLISIM] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_IADEISTEK_KULLISIM] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_IADEISTEK', N'PLASIYERMI') IS NULL ALTER TABLE dbo.[TB_IADEISTEK] ADD [PLASIYERMI] int NOT NULL CONSTRAINT [DF_TB_IADEISTEK_PLASIYERMI] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.TB_IADEISTEK', N'KAYIT_TARIHI') IS NULL ALTER TABLE dbo.[TB_IADEISTEK] ADD [KAYIT_TARIHI] datetime NOT NULL CONSTRAINT [DF_TB_IADEISTEK_KAYIT_TARIHI] DEFAULT (GETDATE());
GO

IF OBJECT_ID(N'dbo.TB_ZIYARET', N'U') IS NULL
    CREATE TABLE dbo.[TB_ZIYARET] (
        [INCKEYNO] int IDENTITY(1, 1) NOT NULL,
        [cari_kod] nvarchar(100) NOT NULL,
        [tarih] datetime NOT NULL,
        [giristarih] datetime NULL,
        [cikistarih] datetime NULL,
        [notlar] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ZIYARET_notlar] DEFAULT (N''),
        [PLASIYER_KODU] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ZIYARET_PLASIYER_KODU] DEFAULT (N''),
        CONSTRAINT [PK_TB_ZIYARET] PRIMARY KEY ([INCKEYNO]),
        CONSTRAINT [UQ_TB_ZIYARET_2] UNIQUE ([cari_kod], [tarih])
    );
GO
IF COL_LENGTH(N'dbo.TB_ZIYARET', N'cari_kod') IS NULL ALTER TABLE dbo.[TB_ZIYARET] ADD [cari_kod] nvarchar(100) NULL;
GO
IF COL_LENGTH(N'dbo.TB_ZIYARET', N'tarih') IS NULL ALTER TABLE dbo.[TB_ZIYARET] ADD [tarih] datetime NULL;
GO
IF COL_LENGTH(N'dbo.TB_ZIYARET', N'giristarih') IS NULL ALTER TABLE dbo.[TB_ZIYARET] ADD [giristarih] datetime NULL;
GO
IF COL_LENGTH(N'dbo.TB_ZIYARET', N'cikistarih') IS NULL ALTER TABLE dbo.[TB_ZIYARET] ADD [cikistarih] datetime NULL;
GO
IF COL_LENGTH(N'dbo.TB_ZIYARET', N'notlar') IS NULL ALTER TABLE dbo.[TB_ZIYARET] ADD [notlar] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ZIYARET_notlar] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_ZIYARET', N'PLASIYER_KODU') IS NULL ALTER TABLE dbo.[TB_ZIYARET] ADD [PLASIYER_KODU] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ZIYARET_PLASIYER_KODU] DEFAULT (N'');
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_ziyaret_tarih' AND object_id = OBJECT_ID(N'dbo.TB_ZIYARET'))
    CREATE INDEX [ix_ziyaret_tarih] ON dbo.[TB_ZIYARET] ([tarih]);
GO

IF OBJECT_ID(N'dbo.TB_TAHSILATLISTESI', N'U') IS NULL
    CREATE TABLE dbo.[TB_TAHSILATLISTESI] (
        [TL_INCKEYNO] int IDENTITY(1, 1) NOT NULL,
        [TL_TARIH] datetime NOT NULL,
        [TL_TAHSILATSEKLI] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_TAHSILATLISTESI_TL_TAHSILATSEKLI] DEFAULT (N''),
        [TL_VADE] nvarchar(400) NULL,
        [TL_MIKTAR] float NOT NULL CONSTRAINT [DF_TB_TAHSILATLISTESI_TL_MIKTAR] DEFAULT (0),
        [TL_NOT] nvarchar(max) NOT NULL CONSTRAINT [DF_TB_TAHSILATLISTESI_TL_NOT] DEFAULT (N''),
        [TL_KAYDEDEN] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_TAHSILATLISTESI_TL_KAYDEDEN] DEFAULT (N''),
        [TL_CARIKOD] nvarchar(100) NOT NULL,
        CONSTRAINT [PK_TB_TAHSILATLISTESI] PRIMARY KEY ([TL_INCKEYNO])
    );
GO
IF COL_LENGTH(N'dbo.TB_TAHSILATLISTESI', N'TL_TARIH') IS NULL ALTER TABLE dbo.[TB_TAHSILATLISTESI] ADD [TL_TARIH] datetime NULL;
GO
IF COL_LENGTH(N'dbo.TB_TAHSILATLISTESI', N'TL_TAHSILATSEKLI') IS NULL ALTER TABLE dbo.[TB_TAHSILATLISTESI] ADD [TL_TAHSILATSEKLI] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_TAHSILATLISTESI_TL_TAHSILATSEKLI] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_TAHSILATLISTESI', N'TL_VADE') IS NULL ALTER TABLE dbo.[TB_TAHSILATLISTESI] ADD [TL_VADE] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.TB_TAHSILATLISTESI', N'TL_MIKTAR') IS NULL ALTER TABLE dbo.[TB_TAHSILATLISTESI] ADD [TL_MIKTAR] float NOT NULL CONSTRAINT [DF_TB_TAHSILATLISTESI_TL_MIKTAR] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.TB_TAHSILATLISTESI', N'TL_NOT') IS NULL ALTER TABLE dbo.[TB_TAHSILATLISTESI] ADD [TL_NOT] nvarchar(max) NOT NULL CONSTRAINT [DF_TB_TAHSILATLISTESI_TL_NOT] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_TAHSILATLISTESI', N'TL_KAYDEDEN') IS NULL ALTER TABLE dbo.[TB_TAHSILATLISTESI] ADD [TL_KAYDEDEN] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_TAHSILATLISTESI_TL_KAYDEDEN] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_TAHSILATLISTESI', N'TL_CARIKOD') IS NULL ALTER TABLE dbo.[TB_TAHSILATLISTESI] ADD [TL_CARIKOD] nvarchar(100) NULL;
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_tahsilat_tarih' AND object_id = OBJECT_ID(N'dbo.TB_TAHSILATLISTESI'))
    CREATE INDEX [ix_tahsilat_tarih] ON dbo.[TB_TAHSILATLISTESI] ([TL_TARIH]);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_tahsilat_cari' AND object_id = OBJECT_ID(N'dbo.TB_TAHSILATLISTESI'))
    CREATE INDEX [ix_tahsilat_cari] ON dbo.[TB_TAHSILATLISTESI] ([TL_CARIKOD], [TL_TARIH]);
GO

IF OBJECT_ID(N'dbo.TB_SANALPOS', N'U') IS NULL
    CREATE TABLE dbo.[TB_SANALPOS] (
        [ISLEMNO] int NOT NULL,
        [ODEMENO] int NULL,
        [CARI_KOD] nvarchar(100) NOT NULL,
        [ISLEMTARIHI] datetime NOT NULL,
        [BANKAADI] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_SANALPOS_BANKAADI] DEFAULT (N''),
        [TAKSITSAYISI] int NOT NULL CONSTRAINT [DF_TB_SANALPOS_TAKSITSAYISI] DEFAULT (1),
        [KARTUZERINDEKIISIM] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_SANALPOS_KARTUZERINDEKIISIM] DEFAULT (N''),
        [KARTNO] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_SANALPOS_KARTNO] DEFAULT (N''),
        [ONAYKODU] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_SANALPOS_ONAYKODU] DEFAULT (N''),
        [TUTAR] float NOT NULL CONSTRAINT [DF_TB_SANALPOS_TUTAR] DEFAULT (0),
        [KOMISYONLUTUTAR] float NOT NULL CONSTRAINT [DF_TB_SANALPOS_KOMISYONLUTUTAR] DEFAULT (0),
        [IPADRES] nvarchar(max) NOT NULL CONSTRAINT [DF_TB_SANALPOS_IPADRES] DEFAULT (N''),
        [IS3D] int NOT NULL CONSTRAINT [DF_TB_SANALPOS_IS3D] DEFAULT (1),
        [PLASIYER_KODU] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_SANALPOS_PLASIYER_KODU] DEFAULT (N''),
        [BILDIRILDI] int NOT NULL CONSTRAINT [DF_TB_SANALPOS_BILDIRILDI] DEFAULT (0),
        CONSTRAINT [PK_TB_SANALPOS] PRIMARY KEY ([ISLEMNO])
    );
GO
IF COL_LENGTH(N'dbo.TB_SANALPOS', N'ODEMENO') IS NULL ALTER TABLE dbo.[TB_SANALPOS] ADD [ODEMENO] int NULL;
GO
IF COL_LENGTH(N'dbo.TB_SANALPOS', N'CARI_KOD') IS NULL ALTER TABLE dbo.[TB_SANALPOS] ADD [CARI_KOD] nvarchar(100) NULL;
GO
IF COL_LENGTH(N'dbo.TB_SANALPOS', N'ISLEMTARIHI') IS NULL ALTER TABLE dbo.[TB_SANALPOS] ADD [ISLEMTARIHI] datetime NULL;
GO
IF COL_LENGTH(N'dbo.TB_SANALPOS', N'BANKAADI') IS NULL ALTER TABLE dbo.[TB_SANALPOS] ADD [BANKAADI] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_SANALPOS_BANKAADI] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_SANALPOS', N'TAKSITSAYISI') IS NULL ALTER TABLE dbo.[TB_SANALPOS] ADD [TAKSITSAYISI] int NOT NULL CONSTRAINT [DF_TB_SANALPOS_TAKSITSAYISI] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.TB_SANALPOS', N'KARTUZERINDEKIISIM') IS NULL ALTER TABLE dbo.[TB_SANALPOS] ADD [KARTUZERINDEKIISIM] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_SANALPOS_KARTUZERINDEKIISIM] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_SANALPOS', N'KARTNO') IS NULL ALTER TABLE dbo.[TB_SANALPOS] ADD [KARTNO] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_SANALPOS_KARTNO] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_SANALPOS', N'ONAYKODU') IS NULL ALTER TABLE dbo.[TB_SANALPOS] ADD [ONAYKODU] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_SANALPOS_ONAYKODU] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_SANALPOS', N'TUTAR') IS NULL ALTER TABLE dbo.[TB_SANALPOS] ADD [TUTAR] float NOT NULL CONSTRAINT [DF_TB_SANALPOS_TUTAR] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.TB_SANALPOS', N'KOMISYONLUTUTAR') IS NULL ALTER TABLE dbo.[TB_SANALPOS] ADD [KOMISYONLUTUTAR] float NOT NULL CONSTRAINT [DF_TB_SANALPOS_KOMISYONLUTUTAR] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.TB_SANALPOS', N'IPADRES') IS NULL ALTER TABLE dbo.[TB_SANALPOS] ADD [IPADRES] nvarchar(max) NOT NULL CONSTRAINT [DF_TB_SANALPOS_IPADRES] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_SANALPOS', N'IS3D') IS NULL ALTER TABLE dbo.[TB_SANALPOS] ADD [IS3D] int NOT NULL CONSTRAINT [DF_TB_SANALPOS_IS3D] DEFAULT (1);
GO
IF COL_LENGTH(N'dbo.TB_SANALPOS', N'PLASIYER_KODU') IS NULL ALTER TABLE dbo.[TB_SANALPOS] ADD [PLASIYER_KODU] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_SANALPOS_PLASIYER_KODU] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_SANALPOS', N'BILDIRILDI') IS NULL ALTER TABLE dbo.[TB_SANALPOS] ADD [BILDIRILDI] int NOT NULL CONSTRAINT [DF_TB_SANALPOS_BILDIRILDI] DEFAULT (0);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_sanalpos_bildirim' AND object_id = OBJECT_ID(N'dbo.TB_SANALPOS'))
    CREATE INDEX [ix_sanalpos_bildirim] ON dbo.[TB_SANALPOS] ([BILDIRILDI]) WHERE BILDIRILDI = 0;
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_sanalpos_cari' AND object_id = OBJECT_ID(N'dbo.TB_SANALPOS'))
    CREATE INDEX [ix_sanalpos_cari] ON dbo.[TB_SANALPOS] ([CARI_KOD], [ISLEMTARIHI]);
GO

IF OBJECT_ID(N'dbo.tb_snlps_DigerOdemeSistemleri', N'U') IS NULL
    CREATE TABLE dbo.[tb_snlps_DigerOdemeSistemleri] (
        [ID] int IDENTITY(1, 1) NOT NULL,
        [SISTEM_ADI] nvarchar(400) NOT NULL,
        [URL] nvarchar(max) NOT NULL CONSTRAINT [DF_tb_snlps_DigerOdemeSistemleri_URL] DEFAULT (N''),
        [ISAKTIF] int NOT NULL CONSTRAINT [DF_tb_snlps_DigerOdemeSistemleri_ISAKTIF] DEFAULT (0),
        CONSTRAINT [PK_tb_snlps_DigerOdemeSistemleri] PRIMARY KEY ([ID])
    );
GO
IF COL_LENGTH(N'dbo.tb_snlps_DigerOdemeSistemleri', N'SISTEM_ADI') IS NULL ALTER TABLE dbo.[tb_snlps_DigerOdemeSistemleri] ADD [SISTEM_ADI] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_snlps_DigerOdemeSistemleri', N'URL') IS NULL ALTER TABLE dbo.[tb_snlps_DigerOdemeSistemleri] ADD [URL] nvarchar(max) NOT NULL CONSTRAINT [DF_tb_snlps_DigerOdemeSistemleri_URL] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_snlps_DigerOdemeSistemleri', N'ISAKTIF') IS NULL ALTER TABLE dbo.[tb_snlps_DigerOdemeSistemleri] ADD [ISAKTIF] int NOT NULL CONSTRAINT [DF_tb_snlps_DigerOdemeSistemleri_ISAKTIF] DEFAULT (0);
GO

IF OBJECT_ID(N'dbo.TB_BANKAHESAP', N'U') IS NULL
    CREATE TABLE dbo.[TB_BANKAHESAP] (
        [INCKEYNO] int IDENTITY(1, 1) NOT NULL,
        [banka_adi] nvarchar(400) NOT NULL,
        [subesi] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_BANKAHESAP_subesi] DEFAULT (N''),
        [hesap_no] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_BANKAHESAP_hesap_no] DEFAULT (N''),
        [iban_no] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_BANKAHESAP_iban_no] DEFAULT (N''),
        [aciklama] nvarchar(max) NOT NULL CONSTRAINT [DF_TB_BANKAHESAP_aciklama] DEFAULT (N''),
        [SIRA] int NOT NULL CONSTRAINT [DF_TB_BANKAHESAP_SIRA] DEFAULT (0),
        CONSTRAINT [PK_TB_BANKAHESAP] PRIMARY KEY ([INCKEYNO])
    );
GO
IF COL_LENGTH(N'dbo.TB_BANKAHESAP', N'banka_adi') IS NULL ALTER TABLE dbo.[TB_BANKAHESAP] ADD [banka_adi] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.TB_BANKAHESAP', N'subesi') IS NULL ALTER TABLE dbo.[TB_BANKAHESAP] ADD [subesi] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_BANKAHESAP_subesi] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_BANKAHESAP', N'hesap_no') IS NULL ALTER TABLE dbo.[TB_BANKAHESAP] ADD [hesap_no] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_BANKAHESAP_hesap_no] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_BANKAHESAP', N'iban_no') IS NULL ALTER TABLE dbo.[TB_BANKAHESAP] ADD [iban_no] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_BANKAHESAP_iban_no] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_BANKAHESAP', N'aciklama') IS NULL ALTER TABLE dbo.[TB_BANKAHESAP] ADD [aciklama] nvarchar(max) NOT NULL CONSTRAINT [DF_TB_BANKAHESAP_aciklama] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_BANKAHESAP', N'SIRA') IS NULL ALTER TABLE dbo.[TB_BANKAHESAP] ADD [SIRA] int NOT NULL CONSTRAINT [DF_TB_BANKAHESAP_SIRA] DEFAULT (0);
GO

IF OBJECT_ID(N'dbo.TB_PUAN', N'U') IS NULL
    CREATE TABLE dbo.[TB_PUAN] (
        [INCKEYNO] int IDENTITY(1, 1) NOT NULL,
        [CARI_KOD] nvarchar(100) NOT NULL,
        [TARIH] datetime NOT NULL,
        [BELGE_NO] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_PUAN_BELGE_NO] DEFAULT (N''),
        [ACIKLAMA] nvarchar(max) NOT NULL CONSTRAINT [DF_TB_PUAN_ACIKLAMA] DEFAULT (N''),
        [PUAN] float NOT NULL CONSTRAINT [DF_TB_PUAN_PUAN] DEFAULT (0),
        CONSTRAINT [PK_TB_PUAN] PRIMARY KEY ([INCKEYNO])
    );
GO
IF COL_LENGTH(N'dbo.TB_PUAN', N'CARI_KOD') IS NULL ALTER TABLE dbo.[TB_PUAN] ADD [CARI_KOD] nvarchar(100) NULL;
GO
IF COL_LENGTH(N'dbo.TB_PUAN', N'TARIH') IS NULL ALTER TABLE dbo.[TB_PUAN] ADD [TARIH] datetime NULL;
GO
IF COL_LENGTH(N'dbo.TB_PUAN', N'BELGE_NO') IS NULL ALTER TABLE dbo.[TB_PUAN] ADD [BELGE_NO] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_PUAN_BELGE_NO] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_PUAN', N'ACIKLAMA') IS NULL ALTER TABLE dbo.[TB_PUAN] ADD [ACIKLAMA] nvarchar(max) NOT NULL CONSTRAINT [DF_TB_PUAN_ACIKLAMA] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_PUAN', N'PUAN') IS NULL ALTER TABLE dbo.[TB_PUAN] ADD [PUAN] float NOT NULL CONSTRAINT [DF_TB_PUAN_PUAN] DEFAULT (0);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_puan_cari' AND object_id = OBJECT_ID(N'dbo.TB_PUAN'))
    CREATE INDEX [ix_puan_cari] ON dbo.[TB_PUAN] ([CARI_KOD], [TARIH]);
GO

IF OBJECT_ID(N'dbo.TB_EBELGE', N'U') IS NULL
    CREATE TABLE dbo.[TB_EBELGE] (
        [BELGE_NO] nvarchar(100) NOT NULL,
        [CARI_KOD] nvarchar(100) NOT NULL,
        [UUID] nvarchar(400) NOT NULL,
        [TIP] nvarchar(400) NOT NULL,
        CONSTRAINT [PK_TB_EBELGE] PRIMARY KEY ([BELGE_NO], [CARI_KOD])
    );
GO
IF COL_LENGTH(N'dbo.TB_EBELGE', N'UUID') IS NULL ALTER TABLE dbo.[TB_EBELGE] ADD [UUID] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.TB_EBELGE', N'TIP') IS NULL ALTER TABLE dbo.[TB_EBELGE] ADD [TIP] nvarchar(400) NULL;
GO

IF OBJECT_ID(N'dbo.TB_KARGO', N'U') IS NULL
    CREATE TABLE dbo.[TB_KARGO] (
        [BELGE_NO] nvarchar(100) NOT NULL,
        [CARI_KOD] nvarchar(100) NOT NULL,
        [KARGO_FIRMA] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_KARGO_KARGO_FIRMA] DEFAULT (N''),
        [KARGOHTML] nvarchar(max) NOT NULL,
        CONSTRAINT [PK_TB_KARGO] PRIMARY KEY ([BELGE_NO], [CARI_KOD])
    );
GO
IF COL_LENGTH(N'dbo.TB_KARGO', N'KARGO_FIRMA') IS NULL ALTER TABLE dbo.[TB_KARGO] ADD [KARGO_FIRMA] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_KARGO_KARGO_FIRMA] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_KARGO', N'KARGOHTML') IS NULL ALTER TABLE dbo.[TB_KARGO] ADD [KARGOHTML] nvarchar(max) NULL;
GO

IF OBJECT_ID(N'dbo.TB_PRIMORAN', N'U') IS NULL
    CREATE TABLE dbo.[TB_PRIMORAN] (
        [PLASIYER_KODU] nvarchar(100) NOT NULL CONSTRAINT [DF_TB_PRIMORAN_PLASIYER_KODU] DEFAULT (N''),
        [TIPI] nvarchar(100) NOT NULL,
        [ORAN] float NOT NULL CONSTRAINT [DF_TB_PRIMORAN_ORAN] DEFAULT (0),
        CONSTRAINT [PK_TB_PRIMORAN] PRIMARY KEY ([PLASIYER_KODU], [TIPI])
    );
GO
IF COL_LENGTH(N'dbo.TB_PRIMORAN', N'ORAN') IS NULL ALTER TABLE dbo.[TB_PRIMORAN] ADD [ORAN] float NOT NULL CONSTRAINT [DF_TB_PRIMORAN_ORAN] DEFAULT (0);
GO

IF OBJECT_ID(N'dbo.TB_BANNER', N'U') IS NULL
    CREATE TABLE dbo.[TB_BANNER] (
        [INCKEYNO] int IDENTITY(1, 1) NOT NULL,
        [KONUM] nvarchar(100) NOT NULL,
        [RESIM] varbinary(max) NULL,
        [ARAMATEXT] nvarchar(max) NOT NULL CONSTRAINT [DF_TB_BANNER_ARAMATEXT] DEFAULT (N''),
        [MARKA] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_BANNER_MARKA] DEFAULT (N''),
        [LINK] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_BANNER_LINK] DEFAULT (N''),
        [ISLINK] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_BANNER_ISLINK] DEFAULT (N''),
        [BASLAMA_ZAMANI] datetime NOT NULL,
        [BITIS_ZAMANI] datetime NOT NULL,
        [SIRA] int NOT NULL CONSTRAINT [DF_TB_BANNER_SIRA] DEFAULT (0),
        CONSTRAINT [PK_TB_BANNER] PRIMARY KEY ([INCKEYNO]),
        CONSTRAINT [CK_TB_BANNER_1] CHECK (KONUM IN ('L', 'R'))
    );
GO
IF COL_LENGTH(N'dbo.TB_BANNER', N'KONUM') IS NULL ALTER TABLE dbo.[TB_BANNER] ADD [KONUM] nvarchar(100) NULL;
GO
IF COL_LENGTH(N'dbo.TB_BANNER', N'RESIM') IS NULL ALTER TABLE dbo.[TB_BANNER] ADD [RESIM] varbinary(max) NULL;
GO
IF COL_LENGTH(N'dbo.TB_BANNER', N'ARAMATEXT') IS NULL ALTER TABLE dbo.[TB_BANNER] ADD [ARAMATEXT] nvarchar(max) NOT NULL CONSTRAINT [DF_TB_BANNER_ARAMATEXT] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_BANNER', N'MARKA') IS NULL ALTER TABLE dbo.[TB_BANNER] ADD [MARKA] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_BANNER_MARKA] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_BANNER', N'LINK') IS NULL ALTER TABLE dbo.[TB_BANNER] ADD [LINK] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_BANNER_LINK] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_BANNER', N'ISLINK') IS NULL ALTER TABLE dbo.[TB_BANNER] ADD [ISLINK] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_BANNER_ISLINK] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_BANNER', N'BASLAMA_ZAMANI') IS NULL ALTER TABLE dbo.[TB_BANNER] ADD [BASLAMA_ZAMANI] datetime NULL;
GO
IF COL_LENGTH(N'dbo.TB_BANNER', N'BITIS_ZAMANI') IS NULL ALTER TABLE dbo.[TB_BANNER] ADD [BITIS_ZAMANI] datetime NULL;
GO
IF COL_LENGTH(N'dbo.TB_BANNER', N'SIRA') IS NULL ALTER TABLE dbo.[TB_BANNER] ADD [SIRA] int NOT NULL CONSTRAINT [DF_TB_BANNER_SIRA] DEFAULT (0);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_banner' AND object_id = OBJECT_ID(N'dbo.TB_BANNER'))
    CREATE INDEX [ix_banner] ON dbo.[TB_BANNER] ([KONUM], [BASLAMA_ZAMANI]);
GO

IF OBJECT_ID(N'dbo.TB_FOOTER', N'U') IS NULL
    CREATE TABLE dbo.[TB_FOOTER] (
        [INCKEYNO] int IDENTITY(1, 1) NOT NULL,
        [RESIM] varbinary(max) NULL,
        [ARAMATEXT] nvarchar(max) NOT NULL CONSTRAINT [DF_TB_FOOTER_ARAMATEXT] DEFAULT (N''),
        [MARKA] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_FOOTER_MARKA] DEFAULT (N''),
        [LINK] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_FOOTER_LINK] DEFAULT (N''),
        [ISLINK] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_FOOTER_ISLINK] DEFAULT (N''),
        [BASLAMA_ZAMANI] datetime NOT NULL,
        [BITIS_ZAMANI] datetime NOT NULL,
        [SIRA] int NOT NULL CONSTRAINT [DF_TB_FOOTER_SIRA] DEFAULT (0),
        CONSTRAINT [PK_TB_FOOTER] PRIMARY KEY ([INCKEYNO])
    );
GO
IF COL_LENGTH(N'dbo.TB_FOOTER', N'RESIM') IS NULL ALTER TABLE dbo.[TB_FOOTER] ADD [RESIM] varbinary(max) NULL;
GO
IF COL_LENGTH(N'dbo.TB_FOOTER', N'ARAMATEXT') IS NULL ALTER TABLE dbo.[TB_FOOTER] ADD [ARAMATEXT] nvarchar(max) NOT NULL CONSTRAINT [DF_TB_FOOTER_ARAMATEXT] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_FOOTER', N'MARKA') IS NULL ALTER TABLE dbo.[TB_FOOTER] ADD [MARKA] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_FOOTER_MARKA] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_FOOTER', N'LINK') IS NULL ALTER TABLE dbo.[TB_FOOTER] ADD [LINK] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_FOOTER_LINK] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_FOOTER', N'ISLINK') IS NULL ALTER TABLE dbo.[TB_FOOTER] ADD [ISLINK] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_FOOTER_ISLINK] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_FOOTER', N'BASLAMA_ZAMANI') IS NULL ALTER TABLE dbo.[TB_FOOTER] ADD [BASLAMA_ZAMANI] datetime NULL;
GO
IF COL_LENGTH(N'dbo.TB_FOOTER', N'BITIS_ZAMANI') IS NULL ALTER TABLE dbo.[TB_FOOTER] ADD [BITIS_ZAMANI] datetime NULL;
GO
IF COL_LENGTH(N'dbo.TB_FOOTER', N'SIRA') IS NULL ALTER TABLE dbo.[TB_FOOTER] ADD [SIRA] int NOT NULL CONSTRAINT [DF_TB_FOOTER_SIRA] DEFAULT (0);
GO

IF OBJECT_ID(N'dbo.TB_REKLAM', N'U') IS NULL
    CREATE TABLE dbo.[TB_REKLAM] (
        [INCKEYNO] int IDENTITY(1, 1) NOT NULL,
        [TIP] nvarchar(400) NOT NULL,
        [ACIKLAMA] nvarchar(max) NOT NULL CONSTRAINT [DF_TB_REKLAM_ACIKLAMA] DEFAULT (N''),
        [RESIM] varbinary(max) NULL,
        [YERI] nvarchar(400) NOT NULL,
        [HEDEF] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_REKLAM_HEDEF] DEFAULT (N''),
        [HEDEF_KOD] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_REKLAM_HEDEF_KOD] DEFAULT (N''),
        [TEKRAR_DAKIKA] int NOT NULL CONSTRAINT [DF_TB_REKLAM_TEKRAR_DAKIKA] DEFAULT (60),
        [BASLAMA_ZAMANI] datetime NOT NULL,
        [BITIS_ZAMANI] datetime NOT NULL,
        [AKTIF] int NOT NULL CONSTRAINT [DF_TB_REKLAM_AKTIF] DEFAULT (1),
        CONSTRAINT [PK_TB_REKLAM] PRIMARY KEY ([INCKEYNO]),
        CONSTRAINT [CK_TB_REKLAM_1] CHECK (TIP IN ('M', 'R')),
        CONSTRAINT [CK_TB_REKLAM_2] CHECK (YERI IN ('A', 'P'))
    );
GO
IF COL_LENGTH(N'dbo.TB_REKLAM', N'TIP') IS NULL ALTER TABLE dbo.[TB_REKLAM] ADD [TIP] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.TB_REKLAM', N'ACIKLAMA') IS NULL ALTER TABLE dbo.[TB_REKLAM] ADD [ACIKLAMA] nvarchar(max) NOT NULL CONSTRAINT [DF_TB_REKLAM_ACIKLAMA] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_REKLAM', N'RESIM') IS NULL ALTER TABLE dbo.[TB_REKLAM] ADD [RESIM] varbinary(max) NULL;
GO
IF COL_LENGTH(N'dbo.TB_REKLAM', N'YERI') IS NULL ALTER TABLE dbo.[TB_REKLAM] ADD [YERI] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.TB_REKLAM', N'HEDEF') IS NULL ALTER TABLE dbo.[TB_REKLAM] ADD [HEDEF] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_REKLAM_HEDEF] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_REKLAM', N'HEDEF_KOD') IS NULL ALTER TABLE dbo.[TB_REKLAM] ADD [HEDEF_KOD] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_REKLAM_HEDEF_KOD] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_REKLAM', N'TEKRAR_DAKIKA') IS NULL ALTER TABLE dbo.[TB_REKLAM] ADD [TEKRAR_DAKIKA] int NOT NULL CONSTRAINT [DF_TB_REKLAM_TEKRAR_DAKIKA] DEFAULT (60);
GO
IF COL_LENGTH(N'dbo.TB_REKLAM', N'BASLAMA_ZAMANI') IS NULL ALTER TABLE dbo.[TB_REKLAM] ADD [BASLAMA_ZAMANI] datetime NULL;
GO
IF COL_LENGTH(N'dbo.TB_REKLAM', N'BITIS_ZAMANI') IS NULL ALTER TABLE dbo.[TB_REKLAM] ADD [BITIS_ZAMANI] datetime NULL;
GO
IF COL_LENGTH(N'dbo.TB_REKLAM', N'AKTIF') IS NULL ALTER TABLE dbo.[TB_REKLAM] ADD [AKTIF] int NOT NULL CONSTRAINT [DF_TB_REKLAM_AKTIF] DEFAULT (1);
GO

IF OBJECT_ID(N'dbo.tb_reklamdetay', N'U') IS NULL
    CREATE TABLE dbo.[tb_reklamdetay] (
        [INCKEYNO] int IDENTITY(1, 1) NOT NULL,
        [reklam_id] int NOT NULL,
        [terminal_no] int NOT NULL CONSTRAINT [DF_tb_reklamdetay_terminal_no] DEFAULT (0),
        [musteri_id] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_reklamdetay_musteri_id] DEFAULT (N''),
        [GOSTERIM_ZAMANI] datetime NOT NULL CONSTRAINT [DF_tb_reklamdetay_GOSTERIM_ZAMANI] DEFAULT (GETDATE()),
        CONSTRAINT [PK_tb_reklamdetay] PRIMARY KEY ([INCKEYNO])
    );
GO
IF COL_LENGTH(N'dbo.tb_reklamdetay', N'reklam_id') IS NULL ALTER TABLE dbo.[tb_reklamdetay] ADD [reklam_id] int NULL;
GO
IF COL_LENGTH(N'dbo.tb_reklamdetay', N'terminal_no') IS NULL ALTER TABLE dbo.[tb_reklamdetay] ADD [terminal_no] int NOT NULL CONSTRAINT [DF_tb_reklamdetay_terminal_no] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_reklamdetay', N'musteri_id') IS NULL ALTER TABLE dbo.[tb_reklamdetay] ADD [musteri_id] nvarchar(100) NOT NULL CONSTRAINT [DF_tb_reklamdetay_musteri_id] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_reklamdetay', N'GOSTERIM_ZAMANI') IS NULL ALTER TABLE dbo.[tb_reklamdetay] ADD [GOSTERIM_ZAMANI] datetime NOT NULL CONSTRAINT [DF_tb_reklamdetay_GOSTERIM_ZAMANI] DEFAULT (GETDATE());
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_reklamdetay' AND object_id = OBJECT_ID(N'dbo.tb_reklamdetay'))
    CREATE INDEX [ix_reklamdetay] ON dbo.[tb_reklamdetay] ([reklam_id], [musteri_id], [terminal_no]);
GO

IF OBJECT_ID(N'dbo.TB_YURUYENYAZI', N'U') IS NULL
    CREATE TABLE dbo.[TB_YURUYENYAZI] (
        [INCKEYNO] int IDENTITY(1, 1) NOT NULL,
        [yazi] nvarchar(max) NOT NULL,
        [sure] int NOT NULL CONSTRAINT [DF_TB_YURUYENYAZI_sure] DEFAULT (30),
        [HEDEF] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_YURUYENYAZI_HEDEF] DEFAULT (N''),
        [HEDEF_KOD] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_YURUYENYAZI_HEDEF_KOD] DEFAULT (N''),
        [BASLAMA_ZAMANI] datetime NOT NULL,
        [BITIS_ZAMANI] datetime NOT NULL,
        [SIRA] int NOT NULL CONSTRAINT [DF_TB_YURUYENYAZI_SIRA] DEFAULT (0),
        CONSTRAINT [PK_TB_YURUYENYAZI] PRIMARY KEY ([INCKEYNO])
    );
GO
IF COL_LENGTH(N'dbo.TB_YURUYENYAZI', N'yazi') IS NULL ALTER TABLE dbo.[TB_YURUYENYAZI] ADD [yazi] nvarchar(max) NULL;
GO
IF COL_LENGTH(N'dbo.TB_YURUYENYAZI', N'sure') IS NULL ALTER TABLE dbo.[TB_YURUYENYAZI] ADD [sure] int NOT NULL CONSTRAINT [DF_TB_YURUYENYAZI_sure] DEFAULT (30);
GO
IF COL_LENGTH(N'dbo.TB_YURUYENYAZI', N'HEDEF') IS NULL ALTER TABLE dbo.[TB_YURUYENYAZI] ADD [HEDEF] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_YURUYENYAZI_HEDEF] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_YURUYENYAZI', N'HEDEF_KOD') IS NULL ALTER TABLE dbo.[TB_YURUYENYAZI] ADD [HEDEF_KOD] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_YURUYENYAZI_HEDEF_KOD] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_YURUYENYAZI', N'BASLAMA_ZAMANI') IS NULL ALTER TABLE dbo.[TB_YURUYENYAZI] ADD [BASLAMA_ZAMANI] datetime NULL;
GO
IF COL_LENGTH(N'dbo.TB_YURUYENYAZI', N'BITIS_ZAMANI') IS NULL ALTER TABLE dbo.[TB_YURUYENYAZI] ADD [BITIS_ZAMANI] datetime NULL;
GO
IF COL_LENGTH(N'dbo.TB_YURUYENYAZI', N'SIRA') IS NULL ALTER TABLE dbo.[TB_YURUYENYAZI] ADD [SIRA] int NOT NULL CONSTRAINT [DF_TB_YURUYENYAZI_SIRA] DEFAULT (0);
GO

IF OBJECT_ID(N'dbo.TB_PLASIYERBILDIRIM', N'U') IS NULL
    CREATE TABLE dbo.[TB_PLASIYERBILDIRIM] (
        [INCKEYNO] int IDENTITY(1, 1) NOT NULL,
        [BASLIK] nvarchar(400) NOT NULL,
        [ACIKLAMA] nvarchar(max) NOT NULL CONSTRAINT [DF_TB_PLASIYERBILDIRIM_ACIKLAMA] DEFAULT (N''),
        [TARIH] datetime NOT NULL CONSTRAINT [DF_TB_PLASIYERBILDIRIM_TARIH] DEFAULT (GETDATE()),
        [AKTIF] int NOT NULL CONSTRAINT [DF_TB_PLASIYERBILDIRIM_AKTIF] DEFAULT (1),
        CONSTRAINT [PK_TB_PLASIYERBILDIRIM] PRIMARY KEY ([INCKEYNO])
    );
GO
IF COL_LENGTH(N'dbo.TB_PLASIYERBILDIRIM', N'BASLIK') IS NULL ALTER TABLE dbo.[TB_PLASIYERBILDIRIM] ADD [BASLIK] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.TB_PLASIYERBILDIRIM', N'ACIKLAMA') IS NULL ALTER TABLE dbo.[TB_PLASIYERBILDIRIM] ADD [ACIKLAMA] nvarchar(max) NOT NULL CONSTRAINT [DF_TB_PLASIYERBILDIRIM_ACIKLAMA] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_PLASIYERBILDIRIM', N'TARIH') IS NULL ALTER TABLE dbo.[TB_PLASIYERBILDIRIM] ADD [TARIH] datetime NOT NULL CONSTRAINT [DF_TB_PLASIYERBILDIRIM_TARIH] DEFAULT (GETDATE());
GO
IF COL_LENGTH(N'dbo.TB_PLASIYERBILDIRIM', N'AKTIF') IS NULL ALTER TABLE dbo.[TB_PLASIYERBILDIRIM] ADD [AKTIF] int NOT NULL CONSTRAINT [DF_TB_PLASIYERBILDIRIM_AKTIF] DEFAULT (1);
GO

IF OBJECT_ID(N'dbo.TB_ISTEKSIKAYET', N'U') IS NULL
    CREATE TABLE dbo.[TB_ISTEKSIKAYET] (
        [INCKEYNO] int IDENTITY(1, 1) NOT NULL,
        [CARI_KOD] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ISTEKSIKAYET_CARI_KOD] DEFAULT (N''),
        [KAYITID] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ISTEKSIKAYET_KAYITID] DEFAULT (N''),
        [MESSAGE] nvarchar(max) NOT NULL,
        [KAYIT_ZAMANI] datetime NOT NULL CONSTRAINT [DF_TB_ISTEKSIKAYET_KAYIT_ZAMANI] DEFAULT (GETDATE()),
        CONSTRAINT [PK_TB_ISTEKSIKAYET] PRIMARY KEY ([INCKEYNO])
    );
GO
IF COL_LENGTH(N'dbo.TB_ISTEKSIKAYET', N'CARI_KOD') IS NULL ALTER TABLE dbo.[TB_ISTEKSIKAYET] ADD [CARI_KOD] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ISTEKSIKAYET_CARI_KOD] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_ISTEKSIKAYET', N'KAYITID') IS NULL ALTER TABLE dbo.[TB_ISTEKSIKAYET] ADD [KAYITID] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ISTEKSIKAYET_KAYITID] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_ISTEKSIKAYET', N'MESSAGE') IS NULL ALTER TABLE dbo.[TB_ISTEKSIKAYET] ADD [MESSAGE] nvarchar(max) NULL;
GO
IF COL_LENGTH(N'dbo.TB_ISTEKSIKAYET', N'MESSAGE') > 0 ALTER TABLE dbo.[TB_ISTEKSIKAYET] ALTER COLUMN [MESSAGE] nvarchar(max) NOT NULL;
GO
IF COL_LENGTH(N'dbo.TB_ISTEKSIKAYET', N'KAYIT_ZAMANI') IS NULL ALTER TABLE dbo.[TB_ISTEKSIKAYET] ADD [KAYIT_ZAMANI] datetime NOT NULL CONSTRAINT [DF_TB_ISTEKSIKAYET_KAYIT_ZAMANI] DEFAULT (GETDATE());
GO

IF OBJECT_ID(N'dbo.TB_ARAMA', N'U') IS NULL
    CREATE TABLE dbo.[TB_ARAMA] (
        [INCKEYNO] int IDENTITY(1, 1) NOT NULL,
        [KULLID] nvarchar(100) NOT NULL CONSTRAINT [DF_TB_ARAMA_KULLID] DEFAULT (N''),
        [TERMINALNO] int NOT NULL CONSTRAINT [DF_TB_ARAMA_TERMINALNO] DEFAULT (0),
        [KISIT1] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ARAMA_KISIT1] DEFAULT (N''),
        [SONUC] int NOT NULL CONSTRAINT [DF_TB_ARAMA_SONUC] DEFAULT (0),
        [AKTIFSURE] float NOT NULL CONSTRAINT [DF_TB_ARAMA_AKTIFSURE] DEFAULT (0),
        [ZAMANI] datetime NOT NULL CONSTRAINT [DF_TB_ARAMA_ZAMANI] DEFAULT (GETDATE()),
        CONSTRAINT [PK_TB_ARAMA] PRIMARY KEY ([INCKEYNO])
    );
GO
IF COL_LENGTH(N'dbo.TB_ARAMA', N'KULLID') IS NULL ALTER TABLE dbo.[TB_ARAMA] ADD [KULLID] nvarchar(100) NOT NULL CONSTRAINT [DF_TB_ARAMA_KULLID] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_ARAMA', N'TERMINALNO') IS NULL ALTER TABLE dbo.[TB_ARAMA] ADD [TERMINALNO] int NOT NULL CONSTRAINT [DF_TB_ARAMA_TERMINALNO] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.TB_ARAMA', N'KISIT1') IS NULL ALTER TABLE dbo.[TB_ARAMA] ADD [KISIT1] nvarchar(400) NOT NULL CONSTRAINT [DF_TB_ARAMA_KISIT1] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.TB_ARAMA', N'SONUC') IS NULL ALTER TABLE dbo.[TB_ARAMA] ADD [SONUC] int NOT NULL CONSTRAINT [DF_TB_ARAMA_SONUC] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.TB_ARAMA', N'AKTIFSURE') IS NULL ALTER TABLE dbo.[TB_ARAMA] ADD [AKTIFSURE] float NOT NULL CONSTRAINT [DF_TB_ARAMA_AKTIFSURE] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.TB_ARAMA', N'ZAMANI') IS NULL ALTER TABLE dbo.[TB_ARAMA] ADD [ZAMANI] datetime NOT NULL CONSTRAINT [DF_TB_ARAMA_ZAMANI] DEFAULT (GETDATE());
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_arama_kullid' AND object_id = OBJECT_ID(N'dbo.TB_ARAMA'))
    CREATE INDEX [ix_arama_kullid] ON dbo.[TB_ARAMA] ([KULLID], [ZAMANI]);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_arama_zamani' AND object_id = OBJECT_ID(N'dbo.TB_ARAMA'))
    CREATE INDEX [ix_arama_zamani] ON dbo.[TB_ARAMA] ([ZAMANI]);
GO

IF OBJECT_ID(N'dbo.tb_siparisaktarim', N'U') IS NULL
    CREATE TABLE dbo.[tb_siparisaktarim] (
        [siparis_no] int NOT NULL,
        [kullanici] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparisaktarim_kullanici] DEFAULT (N''),
        [host_name] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparisaktarim_host_name] DEFAULT (N''),
        [host_process_id] int NOT NULL CONSTRAINT [DF_tb_siparisaktarim_host_process_id] DEFAULT (0),
        [baslama] datetime NOT NULL,
        CONSTRAINT [PK_tb_siparisaktarim] PRIMARY KEY ([siparis_no])
    );
GO
IF COL_LENGTH(N'dbo.tb_siparisaktarim', N'kullanici') IS NULL ALTER TABLE dbo.[tb_siparisaktarim] ADD [kullanici] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparisaktarim_kullanici] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_siparisaktarim', N'host_name') IS NULL ALTER TABLE dbo.[tb_siparisaktarim] ADD [host_name] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_siparisaktarim_host_name] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_siparisaktarim', N'host_process_id') IS NULL ALTER TABLE dbo.[tb_siparisaktarim] ADD [host_process_id] int NOT NULL CONSTRAINT [DF_tb_siparisaktarim_host_process_id] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_siparisaktarim', N'baslama') IS NULL ALTER TABLE dbo.[tb_siparisaktarim] ADD [baslama] datetime NULL;
GO

IF OBJECT_ID(N'dbo.tb_irsaliyetutma', N'U') IS NULL
    CREATE TABLE dbo.[tb_irsaliyetutma] (
        [tutma_no] int IDENTITY(1, 1) NOT NULL,
        [cari_kodu] nvarchar(400) NOT NULL,
        [kayit_zamani] datetime NOT NULL,
        [kapatan] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_irsaliyetutma_kapatan] DEFAULT (N''),
        [host_name] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_irsaliyetutma_host_name] DEFAULT (N''),
        [host_process_id] int NOT NULL CONSTRAINT [DF_tb_irsaliyetutma_host_process_id] DEFAULT (0),
        [baslama] datetime NOT NULL,
        CONSTRAINT [PK_tb_irsaliyetutma] PRIMARY KEY ([tutma_no])
    );
GO
IF COL_LENGTH(N'dbo.tb_irsaliyetutma', N'cari_kodu') IS NULL ALTER TABLE dbo.[tb_irsaliyetutma] ADD [cari_kodu] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_irsaliyetutma', N'kayit_zamani') IS NULL ALTER TABLE dbo.[tb_irsaliyetutma] ADD [kayit_zamani] datetime NULL;
GO
IF COL_LENGTH(N'dbo.tb_irsaliyetutma', N'kapatan') IS NULL ALTER TABLE dbo.[tb_irsaliyetutma] ADD [kapatan] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_irsaliyetutma_kapatan] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_irsaliyetutma', N'host_name') IS NULL ALTER TABLE dbo.[tb_irsaliyetutma] ADD [host_name] nvarchar(400) NOT NULL CONSTRAINT [DF_tb_irsaliyetutma_host_name] DEFAULT (N'');
GO
IF COL_LENGTH(N'dbo.tb_irsaliyetutma', N'host_process_id') IS NULL ALTER TABLE dbo.[tb_irsaliyetutma] ADD [host_process_id] int NOT NULL CONSTRAINT [DF_tb_irsaliyetutma_host_process_id] DEFAULT (0);
GO
IF COL_LENGTH(N'dbo.tb_irsaliyetutma', N'baslama') IS NULL ALTER TABLE dbo.[tb_irsaliyetutma] ADD [baslama] datetime NULL;
GO

IF OBJECT_ID(N'dbo.tb_irsaliyetutma_satir', N'U') IS NULL
    CREATE TABLE dbo.[tb_irsaliyetutma_satir] (
        [tutma_no] int NOT NULL,
        [sira] int NOT NULL,
        [fisno] nvarchar(400) NOT NULL,
        [sipkont] int NOT NULL,
        [stok_kodu] nvarchar(400) NOT NULL,
        [miktar] float NOT NULL,
        [siparis_no] int NULL,
        [inc_key_no] int NULL,
        CONSTRAINT [PK_tb_irsaliyetutma_satir] PRIMARY KEY ([tutma_no], [sira])
    );
GO
IF COL_LENGTH(N'dbo.tb_irsaliyetutma_satir', N'fisno') IS NULL ALTER TABLE dbo.[tb_irsaliyetutma_satir] ADD [fisno] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_irsaliyetutma_satir', N'sipkont') IS NULL ALTER TABLE dbo.[tb_irsaliyetutma_satir] ADD [sipkont] int NULL;
GO
IF COL_LENGTH(N'dbo.tb_irsaliyetutma_satir', N'stok_kodu') IS NULL ALTER TABLE dbo.[tb_irsaliyetutma_satir] ADD [stok_kodu] nvarchar(400) NULL;
GO
IF COL_LENGTH(N'dbo.tb_irsaliyetutma_satir', N'miktar') IS NULL ALTER TABLE dbo.[tb_irsaliyetutma_satir] ADD [miktar] float NULL;
GO
IF COL_LENGTH(N'dbo.tb_irsaliyetutma_satir', N'siparis_no') IS NULL ALTER TABLE dbo.[tb_irsaliyetutma_satir] ADD [siparis_no] int NULL;
GO
IF COL_LENGTH(N'dbo.tb_irsaliyetutma_satir', N'inc_key_no') IS NULL ALTER TABLE dbo.[tb_irsaliyetutma_satir] ADD [inc_key_no] int NULL;
GO
