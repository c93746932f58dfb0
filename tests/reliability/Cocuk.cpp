/*
 * Runs named write paths in separate copies of the running program and lets the parent follow and
 * end them. cocukBaslat puts --cocuk, the name and the arguments on a command line; in the new
 * process cocukCalistir looks the name up in the registry and returns the path's result as the
 * exit code. Parent and child share no memory: progress travels through the file that onayla
 * appends to and oku rereads, the outcome through the exit code. Each started pid must be handed
 * to bekle or oldur once, which also releases what the system keeps for it.
 */
#include "Cocuk.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QThread>

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#ifndef _WIN32
extern char** environ;
#endif

namespace guven {

std::uint64_t tohum() {
    static const std::uint64_t deger = [] {
        bool ok = false;
        // An unset or non-numeric variable leaves ok false, so the clock is used. The static runs
        // this once, and later callers get the same seed.
        const std::uint64_t verilen = qEnvironmentVariable("SIPARIS_TOHUM").toULongLong(&ok);
        const std::uint64_t t = ok ? verilen : std::uint64_t(QDateTime::currentMSecsSinceEpoch());
        std::printf("reliability seed: %llu (replay with SIPARIS_TOHUM=%llu)\n",
                    static_cast<unsigned long long>(t), static_cast<unsigned long long>(t));
        std::fflush(stdout);
        return t;
    }();
    return deger;
}

std::map<std::string, CocukIsi>& cocukIsleri() {
    // A local static, because the registrations of other files run at static init in no fixed
    // order and the map must exist for whichever comes first.
    static std::map<std::string, CocukIsi> isler;
    return isler;
}

int cocukCalistir(int argc, char** argv) {
#ifndef _WIN32
    // A child never outlives the test that started it (on Windows the
    // parent's job object does this).
    prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
    QCoreApplication app(argc, argv);
    const QStringList all = app.arguments();
    // Program, --cocuk and name make three; the path's own arguments start at index 3.
    if (all.size() < 3) return 90;
    const auto it = cocukIsleri().find(all.at(2).toStdString());
    if (it == cocukIsleri().end()) {
        std::fprintf(stderr, "unknown child path %s\n", qPrintable(all.at(2)));
        return 91;
    }
    try {
        return it->second(all.mid(3));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "child %s: %s\n", qPrintable(all.at(2)), e.what());
        return 92;
    }
}

#ifdef _WIN32
namespace {
// The exit code a killed child gets; Windows has no signals.
constexpr DWORD kOldurulduKodu = 0xDEAD;

// An open handle keeps Windows from reusing the pid, so an entry lives from cocukBaslat until
// bitir.
std::map<pid_t, HANDLE>& kollar() {
    static std::map<pid_t, HANDLE> k;
    return k;
}

// Children belong to a job that ends them when the test program ends.
HANDLE is() {
    // The handle is not closed here: the system closes it when this process ends, however that
    // happens, and that ends the children.
    static HANDLE j = [] {
        HANDLE h = CreateJobObjectW(nullptr, nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION bilgi{};
        bilgi.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        SetInformationJobObject(h, JobObjectExtendedLimitInformation, &bilgi, sizeof bilgi);
        return h;
    }();
    return j;
}

// One argument as CommandLineToArgvW reads it back.
QString tirnakla(const QString& a) {
    if (!a.isEmpty() && !a.contains(QLatin1Char(' ')) && !a.contains(QLatin1Char('"'))) return a;
    QString out = QStringLiteral("\"");
    int ters = 0;
    for (QChar c : a) {
        // Backslashes are held back until the next character shows whether they stand before a
        // quote, where one has to become three; before other characters they stay as they are.
        if (c == QLatin1Char('\\')) { ++ters; continue; }
        if (c == QLatin1Char('"')) ters = ters * 2 + 1;
        out += QString(ters, QLatin1Char('\\')) + c;
        ters = 0;
    }
    // Trailing backslashes are doubled, or the last one would escape the closing quote.
    return out + QString(ters * 2, QLatin1Char('\\')) + QLatin1Char('"');
}

int bitir(pid_t pid, DWORD kod) {
    const auto it = kollar().find(pid);
    if (it == kollar().end()) return -1;
    CloseHandle(it->second);
    kollar().erase(it);
    return int(kod);
}
}  // namespace

pid_t cocukBaslat(const QString& ad, const QStringList& args) {
    QString satir = tirnakla(QDir::toNativeSeparators(QCoreApplication::applicationFilePath()));
    for (const QString& a : QStringList{QStringLiteral("--cocuk"), ad} + args) satir += QLatin1Char(' ') + tirnakla(a);
    std::wstring komut = satir.toStdWString();
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, komut.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi)) return -1;
    AssignProcessToJobObject(is(), pi.hProcess);
    CloseHandle(pi.hThread);
    kollar()[pid_t(pi.dwProcessId)] = pi.hProcess;
    return pid_t(pi.dwProcessId);
}

bool oldur(pid_t pid) {
    const auto it = kollar().find(pid);
    if (it == kollar().end()) return false;
    TerminateProcess(it->second, kOldurulduKodu);
    // TerminateProcess returns before the process is gone; without the wait the exit code could
    // still read as running. A child that had ended by itself keeps its own code, which makes the
    // result false.
    WaitForSingleObject(it->second, INFINITE);
    DWORD kod = 0;
    GetExitCodeProcess(it->second, &kod);
    return bitir(pid, kod) == int(kOldurulduKodu);
}

void kendiniOldur() {
    TerminateProcess(GetCurrentProcess(), kOldurulduKodu);
    std::abort();
}

int bekle(pid_t pid, int timeoutMs) {
    const auto it = kollar().find(pid);
    if (it == kollar().end()) return -1;
    if (WaitForSingleObject(it->second, DWORD(timeoutMs)) != WAIT_OBJECT_0) {
        oldur(pid);
        return -1;
    }
    DWORD kod = 0;
    GetExitCodeProcess(it->second, &kod);
    bitir(pid, kod);
    return kod == kOldurulduKodu ? -1 : int(kod);
}

Onaylar::Onaylar(const QString& path) {
    fd_ = ::_wopen(reinterpret_cast<const wchar_t*>(path.utf16()), _O_WRONLY | _O_APPEND | _O_CREAT | _O_BINARY,
                   _S_IREAD | _S_IWRITE);
}

Onaylar::~Onaylar() {
    if (fd_ >= 0) ::_close(fd_);
}

void Onaylar::onayla(qint64 deger) {
    const QByteArray line = QByteArray::number(deger) + '\n';
    if (::_write(fd_, line.constData(), unsigned(line.size())) != line.size()) std::_Exit(93);
}
#else
pid_t cocukBaslat(const QString& ad, const QStringList& args) {
    std::vector<QByteArray> parts;
    parts.push_back(QCoreApplication::applicationFilePath().toLocal8Bit());
    parts.push_back("--cocuk");
    parts.push_back(ad.toLocal8Bit());
    for (const QString& a : args) parts.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    // argv points into the buffers of parts, so parts must be complete and outlive the spawn call.
    for (QByteArray& p : parts) argv.push_back(p.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

bool oldur(pid_t pid) {
    ::kill(pid, SIGKILL);
    int status = 0;
    // Reaps the child, which would otherwise stay a zombie, and tells a kill from an exit that
    // came first.
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

void kendiniOldur() {
    ::raise(SIGKILL);
    // SIGKILL cannot be caught, so this line just keeps the promise not to return.
    std::abort();
}

int bekle(pid_t pid, int timeoutMs) {
    const qint64 son = simdiMs() + timeoutMs;
    int status = 0;
    while (true) {
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (simdiMs() > son) {
            oldur(pid);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

Onaylar::Onaylar(const QString& path) {
    fd_ = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT, 0600);
}

Onaylar::~Onaylar() {
    if (fd_ >= 0) ::close(fd_);
}

void Onaylar::onayla(qint64 deger) {
    // The whole line goes out in one write with no buffer in the process, so a kill right after it
    // loses nothing; a failed or short write ends the child with 93.
    const QByteArray line = QByteArray::number(deger) + '\n';
    if (::write(fd_, line.constData(), size_t(line.size())) != line.size()) std::_Exit(93);
}

#endif

QList<qint64> Onaylar::oku(const QString& path) {
    QList<qint64> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (!line.isEmpty()) out.append(line.toLongLong());
    return out;
}

bool Onaylar::bekle(const QString& path, int n, int timeoutMs) {
    const qint64 son = simdiMs() + timeoutMs;
    // Reads before looking at the clock, so lines already there count even with a timeout of 0.
    while (oku(path).size() < n) {
        if (simdiMs() > son) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

qint64 simdiMs() { return QDateTime::currentMSecsSinceEpoch(); }

void beklemeyeKadar(qint64 epochMs) {
    const qint64 kalan = epochMs - simdiMs();
    if (kalan > 0) std::this_thread::sleep_for(std::chrono::milliseconds(kalan));
}

}  // namespace guven
