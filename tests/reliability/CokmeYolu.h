#pragma once
// A crash case: a write path that a child runs in a loop while the parent
// kills it with SIGKILL at random moments, checking after each kill that what
// is on disk is sound and that every acknowledged step is there.
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace guven {

class CokmeYolu {
public:
    virtual ~CokmeYolu() = default;
    // The child's registered name.
    virtual QString cocuk() const = 0;
    // Builds the starting state in the folder.
    virtual void hazirla(const QString& klasor) = 0;
    // The child's arguments for one round (the acknowledgement file is appended).
    virtual QStringList argumanlar() = 0;
    // Checks the state after a kill; the acknowledgements of this round.
    // Uses gtest assertions; takes what it found as the next round's start.
    virtual void denetle(const QList<qint64>& onaylar) = 0;
    virtual int turSayisi() const { return 15; }
    // True when the child of this round kills itself at a chosen moment (after
    // its first acknowledgement): the parent waits for that instead of killing.
    virtual bool kendiniOldurur() const { return false; }
    // The longest wait after the first acknowledgement, in microseconds.
    virtual int enUzunBeklemeUs() const { return 40000; }
    // How long a new child may take to acknowledge its first write.
    virtual int ilkOnayMs() const { return 20000; }
};

using CokmeYoluUretici = std::function<std::unique_ptr<CokmeYolu>()>;
std::map<std::string, CokmeYoluUretici>& cokmeYollari();
struct CokmeYoluKaydi {
    CokmeYoluKaydi(const char* ad, CokmeYoluUretici u) { cokmeYollari()[ad] = std::move(u); }
};

}  // namespace guven
