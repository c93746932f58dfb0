#pragma once
#include <QWidget>

class MainContext;
class QTabWidget;
class TtabSiparisOnay;

// The sales-support page (tool button btnSatisDestek, users of type 2): a
// set of sub-pages, the order monitor "Sipariş Onay" first. Other parts add
// their sub-pages with altSayfaEkle, usually from an extension
// (SatisDestekUzantilari.h).
class TtabSatisDestek : public QWidget {
    Q_OBJECT
public:
    explicit TtabSatisDestek(MainContext* ctx, QWidget* parent = nullptr);

    void altSayfaEkle(QWidget* sayfa, const QString& baslik);
    // Shows a sub-page by object name; false when there is none.
    bool altSayfaGoster(const QString& ad);
    TtabSiparisOnay* siparisOnay() const { return tabSiparisOnay; }
    QTabWidget* altSayfalar() const { return pgcSatisDestek; }

    QTabWidget* pgcSatisDestek = nullptr;
    TtabSiparisOnay* tabSiparisOnay = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool ilkGosterim_ = true;
};
