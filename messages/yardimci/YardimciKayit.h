#pragma once
#include <QUrl>
#include <functional>

class MainContext;

// Registers the small tools of the main window: "İstek Öneri", the key help,
// the calculator (Ctrl+H), the about box, the remote-support launcher, the
// chat link on the representative card and the dictionary window that sales
// support opens. mesajlariKaydet() calls it.
void yardimciKaydet();

// The chat link: the representative's mobile number (TB_PLSKAYIT) into the
// messaging service's address; nothing is said when it cannot be opened.
void cxImage2Click();

// What opens a chat address in the system browser (replaceable in tests);
// only http and https addresses reach it.
using SohbetAcici = std::function<bool(const QUrl&)>;
SohbetAcici& sohbetAcici();
