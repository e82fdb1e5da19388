#pragma once
// A transaction guard: begins on construction and rolls back on destruction unless
// committed, so an error thrown between the two never leaves half the changes behind.
#include "Connection.h"

namespace platform::sql {

class Transaction {
public:
    explicit Transaction(Connection connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();
    bool isActive() const { return _active; }

private:
    Connection _connection;
    bool _active = false;
};

} // namespace platform::sql
