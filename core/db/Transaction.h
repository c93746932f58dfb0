#pragma once
#include "core/db/Connection.h"

namespace db {

// Begins a transaction (a savepoint when one is already running) and rolls it
// back on scope exit unless commit() was called.
class Transaction {
public:
    explicit Transaction(Connection& c) : c_(c) { c_.beginTransaction(); }
    ~Transaction() {
        if (!done_) {
            try {
                c_.rollback();
            } catch (...) {
            }
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit() {
        c_.commit();
        done_ = true;
    }
    void rollback() {
        done_ = true;
        c_.rollback();
    }

private:
    Connection& c_;
    bool done_ = false;
};

}  // namespace db
