#pragma once
class MainContext;

// Registers the small tools of the main window: "İstek Öneri", the key help,
// the calculator (Ctrl+H), the about box, the remote-support launcher, the
// chat link on the representative card and the dictionary window that sales
// support opens. mesajlariKaydet() calls it.
void yardimciKaydet();

// The chat link: the representative's mobile number (TB_PLSKAYIT) into the
// messaging service's address, opened in the system browser; nothing is said
// when it cannot be opened.
void cxImage2Click();
