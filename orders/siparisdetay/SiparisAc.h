#pragma once
#include <QString>

class QWidget;

namespace db {
class Connection;
}

// "Sipariş Aç" (and a double click) on the order monitor: a locked order
// (kilitli other than 'H') is refused with the caution; otherwise the order
// detail window runs modally, without the screen dimming meanwhile. True
// when the window ran: the monitor reloads its list then.
bool siparisAc(db::Connection& baglanti, int siparisNo, const QString& kilitli, QWidget* parent);
