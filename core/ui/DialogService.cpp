/*
 * Shows the program's modal windows through a service that can be replaced, for instance in tests.
 * The free functions at the end ask dialoglar() at each call, which answers the installed service
 * or, without one, the real one. The real service hides the wait window and dims the main form
 * before a window opens, and lifts the dimming when it closes.
 */
#include "core/ui/DialogService.h"

#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStringList>

#include "core/ui/AnaForm.h"
#include "core/ui/EkranKarartma.h"
#include "core/ui/MesajPencereleri.h"
#include "core/ui/Preloader.h"

namespace {

// Dims the main form for the life of a modal window when dimming is on.
class KarartmaKapsami {
public:
    // The setting is read once and kept, so the destructor undoes exactly what was done here even
    // if the setting changes while the window is open.
    KarartmaKapsami() : on_(ui::ekranKarartmaAcik()) {
        if (on_) ui::ekranKarart(nullptr, true);
    }
    ~KarartmaKapsami() {
        if (on_) ui::ekranKarart(nullptr, false);
    }
    KarartmaKapsami(const KarartmaKapsami&) = delete;
    KarartmaKapsami& operator=(const KarartmaKapsami&) = delete;

private:
    bool on_;
};

// The program's name: the main form's title once the settings gave it one,
// else the application's display name.
QString programAdi() {
    if (const QWidget* f = ui::anaForm(); f && !f->windowTitle().isEmpty()) return f->windowTitle();
    return QGuiApplication::applicationDisplayName();
}

class GercekDialoglar : public DialogService {
public:
    void mesajGoster(const QString& text, int kind) override {
        TfrmUyari dlg(ui::anaForm());
        dlg.setWindowTitle(programAdi());
        dlg.mesajAyarla(text, kind);
        // calistir() does the hiding and dimming, so neither is repeated here.
        calistir(&dlg);
    }
    bool onaySor(const QString& text) override {
        TfrmSorgu dlg(ui::anaForm());
        dlg.mesajAyarla(text);
        // Closing the window or pressing Escape rejects a QDialog and so counts as no.
        return calistir(&dlg) == QDialog::Accepted;
    }
    QString kaydetDosyasi(QWidget* parent, const QString& caption, const QString& defaultName,
                          const QString& filter) override {
        // The static file dialog does not pass through calistir(), so the same preparation is done
        // here.
        ui::preloaderGizle();
        KarartmaKapsami k;
        return QFileDialog::getSaveFileName(parent ? parent : ui::anaForm(), caption, defaultName,
                                            qtDosyaFiltresi(filter));
    }
    // The wait window stays on top of everything: it goes before any window
    // that waits for the user, or it would cover it.
    int calistir(QDialog* dialog) override {
        ui::preloaderGizle();
        KarartmaKapsami k;
        return dialog->exec();
    }
    void sistemMesaji(const QString& title, const QString& text) override {
        ui::preloaderGizle();
        KarartmaKapsami k;
        QMessageBox::critical(ui::anaForm(), title, text);
    }
};

DialogService* current = nullptr;

}  // namespace

DialogService& gercekDialoglar() {
    static GercekDialoglar g;
    return g;
}

DialogService* gercekDialoglariKur() { return dialogServisiKur(&gercekDialoglar()); }

DialogService& dialoglar() { return current ? *current : gercekDialoglar(); }

// The service is not owned: the replaced one is returned, not deleted, so a caller can put it
// back. Null brings the real service back.
DialogService* dialogServisiKur(DialogService* service) {
    DialogService* previous = current;
    current = service;
    return previous;
}

// Turns "Excel|*.xls;*.xlsx|All|*.*" into "Excel (*.xls *.xlsx);;All (*.*)". Text without a bar is
// passed on as already in Qt's form.
QString qtDosyaFiltresi(const QString& filter) {
    if (!filter.contains(u'|')) return filter;
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (int i = 0; i < parts.size(); i += 2) {
        QString name = parts.at(i);
        const QString patterns = i + 1 < parts.size() ? parts.at(i + 1) : QString();
        // A name that already has a parenthesis stays as it is, since Qt reads the patterns from
        // there; a last name without a pattern is also kept unchanged.
        if (!patterns.isEmpty() && !name.contains(u'(')) {
            QString p = patterns;
            p.replace(u';', u' ');
            name = name.trimmed() + QStringLiteral(" (") + p + u')';
        }
        out << name;
    }
    return out.join(QStringLiteral(";;"));
}

void MesajGoster(const QString& text, int kind) { dialoglar().mesajGoster(text, kind); }

bool OnaySor(const QString& text) { return dialoglar().onaySor(text); }
