/*
 * Runs a lookup dialog in which one TextEditCreate call adds a search line, a grid column and a
 * column of the select list, so the three stay in step. The caller sets the table, the return
 * field and the sort order and adds the fields before the first search. Listele joins the typed
 * texts and the restrictions into one query and loads the grid; btnEvetClick then copies the key
 * of the chosen row into ReturnValue. listed_ ties the two together, as it is true only after a
 * search that ran to its end. A page size from urunAramasi caps the rows and brings in the text
 * index.
 */
#include "catalogue/rehber/TBaseRehberForm.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/db/Connection.h"
#include "core/db/TurkishText.h"
#include "core/errors/HataYakala.h"
#include "core/ui/AnaForm.h"
#include "core/ui/Excel.h"
#include "core/ui/Grid.h"
#include "core/ui/Rehber.h"
#include "core/ui/DialogService.h"
#include "core/util/Metin.h"

TBaseRehberForm::TBaseRehberForm(db::Connection& dbSirket, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      qryRehber(dbSirket) {
    setObjectName(QStringLiteral("BaseRehberForm"));
    if (QWidget* main = ui::anaForm()) setPalette(main->palette());
    resize(682, 440);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    pnlLeft = new QFrame(Panel1);
    pnlLeft->setObjectName(QStringLiteral("pnlLeft"));
    pnlLeft->setFixedWidth(178);
    pnlLeft->setAutoFillBackground(true);
    QPalette lp = pnlLeft->palette();
    lp.setColor(QPalette::Window, QColor(247, 245, 241));
    pnlLeft->setPalette(lp);
    Panel3 = new QWidget(pnlLeft);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    // The button panel takes the top 38 pixels of the strip. TextEditCreate puts its first label
    // at 40, so a taller panel would overlap it.
    Panel3->setGeometry(0, 0, 178, 38);
    btnBul = new QPushButton(QStringLiteral("Bul"), Panel3);
    btnBul->setObjectName(QStringLiteral("btnBul"));
    btnBul->setGeometry(2, 4, 173, 30);
    // Enter in a search line runs the search through this default button; eventFilter withdraws it
    // while the grid has the focus.
    btnBul->setDefault(true);
    connect(btnBul, &QPushButton::clicked, this, &TBaseRehberForm::btnBulClick);

    grdRehber = new ui::Grid(QStringLiteral("grdRehberTableView"), Panel1);
    grdRehber->setObjectName(QStringLiteral("grdRehber"));
    grdRehber->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    grdRehber->view()->installEventFilter(this);
    connect(grdRehber, &ui::Grid::ciftTiklandi, this, [this](int, int) { btnEvetClick(); });

    ppExcel = new QMenu(this);
    ppExcel->setObjectName(QStringLiteral("ppExcel"));
    mmRehper = ppExcel->addAction(QStringLiteral("Excel'e Aktar"));
    mmRehper->setObjectName(QStringLiteral("mmRehper"));
    connect(mmRehper, &QAction::triggered, this, &TBaseRehberForm::mmRehperClick);
    connect(grdRehber->view(), &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // Qt gives the menu position of a scroll area in viewport coordinates, so it is mapped
        // from the viewport; mapping from the view would be off by the height of the header.
        ppExcel->popup(grdRehber->view()->viewport()->mapToGlobal(p));
    });

    auto* body = new QHBoxLayout(Panel1);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(pnlLeft);
    body->addWidget(grdRehber, 1);

    pnlAlt = new QFrame(this);
    pnlAlt->setObjectName(QStringLiteral("pnlAlt"));
    pnlAlt->setFixedHeight(42);
    pnlAlt->setAutoFillBackground(true);
    QPalette ap = pnlAlt->palette();
    ap.setColor(QPalette::Window, Qt::white);
    pnlAlt->setPalette(ap);
    Panel2 = new QWidget(pnlAlt);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    // Enter on a focused "Tamam" or "İptal" presses that button (auto-default);
    // anywhere else outside the grid it runs the search.
    btnEvet = new QPushButton(QStringLiteral("Tamam"), Panel2);
    btnEvet->setObjectName(QStringLiteral("btnEvet"));
    btnHayir = new QPushButton(QStringLiteral("İptal"), Panel2);
    btnHayir->setObjectName(QStringLiteral("btnHayir"));
    connect(btnEvet, &QPushButton::clicked, this, &TBaseRehberForm::btnEvetClick);
    connect(btnHayir, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout(Panel2);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(btnEvet);
    buttons->addWidget(btnHayir);
    auto* bottom = new QHBoxLayout(pnlAlt);
    bottom->setContentsMargins(6, 6, 6, 6);
    lblDahaFazla = new QLabel(pnlAlt);
    lblDahaFazla->setObjectName(QStringLiteral("lblDahaFazla"));
    lblDahaFazla->setTextFormat(Qt::PlainText);
    lblDahaFazla->setStyleSheet(QStringLiteral("color: #a0522d;"));
    bottom->addWidget(lblDahaFazla);
    bottom->addStretch();
    bottom->addWidget(Panel2);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(Panel1, 1);
    root->addWidget(pnlAlt);
}

TBaseRehberForm::~TBaseRehberForm() = default;

// Places the field by fPos in steps of 44 pixels: the first label starts at 40 and its edit at 58,
// the second pair at 84 and 102. The edit is made after the label and so lies on top where the two
// overlap. Eight fields end at 58 + 44 * 7 + 25 = 391, which still fits the 398 pixels left of the
// starting height of 440 above pnlAlt; a ninth would not.
void TBaseRehberForm::TextEditCreate(const QString& AFieldName, const QString& AFieldCaption,
                                     int AFieldWidth, ui::SutunTuru tur, const QString& bicim) {
    auto* label = new QLabel(QStringLiteral("  ") + AFieldCaption, pnlLeft);
    label->setObjectName(QStringLiteral("Label") + AFieldName);
    label->setGeometry(1, 40 + 44 * fPos, 175, 22);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, QColor(128, 128, 128));
    p.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(p);

    auto* edit = new QLineEdit(pnlLeft);
    // The object name is the column name itself. SQLOlustur and Listele write it into the SQL
    // text, so it must come from the program and not from typed input.
    edit->setObjectName(AFieldName);
    edit->setGeometry(2, 58 + 44 * fPos, 173, 25);
    fields_.append(edit);

    ui::GridSutun s = ui::GridSutun::metin(QStringLiteral("grdRehberTableView") + AFieldName, AFieldCaption,
                                           AFieldName, AFieldWidth);
    s.tur = tur;
    s.bicim = bicim;
    grdRehber->sutunEkle(s);
    ++fPos;
}

// A blank line adds no condition (a representative without a restriction).
void TBaseRehberForm::kisitEkle(const QString& line) {
    if (line.trimmed().isEmpty()) return;
    fKisit += ui::kisitSatiri(line);
}

QLineEdit* TBaseRehberForm::aramaAlani(const QString& field) const {
    // The comparison is case-sensitive: a field made as "Tarih" is not found as "TARIH".
    for (QLineEdit* e : fields_)
        if (e->objectName() == field) return e;
    return nullptr;
}

// TableName has to bring its own where clause, such as "VW_MARKA where 1=1", because Listele
// appends its conditions with "and". With the single field MARKA and no page size the result is
// "select MARKA from VW_MARKA where 1=1".
QString TBaseRehberForm::SQLOlustur() const {
    QStringList names;
    for (const QLineEdit* e : fields_) names << e->objectName();
    // One row beyond the page tells that there are more.
    const QString ust = sayfa_ > 0 ? qryRehber.connection().dialect().top(sayfa_ + 1) : QString();
    return QStringLiteral("select ") + ust + names.join(u',') + QStringLiteral(" from ") + TableName;
}

void TBaseRehberForm::urunAramasi(int sayfa) { sayfa_ = sayfa; }

// Four candidates for each row of the page, so 500 gives 2000. The window is wider than the page
// because the other conditions can still drop candidates.
int TBaseRehberForm::adayPenceresi() const { return sayfa_ * 4; }

// A word the index finds more often than the window holds: the list may miss
// rows beyond it, so the user is asked to narrow the search.
bool TBaseRehberForm::pencereDoldu() {
    // The limit stands in an inner select because on the count itself it would only cap the single
    // result row. For a page of 500 the inner select stops at 2001 rows: a count of 2001 means the
    // window overflowed, while exactly 2000 hits still fit.
    for (const QString& sorgu : fts_) {
        db::Query q(qryRehber.connection(),
                    QStringLiteral("SELECT count(*) AS N FROM (SELECT rowid FROM TB_STOKARAMA WHERE TB_STOKARAMA MATCH :F%1)")
                        .arg(qryRehber.connection().dialect().limit(adayPenceresi() + 1)));
        q.setParam(QStringLiteral("F"), sorgu);
        q.open();
        if (q.field(QStringLiteral("N")).asInteger() > adayPenceresi()) return true;
    }
    return false;
}

void TBaseRehberForm::Listele() {
    // An over-long text is refused before anything changes.
    for (const auto* f : fields_)
        if (AramaMetni(f->text()).size() > kEnUzunAramaKriteri) {
            // The rows of the previous search stay listed and can still be chosen after this
            // refusal.
            MesajGoster(AramaKriteriUzunMesaji(), 1);
            return;
        }
    // A closed query shows no rows: a search that fails leaves nothing to choose.
    listed_ = false;
    // The order matters: listed_ is already false and the grid is emptied before the new query
    // opens, so if open() throws, btnEvetClick finds nothing to return. The old text and
    // parameters must go too, since the lines below append to them.
    qryRehber.close();
    grdRehber->setVeri(db::DataSet());
    qryRehber.clearSql();
    qryRehber.clearParams();
    fts_.clear();
    qryRehber.addLine(SQLOlustur());
    const QString fn = qryRehber.connection().dialect().function(QStringLiteral("af_EngChange"));
    for (int i = 0; i < fields_.size(); ++i) {
        const QString text = AramaMetni(fields_.at(i)->text());
        // An empty field adds no condition, so a search with all fields empty lists the source
        // under its restrictions alone.
        if (text.isEmpty()) continue;
        // The typed text only ever travels as a parameter value.
        const QString param = QStringLiteral("ARA%1").arg(i);
        qryRehber.addLine(QStringLiteral("and %1(%2,'') like %1(:%3,'')")
                              .arg(fn, fields_.at(i)->objectName(), param));
        qryRehber.setParam(param, u'%' + TurkceKarakterCevir(text) + u'%');
        // The code and the name are in the search index (three letters or more
        // make a trigram): it narrows the rows before the exact LIKE above.
        const QString alan = fields_.at(i)->objectName().toLower();
        if (sayfa_ > 0 && (alan == QLatin1String("stok_kodu") || alan == QLatin1String("stok_adi")) &&
            text.trimmed().size() >= 3) {
            // The index answers in catalogue order and stops after a window of
            // candidates, so a common word costs a page, not the catalogue.
            const QString fts = QStringLiteral("FTS%1").arg(i);
            // The text becomes one quoted phrase, so words or signs with a meaning in the MATCH
            // syntax are searched literally. A quote inside is doubled: ab"c is sent as "ab""c".
            const QString sorgu = QStringLiteral("\"") +
                                  db::foldForSearch(text.trimmed()).replace(u'"', QStringLiteral("\"\"")) +
                                  QStringLiteral("\"");
            qryRehber.addLine(QStringLiteral("and STOK_ID IN (SELECT rowid FROM TB_STOKARAMA WHERE TB_STOKARAMA MATCH :%1%2)")
                                  .arg(fts, qryRehber.connection().dialect().limit(adayPenceresi())));
            qryRehber.setParam(fts, sorgu);
            // Kept for pencereDoldu, which counts the hits of the same phrases after the main
            // query.
            fts_ << sorgu;
        }
    }
    // Restrictions continue the where clause, so they have to come before ORDER BY.
    if (!fKisit.isEmpty()) qryRehber.addLine(fKisit);
    if (!SortField.isEmpty()) qryRehber.addLine(QStringLiteral(" ORDER BY ") + SortField);
    // The same number that SQLOlustur gave to top() goes to limit() at the end of the statement:
    // 501 for a page of 500.
    if (sayfa_ > 0) qryRehber.addLine(qryRehber.connection().dialect().limit(sayfa_ + 1));
    qryRehber.open();
    db::DataSet rows = qryRehber.dataSet();
    dahaFazla_ = sayfa_ > 0 && (rows.recordCount() > sayfa_ || pencereDoldu());
    if (dahaFazla_) rows.removeRow(rows.recordCount() - 1);
    lblDahaFazla->setText(dahaFazla_ ? QStringLiteral("İlk %1 kayıt listelendi; daha fazlası için aramayı daraltınız.")
                                           .arg(QLocale(QLocale::Turkish).toString(sayfa_))
                                     : QString());
    grdRehber->setVeri(rows);
    // Set only now, after the grid has its rows. The focus then moves to the grid, where Enter
    // chooses a row instead of searching again.
    listed_ = true;
    grdRehber->view()->setFocus();
}

void TBaseRehberForm::btnBulClick() {
    // Listele lets database errors through, and an exception must not leave a slot and pass
    // through Qt's event loop.
    try {
        Listele();
    } catch (const std::exception& e) {
        HataYakala(this, e);
    }
}

void TBaseRehberForm::btnEvetClick() {
    if (!listed_ || !qryRehber.isActive() || grdRehber->kayitSayisi() == 0) return;
    int row = grdRehber->aktifVeriSatiri();
    // With no active row the first one is taken, so Enter right after a search still gives an
    // answer.
    if (row < 0) row = 0;
    // The value is looked up by column name in the grid's data, so ReturnField must be one of the
    // columns added with TextEditCreate.
    ReturnValue = grdRehber->veri().value(row, ReturnField).toString();
    accept();
}

void TBaseRehberForm::mmRehperClick() { ui::SaveToExcel(*grdRehber, this); }

void TBaseRehberForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    ui::anaFormaOrtala(this);
    // The name has to match a field exactly, including case; otherwise the focus stays where Qt
    // puts it.
    if (!FocusControlName.isEmpty()) {
        for (QLineEdit* f : fields_)
            if (f->objectName() == FocusControlName) f->setFocus();
    }
}

bool TBaseRehberForm::eventFilter(QObject* watched, QEvent* e) {
    if (watched == grdRehber->view()) {
        switch (e->type()) {
        case QEvent::FocusIn:
            btnBul->setDefault(false);  // Enter in the grid chooses the row
            break;
        case QEvent::FocusOut:
            // Once the grid loses the focus, Enter means "search" again.
            btnBul->setDefault(true);
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                btnEvetClick();
                // The key is consumed here; passed on, it could reach the dialog and press a
                // button as well.
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, e);
}
