#include "core/ui/DialogService.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace {

// Stands in until the program's own message windows install themselves.
class BasicDialogs : public DialogService {
public:
    void mesajGoster(const QString& text, int kind) override {
        QMessageBox box(kind == 2 ? QMessageBox::Warning
                        : kind == 1 ? QMessageBox::Information
                                    : QMessageBox::NoIcon,
                        QString(), text, QMessageBox::Ok);
        box.exec();
    }
    bool onaySor(const QString& text) override {
        return QMessageBox::question(nullptr, QStringLiteral("Onay"), text) == QMessageBox::Yes;
    }
    QString kaydetDosyasi(QWidget* parent, const QString& caption, const QString& defaultName,
                          const QString& filter) override {
        return QFileDialog::getSaveFileName(parent, caption, defaultName, filter);
    }
    int calistir(QDialog* dialog) override { return dialog->exec(); }
    void sistemMesaji(const QString& title, const QString& text) override {
        QMessageBox::critical(nullptr, title, text);
    }
};

BasicDialogs& basic() {
    static BasicDialogs b;
    return b;
}

DialogService* current = nullptr;

}  // namespace

DialogService& dialoglar() { return current ? *current : basic(); }

DialogService* dialogServisiKur(DialogService* service) {
    DialogService* previous = current;
    current = service;
    return previous;
}

void MesajGoster(const QString& text, int kind) { dialoglar().mesajGoster(text, kind); }

bool OnaySor(const QString& text) { return dialoglar().onaySor(text); }
