#include "core/login/CariKisit.h"

#include <QRegularExpression>

bool KisitSatiriGecerli(const QString& satir) {
    static const QRegularExpression bas(QStringLiteral("^\\s*and[\\s(]"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (!bas.match(satir).hasMatch()) return false;
    for (const char* yasak : {";", "--", "/*", "*/"})
        if (satir.contains(QLatin1String(yasak))) return false;
    return true;
}

QString GecersizKisitSatiri(const QStringList& satirlar) {
    for (const auto& s : satirlar)
        if (!KisitSatiriGecerli(s)) return s.isEmpty() ? QStringLiteral("(boş)") : s;
    return {};
}

QString KisitHataMesaji() {
    return QStringLiteral("Plasiyer cari kısıt tanımınız geçersiz. Satıcınızı arayın");
}
