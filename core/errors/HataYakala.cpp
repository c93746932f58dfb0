#include "core/errors/HataYakala.h"

#include <cxxabi.h>

#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QTextStream>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "core/db/DbError.h"
#include "core/errors/HataKontrol.h"
#include "core/errors/TfrmHata.h"
#include "core/ui/DialogService.h"
#include "core/ui/Isleyici.h"
#include "core/util/AyarDosyasi.h"

namespace {

QString demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                               std::free);
    return QString::fromUtf8(status == 0 && out ? out.get() : name);
}

QString aktifFormAdi() {
    QWidget* w = QApplication::activeWindow();
    return w ? w->objectName() : QString();
}

}  // namespace

QString hataSinifAdi(const std::exception& error) {
    if (auto* db = dynamic_cast<const db::DbError*>(&error)) return QString::fromUtf8(db->className());
    return demangle(typeid(error).name());
}

QString hataMesaji(const std::exception& error) {
    if (auto* db = dynamic_cast<const db::DbError*>(&error)) return db->message();
    return QString::fromUtf8(error.what());
}

QString hataZamanDamgasi(const QDateTime& an) {
    const QLocale tr(QLocale::Turkish);
    // Qt's long time form of the locale ends with the zone name ("HH:mm:ss t");
    // the log and the report carry the time of day alone.
    QString saat = tr.timeFormat(QLocale::LongFormat);
    saat.remove(QLatin1Char('t'));
    return tr.toString(an.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           tr.toString(an.time(), saat.trimmed());
}

QString hataLogSatiri(const QDateTime& an, const QString& formAdi, const QString& sinifAdi,
                      const QString& mesaj) {
    // One line per error: a message's own line breaks would split it.
    QString tekSatir = mesaj;
    tekSatir.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    tekSatir.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    const QString ayrac = QStringLiteral(" : ");
    return hataZamanDamgasi(an) + ayrac + formAdi + ayrac + ayrac + sinifAdi + ayrac + tekSatir;
}

bool hataLogaYaz(const QString& dosya, const QString& satir) {
    if (dosya.isEmpty()) return false;
    QFile f(dosya);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return false;
    QTextStream out(&f);
    out.setEncoding(QStringConverter::Utf8);
    out << satir << '\n';
    out.flush();
    return out.status() == QTextStream::Ok && f.error() == QFileDevice::NoError;
}

void HataYakala(QObject* sender, const QString& sinifAdi, const QString& mesaj,
                const HataBaglami& baglam) {
    // The wait window is a nicety: its failure must not swallow the error itself.
    try {
        if (baglam.preloaderKapat) baglam.preloaderKapat();
    } catch (...) {
    }
    const QString formAdi = aktifFormAdi();

    if (HataKontrol(mesaj)) {
        if (baglam.baglantiKontrol) baglam.baglantiKontrol();
        return;
    }

    // A log that cannot be written (a read-only folder, say) must not cost the
    // user the error itself: the dialog below is shown all the same, and the
    // lost line goes to the diagnostic output instead.
    const QString satir = hataLogSatiri(QDateTime::currentDateTime(), formAdi, sinifAdi, mesaj);
    if (!hataLogaYaz(baglam.logDosyasi, satir))
        qWarning("Hata kaydı yazılamadı (%s): %s", qUtf8Printable(baglam.logDosyasi),
                 qUtf8Printable(satir));

    const QString gonderen = sender ? QString::fromLatin1(sender->metaObject()->className()) : QString();
    // On the heap and watched: "Çıkış" closes the main window, its parent,
    // which may take the dialog with it.
    QPointer<TfrmHata> dlg = new TfrmHata(baglam, baglam.anaPencere);
    dlg->doldur(QDateTime::currentDateTime(), sinifAdi, gonderen, mesaj);
    QApplication::beep();
    dialoglar().calistir(dlg);
    delete dlg.data();
}

void HataYakala(QObject* sender, const std::exception& error, const HataBaglami& baglam) {
    HataYakala(sender, hataSinifAdi(error), hataMesaji(error), baglam);
}

void HataYakala(QObject* sender, const std::exception& error) {
    HataYakala(sender, error, gecerliHataBaglami());
}

void hataMesajiGoster(const std::exception& error) {
    const QString mesaj = hataMesaji(error);
    if (HataKontrol(mesaj)) {
        const HataBaglami baglam = gecerliHataBaglami();
        if (baglam.baglantiKontrol) baglam.baglantiKontrol();
        return;
    }
    MesajGoster(QStringLiteral("Hata : ") + mesaj, 1);
}

void HataYakalaGecerli(QObject* sender) {
    try {
        throw;
    } catch (const std::exception& e) {
        HataYakala(sender, e);
    } catch (...) {
        const std::type_info* tip = abi::__cxa_current_exception_type();
        HataYakala(sender, tip ? demangle(tip->name()) : QStringLiteral("Exception"),
                   QStringLiteral("Bilinmeyen hata"), gecerliHataBaglami());
    }
}

bool hataYakalayarak(QObject* receiver, const std::function<bool()>& is) {
    try {
        return is();
    } catch (...) {
        try {
            HataYakalaGecerli(receiver);
        } catch (...) {
            // The handler itself failed (a hook threw): nothing sensible is left
            // to do but keep the event loop alive.
            qWarning("Hata işleyicisi başarısız oldu");
        }
    }
    return false;
}

void hataYakalamayiKur() {
    isleyiciHataYoluKur([](QObject* gonderen, const std::exception& hata) { HataYakala(gonderen, hata); });
    iniOkumaHatasiBildirimiKur(
        [] { dialoglar().sistemMesaji(QStringLiteral("Hata"), QStringLiteral("Ini dosyadan okunamadı")); });
}

bool HataYakalayanUygulama::notify(QObject* receiver, QEvent* event) {
    return hataYakalayarak(receiver, [&] { return QApplication::notify(receiver, event); });
}
