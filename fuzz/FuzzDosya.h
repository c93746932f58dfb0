#pragma once
// A private folder of the fuzzing process for targets that read files.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

inline QString fuzzKlasoru() {
    static QTemporaryDir klasor;
    return klasor.path();
}

inline QString fuzzDosyasiYaz(const QString& ad, const QByteArray& icerik) {
    const QString yol = QDir(fuzzKlasoru()).filePath(ad);
    QFile f(yol);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(icerik);
    return yol;
}
