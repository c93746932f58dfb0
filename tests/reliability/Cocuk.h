#pragma once
// Child processes of the reliability tests: the test binary runs itself with
// "--cocuk NAME ARGS..." and the named write path runs in that process until it
// ends or is killed. Each path acknowledges every committed step by appending
// one line to an acknowledgement file (a plain write, so what was written
// survives a SIGKILL of the writer).
#include <QString>
#include <QStringList>
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace guven {

// The seed of this run: SIPARIS_TOHUM when set, otherwise from the clock;
// printed once so that a failing run can be replayed.
std::uint64_t tohum();

using CocukIsi = std::function<int(const QStringList& args)>;
// Registry of the child paths, filled by the test files at static init.
std::map<std::string, CocukIsi>& cocukIsleri();
struct CocukKaydi {
    CocukKaydi(const char* ad, CocukIsi is) { cocukIsleri()[ad] = std::move(is); }
};

// Runs a child path; the process's exit code.
int cocukCalistir(int argc, char** argv);

// Starts the test binary as the child NAME with args.
pid_t cocukBaslat(const QString& ad, const QStringList& args);
// SIGKILL and reap; true when the child died of the signal (not on its own).
bool oldur(pid_t pid);
// The child's own sudden death, as if killed by the parent.
[[noreturn]] void kendiniOldur();
// Waits for the child to end on its own; its exit code, or -1 on a signal or
// when it did not end within timeoutMs (it is then killed).
int bekle(pid_t pid, int timeoutMs);

// The acknowledgement file: the child appends, the parent reads.
class Onaylar {
public:
    explicit Onaylar(const QString& path);  // the child's side (opens for append)
    ~Onaylar();
    void onayla(qint64 deger);
    static QList<qint64> oku(const QString& path);
    // Waits until the file holds at least n lines; false after timeoutMs.
    static bool bekle(const QString& path, int n, int timeoutMs);

private:
    int fd_ = -1;
};

// Milliseconds since the epoch; workers of a concurrency test sleep until an
// agreed moment so that they really start together.
qint64 simdiMs();
void beklemeyeKadar(qint64 epochMs);

}  // namespace guven
