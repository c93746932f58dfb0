#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QLockFile;
class QLocalServer;
class QWidget;

// One instance per program path and installation folder in one user's
// session: another user of the same installation on the same machine runs his
// own. The first instance holds a lock file and listens on a local socket; a
// second start finds the lock taken, asks the first one to come to the front
// and is told to end.
class TekKopya : public QObject {
    Q_OBJECT
public:
    // anahtar: what makes two starts "the same program" (its path and its
    // installation folder); it is hashed into the lock and socket names.
    explicit TekKopya(const QString& anahtar, QObject* parent = nullptr);
    ~TekKopya() override;

    // TekKopyaKontrol: true when another instance already runs (and has been
    // asked to come to the front). False: this is the first instance.
    // Raises std::runtime_error when no lock file can be made.
    bool TekKopyaKontrol();

    // The window brought to the front when a later start asks for it.
    void pencereKur(QWidget* pencere) { pencere_ = pencere; }

    QString soketAdi() const { return ad_; }
    // The user and his login session (the user id and the session the
    // desktop names), which every name is keyed by.
    static QString oturumAnahtari();

signals:
    void oneGetirIstendi();

private:
    void oneGetir();

    QString ad_;
    std::unique_ptr<QLockFile> kilit_;
    QLocalServer* sunucu_ = nullptr;
    QPointer<QWidget> pencere_;
};
