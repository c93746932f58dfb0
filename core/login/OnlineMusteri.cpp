/*
 * Fills a read-only table with the rows that ap_OnlineMusteri returns. The constructor builds the
 * grid with its captions but no rows, and no query runs until btnUpdateClick, reached by the
 * button or by a direct call. Each refresh replaces the kept data set, which qryOnline() hands
 * out, and then rebuilds the grid rows from it, so the two show the same result.
 */
#include "core/login/OnlineMusteri.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "core/DataListeModul.h"
#include "core/config/TProperties.h"
#include "core/login/Oturum.h"
#include "core/db/Query.h"
#include "core/login/TProgramUser.h"
#include "core/util/SayiBicimi.h"

namespace {
struct Sutun {
    const char* alan;
    const char* baslik;
};
// The order here is the column order on screen: the captions and the cells of each row are both
// made by walking this array, so a moved or added entry stays aligned in both.
const Sutun kSutunlar[] = {
    {"cari_kod", "Cari Kodu"},        {"cari_isim", "Cari Adı"},
    {"UIP", "İp Adresi"},             {"UTERM", "Terminal"},
    {"UVERSIYON", "Versiyon"},        {"SORGU_SAYISI", "Sorgu Adedi"},
    {"AKTIF_SURE", "Aktif Sure (dk)"}, {"UTIME", "Bağlantı Başlangıcı"},
    {"PERIOD", "Süre"},
};
}  // namespace

TOnlineMusteriSayfasi::TOnlineMusteriSayfasi(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tabOnline"));
    setWindowTitle(QStringLiteral("Online Müşteri"));
    btnUpdate = new QPushButton(QStringLiteral("Yenile"), this);
    btnUpdate->setObjectName(QStringLiteral("btnUpdate"));
    grdOnline = new QTableView(this);
    grdOnline->setObjectName(QStringLiteral("grdOnlineView"));
    model_ = new QStandardItemModel(this);
    QStringList basliklar;
    for (const auto& s : kSutunlar) basliklar << QString::fromUtf8(s.baslik);
    model_->setHorizontalHeaderLabels(basliklar);
    grdOnline->setModel(model_);
    grdOnline->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdOnline->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Columns as wide as their captions (and later their values).
    grdOnline->resizeColumnsToContents();
    auto* v = new QVBoxLayout(this);
    v->addWidget(btnUpdate, 0, Qt::AlignLeft);
    v->addWidget(grdOnline);
    connect(btnUpdate, &QPushButton::clicked, this, [this] { btnUpdateClick(); });
}

void TOnlineMusteriSayfasi::btnUpdateClick() {
    db::Query q(DataListeModul().dbSirket, QStringLiteral("EXEC ap_OnlineMusteri :PLASIYERKODU,:COMPANY"));
    const QString pls = ProgramUser().CariPlasiyerKodu;
    // An empty representative code is bound as a null value, not as an empty string.
    q.setParam(QStringLiteral("PLASIYERKODU"), pls.isEmpty() ? QVariant() : QVariant(pls));
    q.setParam(QStringLiteral("COMPANY"), Properties().CompanyBr());
    q.open();
    // The result is moved into the page because q ends with this function, while qryOnline() is
    // read later.
    veri_ = q.takeDataSet();
    // Only the rows are removed; clear() on the model would drop the captions too.
    model_->removeRows(0, model_->rowCount());
    for (int r = 0; r < veri_.recordCount(); ++r) {
        QList<QStandardItem*> satir;
        for (const auto& s : kSutunlar) {
            const QString alan = QLatin1String(s.alan);
            // A column the result lacks gives an empty cell, so the other columns still show.
            QVariant v = veri_.hasField(alan) ? veri_.value(r, alan) : QVariant();
            QString metin = alan == QLatin1String("PERIOD") || alan == QLatin1String("UTIME")
                                ? tarihBicimle(v, alan == QLatin1String("PERIOD") ? QStringLiteral("hh:nn:ss")
                                                                                  : QString())
                                : v.toString();
            satir << new QStandardItem(metin);
        }
        model_->appendRow(satir);
    }
    grdOnline->resizeColumnsToContents();
}
