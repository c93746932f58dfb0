#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

// The shared lookup dialog, as every subsystem sees it. The dialog itself
// lives with the catalogue; the program installs it here at start-up so that
// screens of any subsystem can open it without depending on the catalogue.

enum TRehberListType {
    rbCari,
    rbStok,
    rbPlsAcikSepet,
    rbTumAcikSepet,
    rbMusteriAcikSepet,
    rbBekleyenSip,
    rbMusteriSiparis,
    rbMuadil,
    rbTamamlayici,
    rbMusteri,
    rbMarka,
};

namespace ui {

// Opens the lookup of the given type and answers the chosen key, or "" when
// the user cancelled. sListKisit: restriction lines, each beginning with
// "and"; may be null.
using RehberAcici = std::function<QString(TRehberListType, bool bZorunlu, const QStringList* sListKisit)>;

void rehberAciciKur(RehberAcici opener);
bool rehberAciciVar();
// Raises std::logic_error when no lookup was installed.
QString RehberAc(TRehberListType type, bool bZorunlu, const QStringList* sListKisit = nullptr);

// A restriction line that does not keep to a plain condition.
class RehberKisitHatasi : public std::runtime_error {
public:
    explicit RehberKisitHatasi(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// Restriction lines are SQL text appended to a lookup's statement. A line is
// accepted when it is one condition beginning with "and": closed quotes and
// brackets, balanced parentheses, no statement separator, comment,
// parameter marker or statement keyword, and SELECT only inside parentheses.
// Answers "" for a good line, otherwise the reason.
QString kisitHatasi(const QString& line);
// The line as it joins the statement: " and (<condition>)", so that an OR in
// it cannot widen the rest of the statement. Raises RehberKisitHatasi.
QString kisitSatiri(const QString& line);

// Builders for callers: "and <column> = '<value>'" with the value quoted
// (quotes doubled) and the column checked to be a plain name.
QString sqlMetni(const QString& value);  // 'it''s'
QString kisitEsittir(const QString& column, const QString& value);

}  // namespace ui
