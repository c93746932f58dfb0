#pragma once
#include <QString>

class QDialog;
class QWidget;

// Every modal question of the program goes through one replaceable service.
// The real one shows the program's dialogs; tests install a scripted one so
// that no test ever blocks on a modal window.
class DialogService {
public:
    virtual ~DialogService() = default;

    // kind: 0 positive, 1 caution, 2 warning; any other kind shows no picture.
    virtual void mesajGoster(const QString& text, int kind) = 0;
    virtual bool onaySor(const QString& text) = 0;
    // A save-file choice; an empty result means the user cancelled.
    virtual QString kaydetDosyasi(QWidget* parent, const QString& caption,
                                  const QString& defaultName, const QString& filter) = 0;
    // Runs a modal dialog and returns its result code (QDialog::Accepted, ...).
    virtual int calistir(QDialog* dialog) = 0;
    // A system message box (the settings-file read error, for one).
    virtual void sistemMesaji(const QString& title, const QString& text) = 0;
};

// The service in force; never null (the real dialogs unless replaced).
DialogService& dialoglar();
// Installs a service and returns the previous one; nullptr restores the real one.
DialogService* dialogServisiKur(DialogService* service);

// The program's own dialogs (TfrmUyari, TfrmSorgu, the system's save dialog),
// which dim the screen behind every modal window while dimming is on.
DialogService& gercekDialoglar();
// Installs the real dialogs explicitly; returns the previous service.
DialogService* gercekDialoglariKur();

// Turns a filter of the form "Excel  (*.xls)|*.xls|Hepsi|*.*" into Qt's
// "Excel  (*.xls);;Hepsi (*.*)". A Qt filter passes unchanged.
QString qtDosyaFiltresi(const QString& filter);

void MesajGoster(const QString& text, int kind);
bool OnaySor(const QString& text);
