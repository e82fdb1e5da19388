/*
 * Applies cart edits to the table and to the shared list together, with a way back for both. The
 * constructor notes the lines and opens the transaction, the steps then run in call order, and
 * commit or the destructor settles the outcome. The first failed step clears `_ok`, which turns
 * the later steps into no-ops; memory is put right only by undo.
 */
#include "CartChange.h"

#include "localdb/BaseDaoImpl.h"
#include "localdb/EntityManager.h"
#include "localdb/LocalPlu.h"
#include "localdb/LocalPosOrderCrud.h"

#include <QLoggingCategory>
#include <algorithm>

namespace orvalen::view::diancai {

Q_LOGGING_CATEGORY(lcCart, "orvalen.cart", QtWarningMsg)

using localdb::LocalPlu;
using Crud = localdb::LocalPosOrderCrud;

namespace {

// Writes into the existing object rather than replacing it, so everyone who holds the line's
// pointer sees the restored fields.
void copyFields(const entity::PosOrder& from, entity::PosOrder& to)
{
    for (const QString& name : from.propertyNames())
        to.setProperty(name, from.getProperty(name));
}

// Nothing more can be done about a rollback that fails: the connection drops the transaction.
void rollbackQuietly()
{
    try {
        localdb::BaseDaoImpl().rollback();
    } catch (const std::exception& e) {
        qCWarning(lcCart) << "cart: rollback failed:" << e.what();
    }
}

} // namespace

// The snapshot holds pointers, not copies, so it restores which lines there were and their order;
// field values come back through `_edited`. If no transaction can be opened, every step is skipped
// and commit returns false.
CartChange::CartChange() : _before(LocalPlu::list()->toVector())
{
    try {
        localdb::BaseDaoImpl().begin();
        _open = true;
    } catch (const std::exception& e) {
        qCWarning(lcCart) << "cart: no transaction for a change:" << e.what();
        _ok = false;
    }
}

CartChange::~CartChange()
{
    if (!_done)
        undo();
}

// Ends the transaction only. Fields already edited in memory stay changed until commit or the
// destructor calls undo.
void CartChange::fail()
{
    // A refused statement has rolled the transaction back already; a rewrite that found no
    // row has not.
    _ok = false;
    if (_open && localdb::EntityManager::getInstance().sqlConnection().inTransaction())
        rollbackQuietly();
    _open = false;
}

void CartChange::append(LinePtr line)
{
    insertAt(std::move(line), LocalPlu::list()->length());
}

void CartChange::insertAt(LinePtr line, int index)
{
    if (!_ok || !line)
        return;
    auto list = LocalPlu::list();
    index = std::clamp(index, 0, list->length());
    // The table gives its lines back in the order they were written, and a restart must
    // restore the cart as it was shown (an add-on line directly below its dish line): the
    // lines that will follow the new one are written again after it.
    const std::vector<LinePtr> after(list->items().begin() + index, list->items().end());
    // Inserting X at 1 into A, B, C deletes the rows of B and C, then writes X, B, C, which leaves
    // A, X, B, C. The list in memory is touched only after all these writes have held.
    for (const auto& later : after)
        if (!Crud::doCrudSql(*later, Crud::DELETE))
            return fail();
    if (!Crud::doCrudSql(*line, Crud::INSERT))
        return fail();
    for (const auto& later : after)
        if (!Crud::doCrudSql(*later, Crud::INSERT))
            return fail();
    list->addItemAt(line, index);
    _listChanged = true;
}

void CartChange::update(LinePtr line, const std::function<void(entity::PosOrder&)>& edit)
{
    if (!_ok || !line)
        return;
    // Only the first update of a line takes a copy; a later one would save values this change had
    // already altered.
    const bool seen = std::any_of(_edited.begin(), _edited.end(), [&](const auto& e) { return e.first == line; });
    if (!seen)
        _edited.emplace_back(line, line->copy());
    edit(*line);
    if (!Crud::doCrudSql(*line, Crud::UPDATE))
        return fail();
    LocalPlu::list()->itemUpdated(line);
}

void CartChange::remove(LinePtr line)
{
    if (!_ok || !line)
        return;
    auto list = LocalPlu::list();
    // Looked up before the delete, so a line outside the cart costs no statement and does not fail
    // the change.
    const int index = list->indexOf(line);
    if (index < 0)
        return;
    if (!Crud::doCrudSql(*line, Crud::DELETE))
        return fail();
    list->removeItemAt(index);
    _listChanged = true;
}

void CartChange::removeAll()
{
    if (!_ok)
        return;
    try {
        localdb::EntityManager::getInstance().loadClass(entity::PosOrder::descriptor());
        localdb::BaseDaoImpl().bulkUpdate(QStringLiteral("DELETE FROM PosOrder"));
    } catch (const std::exception& e) {
        qCWarning(lcCart) << "cart: not cleared:" << e.what();
        return fail();
    }
    LocalPlu::list()->removeAll();
    _listChanged = true;
}

bool CartChange::commit()
{
    // A repeated commit does nothing more and gives the first result again.
    if (_done)
        return _ok;
    if (_ok && _open) {
        try {
            localdb::BaseDaoImpl().commit();
            _open = false;
        } catch (const std::exception& e) {
            qCWarning(lcCart) << "cart: change not committed:" << e.what();
            _ok = false;
        }
    }
    // When the commit itself threw, `_open` is still true, so undo also rolls the transaction
    // back.
    if (!_ok)
        undo();
    // Keeps the destructor from undoing a change that was kept.
    _done = true;
    return _ok;
}

void CartChange::undo()
{
    if (_open) {
        rollbackQuietly();
        _open = false;
    }
    // Fields go back before the list is reset or notified, so whoever reacts to that reads the old
    // values.
    for (auto it = _edited.rbegin(); it != _edited.rend(); ++it)
        copyFields(*it->second, *it->first);
    // An unchanged line-up needs no reset; announcing the edited lines is enough.
    if (_listChanged)
        LocalPlu::list()->reset(_before);
    else
        for (const auto& e : _edited)
            LocalPlu::list()->itemUpdated(e.first);
    _edited.clear();
    _listChanged = false;
    _done = true;
}

} // namespace orvalen::view::diancai
