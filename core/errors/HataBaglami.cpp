/*
 * Keeps one supplier function for the whole program and calls it at each request; until one is
 * installed, a context with only the log path set answers.
 */
#include "core/errors/HataBaglami.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
std::function<HataBaglami()>& saglayici() {
    static std::function<HataBaglami()> s;
    return s;
}
}  // namespace

void hataBaglamiKur(std::function<HataBaglami()> s) { saglayici() = std::move(s); }

HataBaglami gecerliHataBaglami() {
    if (saglayici()) return saglayici()();
    HataBaglami b;
    b.logDosyasi = varsayilanLogDosyasi();
    return b;
}

QString varsayilanLogDosyasi(const QString& klasor) {
    const QFileInfo program(QCoreApplication::applicationFilePath());
    // completeBaseName() drops only the last suffix: "siparis.v2.exe" logs to "siparis.v2.log".
    QString ad = program.completeBaseName();
    if (ad.isEmpty()) ad = QStringLiteral("siparis");
    const QString dizin = klasor.isEmpty() ? program.absolutePath() : klasor;
    return QDir(dizin).filePath(ad + QStringLiteral(".log"));
}
