#pragma once
// "Netsis'e Aktar ve Yazdır" on the order monitor's popup menu.
#include <QObject>

class QAction;
class TtabSiparisOnay;

class MonitorAktarimParcasi : public QObject {
    Q_OBJECT
public:
    // Adds the command to the monitor's popup menu; lives as long as the monitor.
    explicit MonitorAktarimParcasi(TtabSiparisOnay& monitor);

    void mnNetsiseAktarClick();

    QAction* mnNetsiseAktar = nullptr;

private:
    TtabSiparisOnay& monitor_;
};
