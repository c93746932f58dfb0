#include "core/ui/Ses.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QStandardPaths>

#ifdef SIPARIS_HAVE_MULTIMEDIA
#include <QSoundEffect>
#include <QUrl>
#elif defined(Q_OS_WIN)
#include <windows.h>
#include <mmsystem.h>
#endif

namespace ui {

namespace {

// The player takes addresses, not memory: each image is written once per
// run to a file of this process, removed when the program ends.
void varsayilan(const QByteArray& wav) {
#ifdef SIPARIS_HAVE_MULTIMEDIA
    static QHash<QByteArray, QSoundEffect*> efektler;
    const QByteArray anahtar = QCryptographicHash::hash(wav, QCryptographicHash::Sha1);
    QSoundEffect* efekt = efektler.value(anahtar);
    if (!efekt) {
        const QString dosya = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                                  .filePath(QStringLiteral("siparis_ses_%1_%2.wav")
                                                .arg(QCoreApplication::applicationPid())
                                                .arg(QString::fromLatin1(anahtar.toHex().left(8))));
        QFile f(dosya);
        if (!f.open(QIODevice::WriteOnly) || f.write(wav) != wav.size()) return;
        f.close();
        efekt = new QSoundEffect(qApp);
        efekt->setSource(QUrl::fromLocalFile(dosya));
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [dosya] { QFile::remove(dosya); });
        efektler.insert(anahtar, efekt);
    }
    efekt->play();
#elif defined(Q_OS_WIN)
    // PlaySound reads the image while it plays: it stays here until the next one.
    static QByteArray calinan;
    PlaySoundW(nullptr, nullptr, 0);
    calinan = wav;
    PlaySoundW(reinterpret_cast<LPCWSTR>(calinan.constData()), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
#else
    (void)wav;
    QApplication::beep();
#endif
}

}  // namespace

SesCalici& sesCalici() {
    static SesCalici c = varsayilan;
    return c;
}

void sesCal(const QByteArray& wav) {
    if (wav.isEmpty() || !sesCalici()) return;
    sesCalici()(wav);
}

}  // namespace ui
