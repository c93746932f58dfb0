/*
 * Edits one user's column switches and price column settings, all held in a single database row.
 * The table in satirlar() drives everything: the constructor makes a check box per entry,
 * FormShow() loads the row on the first show, and btnKaydetClick() writes every entry back. What
 * gets written comes from degerler_ and not from the boxes, because a box cannot express the
 * locked value 2. Both hashes are keyed by the lower-case column name.
 */
#include "catalogue/kolon/TfrmKolonAyar.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/config/TProperties.h"
#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "core/login/Oturum.h"

// The order here is the order on screen. The alan texts go straight into the UPDATE statement, so
// each must be a real column of both tb_plasiyer and tb_carisabit. The names st_isk1 to st_isk7
// must stay, since FormShow() finds those boxes by name and uses the pointer untested; their
// captions are empty until then.
const QList<TfrmKolonAyar::Satir>& TfrmKolonAyar::satirlar() {
    static const QList<Satir> s = {
        {"st_resim", "Resim", "kl_resim"},
        {"st_stok_kodu", "Stok Kodu", "kl_stok_kodu"},
        {"st_stok_adi", "Ürün Adı", "kl_stok_adi"},
        {"st_Marka", "Marka", "kl_marka"},
        {"st_Arac", "Araç", "kl_arac"},
        {"st_ureticikodu", "Üretici Kodu", "kl_ureticikodu"},
        {"st_muadil", "Muadil", "kl_muadil"},
        {"st_stokNot", "Stok Not", "kl_stoknot"},
        {"st_tamamlayici", "Tamamlayıcı ", "kl_tamamlayici"},
        {"st_birim", "Birim", "kl_birim"},
        {"st_minSipAdet", "Min Sip. Adet", "kl_min_siparisadet"},
        {"st_koliadet", "Koli Adet", "KL_KOLIADEDI"},
        {"st_stok_durumu", "Stok Durumu", "kl_stok_durumu"},
        {"st_bakiye", "Bakiye", "kl_bakiye"},
        {"st_kampanya", "Kampanya", "kl_kampanya"},
        {"st_liste_fiat", "Liste Fiyatı", "kl_liste_fiyati"},
        {"st_kampanya_fiyati", "Kampanya Fiyatı", "kl_kampanya_fiyati"},
        {"st_dovizfiat", "Döviz Fiyatı", "kl_dovizfiat"},
        {"st_doviztipi", "Döviz Tipi", "kl_doviztipi"},
        {"st_isk1", "", "kl_isk1"},
        {"st_isk2", "", "kl_isk2"},
        {"st_isk3", "", "kl_isk3"},
        {"st_isk4", "", "kl_isk4"},
        {"st_isk5", "", "kl_isk5"},
        {"st_isk6", "", "kl_isk6"},
        {"st_isk7", "", "kl_isk7"},
        {"st_net_maliyet", "Net Maliyet", "kl_net_maliyet"},
        {"st_kdv_dahil_net_maliyet", "KDV Dahil Net Maliyet", "kl_kdv_dahil_net_maliyet"},
        {"st_sizin_fiat", "Sizin Fiyatınız", "kl_sizin_fiyatiniz"},
        {"st_isk_fiat", "İsk. Fiyat", "kl_isk_fiat"},
        {"st_rafkodu", "Raf Kodu", "kl_rafkodu"},
    };
    return s;
}

TfrmKolonAyar::TfrmKolonAyar(db::Connection& c, bool plasiyer, const QString& kod, QWidget* parent)
    : QDialog(parent), c_(c), plasiyer_(plasiyer), kod_(kod) {
    setObjectName(QStringLiteral("frmKolonAyar"));
    setWindowTitle(QStringLiteral("Ayarlar"));
    auto* l = new QVBoxLayout(this);
    auto* izgara = new QGridLayout;
    int i = 0;
    for (const Satir& s : satirlar()) {
        auto* k = new QCheckBox(QString::fromUtf8(s.baslik), this);
        k->setObjectName(QLatin1String(s.ad));
        // KL_KOLIADEDI is written in capitals, so keys are lowered here and again in deger() for
        // both to meet.
        const QString alan = QString::fromLatin1(s.alan).toLower();
        kutular_.insert(alan, k);
        // Starting at 2 means that a switch neither loaded nor ticked is saved as 2.
        degerler_.insert(alan, 2);
        // Each tick stores at once: 1 ticked, 0 not.
        connect(k, &QCheckBox::toggled, this, [this, alan](bool on) { degerler_[alan] = on ? 1 : 0; });
        // Sixteen boxes per column, filled downwards: entry 15 lands in row 15 of column 0, entry
        // 16 in row 0 of column 1, entry 30 in row 14 of column 1.
        izgara->addWidget(k, i % 16, i / 16);
        ++i;
    }
    l->addLayout(izgara);
    auto* grp = new QGroupBox(QStringLiteral("Sizin Fiyatınız"), this);
    grp->setObjectName(QStringLiteral("grpSizinFiyatiniz"));
    auto* f = new QFormLayout(grp);
    edtBaslik = new QLineEdit(grp);
    edtBaslik->setObjectName(QStringLiteral("edtBaslik"));
    numCarpan = new QDoubleSpinBox(grp);
    numCarpan->setObjectName(QStringLiteral("numCarpan"));
    numIskCarpan = new QDoubleSpinBox(grp);
    numIskCarpan->setObjectName(QStringLiteral("numIskCarpan"));
    for (QDoubleSpinBox* n : {numCarpan, numIskCarpan}) {
        n->setDecimals(2);
        // The default range of a QDoubleSpinBox ends at 99.99 and would clamp larger or negative
        // stored factors on load.
        n->setRange(-1e9, 1e9);
        n->setGroupSeparatorShown(true);
        // With this locale and the group separator, 1234.5 reads 1.234,50.
        n->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    }
    f->addRow(QStringLiteral("Başlık Adı"), edtBaslik);
    f->addRow(QStringLiteral("Çarpan"), numCarpan);
    f->addRow(QStringLiteral("İsk. Çarpan"), numIskCarpan);
    l->addWidget(grp);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    auto* kaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    kaydet->setObjectName(QStringLiteral("btnKaydet"));
    auto* iptal = new QPushButton(QStringLiteral("İptal"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    alt->addWidget(kaydet);
    alt->addWidget(iptal);
    l->addLayout(alt);
    connect(kaydet, &QPushButton::clicked, this, [this] { btnKaydetClick(); });
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
}

// Gives null for a name that is not in satirlar().
QCheckBox* TfrmKolonAyar::kutu(const QString& satirAdi) const { return findChild<QCheckBox*>(satirAdi); }

void TfrmKolonAyar::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A dialog can receive several show events; loading only on the first keeps unsaved ticks from
    // being overwritten.
    if (!gosterildi_) FormShow();
}

void TfrmKolonAyar::FormShow() {
    // Set before the query, so that the early return for a missing row also counts as shown.
    gosterildi_ = true;
    const TProperties& p = Properties();
    const QString isk[7] = {p.IskKolon1, p.IskKolon2, p.IskKolon3, p.IskKolon4,
                            p.IskKolon5, p.IskKolon6, p.IskKolon7};
    // The discount captions come from the program settings: i = 0 puts IskKolon1 on st_isk1. This
    // runs before the row is read, so the captions appear even when the user has no row.
    for (int i = 0; i < 7; ++i) kutu(QStringLiteral("st_isk%1").arg(i + 1))->setText(isk[i]);

    db::Query q(c_, plasiyer_ ? QStringLiteral("select * from tb_plasiyer where plasiyer_giris_kodu=:kodu")
                              : QStringLiteral("select * from tb_carisabit where cari_kod=:kodu"));
    q.setParam(QStringLiteral("kodu"), kod_);
    q.open();
    // Without a row every switch stays offered, holding 2.
    if (q.isEmpty()) return;
    q.first();
    edtBaslik->setText(q.field(QStringLiteral("kl_baslik")).asString());
    numCarpan->setValue(q.field(QStringLiteral("kl_carpan")).asFloat());
    numIskCarpan->setValue(q.field(QStringLiteral("kl_iskcarpan")).asFloat());
    for (const Satir& s : satirlar()) {
        const QString alan = QString::fromLatin1(s.alan).toLower();
        QCheckBox* k = kutular_.value(alan);
        // A column absent from the table is treated as locked.
        const int v = q.hasField(QLatin1String(s.alan)) ? q.field(QLatin1String(s.alan)).asInt() : 2;
        {
            // Loading must not run the toggled handler, which records the user's ticks; degerler_
            // is set directly below.
            const QSignalBlocker b(k);
            k->setChecked(v == 1);
        }
        // Only an exact 2 hides the box. A stored 5, for instance, leaves an unticked box on
        // offer.
        k->setVisible(v != 2);
        // 0 and 1 are what the box says; any other value is kept as 2 until ticked.
        degerler_[alan] = (v == 0 || v == 1) ? v : 2;
    }
}

// Builds one UPDATE over all entries, with pieces such as kl_resim=:kl_resim. Only fixed names
// enter the text; everything the user typed travels as a parameter. The table and key column must
// match those FormShow() read from.
void TfrmKolonAyar::btnKaydetClick() {
    QString sql = plasiyer_ ? QStringLiteral("UPDATE tb_plasiyer SET ") : QStringLiteral("UPDATE tb_carisabit SET ");
    QStringList atamalar = {QStringLiteral("kl_baslik=:kl_baslik"), QStringLiteral("kl_carpan=:kl_carpan"),
                            QStringLiteral("kl_iskcarpan=:kl_iskcarpan")};
    for (const Satir& s : satirlar()) atamalar << QLatin1String(s.alan) + QStringLiteral("=:") + QLatin1String(s.alan);
    sql += atamalar.join(QLatin1Char(','));
    sql += plasiyer_ ? QStringLiteral(" WHERE plasiyer_giris_kodu=:kod") : QStringLiteral(" WHERE cari_kod=:kod");
    db::Query q(c_, sql);
    q.setParam(QStringLiteral("kl_baslik"), edtBaslik->text());
    q.setParam(QStringLiteral("kl_carpan"), numCarpan->value());
    q.setParam(QStringLiteral("kl_iskcarpan"), numIskCarpan->value());
    // Hidden switches are written as well, with their 2, so a lock survives the save.
    for (const Satir& s : satirlar()) q.setParam(QLatin1String(s.alan), deger(QLatin1String(s.alan)));
    q.setParam(QStringLiteral("kod"), kod_);
    q.execute();
    // Called after the write, so a listener that reads the row again finds the new values.
    if (kaydedildi) kaydedildi();
    accept();
}
