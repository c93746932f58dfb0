#pragma once
#include "core/ui/GridSutun.h"
#include <QList>
#include <QString>
#include <QStringList>

#include "core/ui/Rehber.h"

namespace db {
class Connection;
}
class TBaseRehberForm;

// What one list type shows: the source, its fields in order, the order of
// the rows, the field that takes the focus and the field returned.
struct RehberAlani {
    QString ad;
    QString baslik;
    int genislik;
    // Amounts, counts and dates are shown in the program's formats.
    ui::SutunTuru tur = ui::SutunTuru::Metin;
    QString bicim;
};

struct RehberTanimi {
    QString baslik;
    QString kaynak;  // TableName
    QList<RehberAlani> alanlar;
    QString siralama;
    QString odak;
    QString donen;
    int genislik;
    int sayfa = 0;  // product look-ups list a page of rows through the search index
};

const RehberTanimi& rehberTanimi(TRehberListType type);

// The form of the lookup being shown, null otherwise.
extern TBaseRehberForm* BaseRehberForm;

// Builds, shows and frees the lookup form; answers the chosen key or "".
class TRehber {
public:
    explicit TRehber(db::Connection& dbSirket) : db_(dbSirket) {}

    // bZorunlu does not change the dialog: callers that need a choice test the
    // result. Restriction lines (each beginning with "and") are checked and
    // raise ui::RehberKisitHatasi when they are more than one condition.
    QString RehberCreate(TRehberListType xRehber, bool bZorunlu, const QStringList* sListKisit = nullptr);

private:
    db::Connection& db_;
};

// Installs the lookup for every subsystem (ui::RehberAc), on the given
// application database connection.
void rehberKur(db::Connection& dbSirket);
