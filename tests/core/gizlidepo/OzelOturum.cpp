// The private session is a Linux one (see main.cpp).
#ifndef _WIN32
#include "OzelOturum.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include "core/util/GizliDepo.h"

namespace {

// Only the bus itself: no service directory, so nothing is started on demand
// (a missing keyring stays missing instead of one being activated).
const char kBusAyari[] = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%1</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// Asks the process to end and kills it if it is still there after three seconds, so one call takes
// about six seconds at worst. A process that never started returns at once, which lets baslat()
// and the destructor call this at any stage.
void durdur(QProcess& p) {
    if (p.state() == QProcess::NotRunning) return;
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(3000);
    }
}

}  // namespace

// Returns a reference so that the pointer can be set through the call. It is null until then.
OzelOturum*& ozelOturum() {
    static OzelOturum* o = nullptr;
    return o;
}

QString& ozelOturumYok() {
    static QString neden;
    return neden;
}

// Works in a fixed order: find the programs, lay out the temporary home, start the bus, start the
// keyring on it, wait for its service name, and only then switch this process over. A final round
// trip through the store decides the result.
bool OzelOturum::baslat() {
    // Common way out for every failure. The keyring is stopped before the bus it is connected to.
    // The store is turned off both in this process and, through the environment variable, for the
    // programs it starts later. It returns false so that callers can return its result directly.
    const auto vazgec = [this](const QString& neden) {
        neden_ = neden;
        durdur(anahtarlik_);
        durdur(bus_);
        gizlidepo::kullan(false);
        qputenv("SIPARIS_SIFRE_DEPOSU", "dosya");
        return false;
    };
    const QString busProgrami = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    const QString anahtarlikProgrami = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    const QString gonderici = QStandardPaths::findExecutable(QStringLiteral("dbus-send"));
    if (busProgrami.isEmpty() || gonderici.isEmpty())
        return vazgec(QStringLiteral("dbus-daemon/dbus-send not installed"));
    if (anahtarlikProgrami.isEmpty())
        return vazgec(QStringLiteral("gnome-keyring-daemon not installed (scripts/bootstrap installs gnome-keyring)"));
    if (!kok_.isValid()) return vazgec(QStringLiteral("no temporary folder"));

    const QDir kok(kok_.path());
    // mkpath creates the parent folders too, so ev comes into being along with its subfolders.
    for (const char* ad : {"ev/.local/share", "ev/.config", "calisma"}) kok.mkpath(QLatin1String(ad));
    // The folder serves as XDG_RUNTIME_DIR below, which has to be accessible to its owner alone.
    QFile::setPermissions(kok.filePath(QStringLiteral("calisma")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString soket = kok.filePath(QStringLiteral("bus"));
    QFile ayar(kok.filePath(QStringLiteral("bus.conf")));
    if (!ayar.open(QIODevice::WriteOnly) || ayar.write(QString::fromLatin1(kBusAyari).arg(soket).toUtf8()) < 0)
        return vazgec(QStringLiteral("cannot write the bus configuration"));
    // Closing writes out the buffered text; the daemon started below reads this file by name.
    ayar.close();
    adres_ = QStringLiteral("unix:path=") + soket;

    // Every process of the session sees the throw-away home only.
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("HOME"), kok.filePath(QStringLiteral("ev")));
    ortam.insert(QStringLiteral("XDG_DATA_HOME"), kok.filePath(QStringLiteral("ev/.local/share")));
    ortam.insert(QStringLiteral("XDG_CONFIG_HOME"), kok.filePath(QStringLiteral("ev/.config")));
    ortam.insert(QStringLiteral("XDG_RUNTIME_DIR"), kok.filePath(QStringLiteral("calisma")));
    ortam.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), adres_);
    // An inherited value would point at the control folder of a keyring daemon already running in
    // the user's session.
    ortam.remove(QStringLiteral("GNOME_KEYRING_CONTROL"));

    bus_.setProcessEnvironment(ortam);
    bus_.setStandardOutputFile(QProcess::nullDevice());
    bus_.setStandardErrorFile(QProcess::nullDevice());  // its notes on fd limits and the like
    // Without forking, the daemon stays the direct child that QProcess watches, so state() and
    // durdur() act on the real process.
    bus_.start(busProgrami, {QStringLiteral("--config-file=") + ayar.fileName(), QStringLiteral("--nofork"),
                             QStringLiteral("--nopidfile")});
    // A started process is not yet a listening one. The loop below waits up to five seconds for
    // the socket file and stops early if the daemon ends.
    if (!bus_.waitForStarted(5000)) return vazgec(QStringLiteral("dbus-daemon did not start"));
    QElapsedTimer t;
    t.start();
    while (!QFileInfo::exists(soket) && t.elapsed() < 5000 && bus_.state() == QProcess::Running) QThread::msleep(20);
    if (!QFileInfo::exists(soket)) return vazgec(QStringLiteral("dbus-daemon did not listen"));

    anahtarlik_.setProcessEnvironment(ortam);
    // Error output joins the normal output, so the failure message below can quote whatever the
    // daemon printed.
    anahtarlik_.setProcessChannelMode(QProcess::MergedChannels);
    anahtarlik_.start(anahtarlikProgrami, {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                                           QStringLiteral("--components=secrets")});
    if (!anahtarlik_.waitForStarted(5000)) return vazgec(QStringLiteral("gnome-keyring-daemon did not start"));
    anahtarlik_.write("deneme-anahtarligi-sifresi");
    anahtarlik_.waitForBytesWritten(3000);
    // With --unlock the daemon reads the password from its standard input up to the end, so the
    // channel has to be closed before it goes on.
    anahtarlik_.closeWriteChannel();
    if (!ismiBekle(10000))
        return vazgec(QStringLiteral("gnome-keyring-daemon did not offer org.freedesktop.secrets (%1, exit %2): ")
                          .arg(anahtarlik_.state() == QProcess::Running ? QStringLiteral("running") : QStringLiteral("ended"))
                          .arg(anahtarlik_.exitCode()) +
                      QString::fromLocal8Bit(anahtarlik_.readAll()).trimmed());

    // Changed only once the service name is on the bus. Child processes started later inherit this
    // address.
    qputenv("DBUS_SESSION_BUS_ADDRESS", adres_.toUtf8());
    qunsetenv("SIPARIS_SIFRE_DEPOSU");
    gizlidepo::kullan(true);
    // The program's own path must reach it (QtKeychain needs libsecret for it).
    const QString deneme = QStringLiteral("oturum-denemesi");
    // Writes, reads back and deletes a trial entry. A running service is not enough, since the
    // store may lack the library it needs to reach it.
    const bool yazdi = gizlidepo::yaz(deneme, QStringLiteral("d"));
    const bool okudu = gizlidepo::oku(deneme) == QStringLiteral("d");
    gizlidepo::sil(deneme);
    if (!yazdi || !okudu)
        return vazgec(QStringLiteral("the private Secret Service runs but the store cannot use it "
                                     "(libsecret-1-0 missing, or a build without QtKeychain)"));
    return true;
}

// Asks the bus every 50 ms whether the secrets name has an owner. It gives up when the time is
// over or the keyring process has ended. A single question may take three seconds, so the wait can
// run past ms by about that much.
bool OzelOturum::ismiBekle(int ms) {
    const QString gonderici = QStandardPaths::findExecutable(QStringLiteral("dbus-send"));
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms && anahtarlik_.state() == QProcess::Running) {
        QProcess soru;
        // The address is passed explicitly because this process's own environment does not point
        // at the private bus yet.
        soru.start(gonderici, {QStringLiteral("--bus=") + adres_, QStringLiteral("--print-reply"),
                               QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                               QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                               QStringLiteral("string:org.freedesktop.secrets")});
        if (soru.waitForFinished(3000) && soru.readAllStandardOutput().contains("boolean true")) return true;
        QThread::msleep(50);
    }
    return false;
}

// The path lies inside the temporary folder, where baslat() creates no socket of that name, so a
// connection attempt finds nothing.
QString OzelOturum::olmayanAdres() const {
    return QStringLiteral("unix:path=") + QDir(kok_.path()).filePath(QStringLiteral("kimse-dinlemiyor"));
}

// The processes are stopped here, before the members are destroyed, so kok_ removes its folder
// when neither of them uses it any longer.
OzelOturum::~OzelOturum() {
    durdur(anahtarlik_);
    durdur(bus_);
}

#endif  // _WIN32
