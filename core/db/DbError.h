#pragma once
#include <QString>
#include <stdexcept>

namespace db {

// Every database failure is raised as DbError; its message is what the user
// (and HataKontrol) sees, so it carries the engine's own text.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }
    virtual const char* className() const { return "DbError"; }

private:
    QString message_;
};

// A lost or unusable connection. Its message always contains one of the
// connection-error texts, so the application-wide handler reconnects silently.
class ConnectionError : public DbError {
public:
    using DbError::DbError;
    const char* className() const override { return "ConnectionError"; }
};

}  // namespace db
