#include "Transaction.h"

#include "platform/core/Uncaught.h"

namespace platform::sql {

Transaction::Transaction(Connection connection) : _connection(std::move(connection))
{
    _connection.begin();
    _active = true;
}

Transaction::~Transaction()
{
    if (!_active)
        return;
    // A destructor must not throw; a failed rollback is reported, the connection keeps its
    // own state for the caller's next statement.
    platform::core::guarded([this] { _connection.rollback(); });
}

void Transaction::commit()
{
    _connection.commit();
    _active = false;
}

void Transaction::rollback()
{
    _active = false;
    _connection.rollback();
}

} // namespace platform::sql
