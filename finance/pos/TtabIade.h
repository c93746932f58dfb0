#pragma once
#include <QWidget>

class QLabel;

// The returns page TabIade: each time it is shown a return request is
// registered and the returns site opened with its number in the system
// browser; when the browser does not start, the request is withdrawn.
class TtabIade : public QWidget {
    Q_OBJECT
public:
    explicit TtabIade(QWidget* parent = nullptr);
    void TabIadeShow();

    QLabel* lblIade = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};
