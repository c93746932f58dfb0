#pragma once
#include <QUrl>
#include <QWidget>

namespace tarayici {

// A widget that shows a web page. With Qt WebEngine in the build it loads the
// page itself (the embedded browser); without it (the Windows build) it hands
// the address to the system browser and says so. Only http/https addresses
// are opened; the embedded one also refuses to navigate anywhere else.
class Tarayici : public QWidget {
    Q_OBJECT
public:
    enum class Tur {
        Otomatik,  // embedded when the build has it
        Sistem,    // always through the system browser
    };
    static Tarayici* olustur(QWidget* parent, Tur tur = Tur::Otomatik);
    // Whether the embedded browser can run here (in the build, its module
    // beside the program, and not a root run that Chromium's sandbox would end).
    static bool gomuluVar();

    // Shows the address. False, with nothing opened, when it is not an
    // http/https address; false also when the system browser did not start.
    virtual bool ac(const QUrl& adres) = 0;
    // Loads the last address again ("Sayfayı Yenile").
    virtual void yenile() = 0;
    // Loads the page inside this widget.
    virtual bool gomulu() const = 0;
    // The last address handed to ac(); empty before.
    QUrl adres() const { return adres_; }

signals:
    // The embedded page finished loading (or failed); the fallback reports
    // right after handing the address over.
    void yuklendi(bool basarili);

protected:
    explicit Tarayici(QWidget* parent) : QWidget(parent) {}
    QUrl adres_;
};

}  // namespace tarayici
