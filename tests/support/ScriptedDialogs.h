/*
 * Stands in for the application's dialog service while the object lives. Code under test calls the
 * service as usual; each call is noted in a public list and answered at once from what the test
 * put into the queues and handlers beforehand. The test then reads the lists to see what was
 * asked.
 */
#pragma once
#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/ui/DialogService.h"

// A dialog service for tests: records every message, answers questions from a
// queue (default: yes), and runs modal dialogs through handlers keyed by the
// dialog's object name instead of blocking.
class ScriptedDialogs : public DialogService {
public:
    struct Message {
        QString text;
        int kind;
    };
    // What a save-file choice was asked with.
    struct FileRequest {
        QString caption;
        QString defaultName;
        QString filter;
    };

    // dialogServisiKur() hands back the service it replaces, and the destructor reinstalls it.
    // Nested objects must therefore end in reverse order.
    ScriptedDialogs() { previous_ = dialogServisiKur(this); }
    ~ScriptedDialogs() override { dialogServisiKur(previous_); }

    void mesajGoster(const QString& text, int kind) override { messages.append({text, kind}); }
    bool onaySor(const QString& text) override {
        questions.append(text);
        // With answers holding a single false, the first question gets no and later ones get
        // defaultAnswer.
        return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
    }
    QString kaydetDosyasi(QWidget*, const QString& caption, const QString& defaultName,
                          const QString& filter) override {
        fileRequests.append({caption, defaultName, filter});
        // An empty queue gives an empty name, the same as a cancelled file dialog.
        return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    }
    int calistir(QDialog* dialog) override {
        shownDialogs.append(dialog->objectName());
        auto it = handlers.find(dialog->objectName());
        // A dialog without a handler counts as rejected, but its name has already been recorded.
        if (it == handlers.end()) return QDialog::Rejected;
        // The handler must do the user's part on the dialog itself and return the result code.
        return it.value()(dialog);
    }
    void sistemMesaji(const QString& title, const QString& text) override {
        systemMessages.append(title + QStringLiteral(": ") + text);
    }

    QStringList texts() const {
        QStringList out;
        for (const auto& m : messages) out << m.text;
        return out;
    }

    QList<Message> messages;
    QStringList questions;
    QList<bool> answers;
    bool defaultAnswer = true;
    QStringList fileNames;
    QList<FileRequest> fileRequests;
    QStringList shownDialogs;
    QStringList systemMessages;
    QMap<QString, std::function<int(QDialog*)>> handlers;

private:
    DialogService* previous_ = nullptr;
};
