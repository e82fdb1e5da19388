/*
 * Carries cart lines between the working list in LocalPlu and their rows in the table. doCrudSql
 * writes a single line and turns engine errors into false; setInfo runs it once per working line.
 * On the way back, restoreLocalPlu reads the rows with getPosOrders, refills the list and hands
 * the first line's split remark text to setLocalPlu. getMaxId and getId both work from a fresh
 * scan of the held ids.
 */
#include "LocalPosOrderCrud.h"

#include "BaseDaoImpl.h"
#include "EntityManager.h"
#include "LocalDbLog.h"
#include "LocalPlu.h"
#include "SessionScope.h"

#include "platform/sql/Params.h"

namespace orvalen::localdb {

using entity::PosOrder;
using platform::sql::textValue;

namespace {

// An integer cell is taken as it is and anything else is parsed as text, so " 12 " gives 12 while
// "A7" gives 0.
qint64 numberOf(const platform::core::Value& v)
{
    if (v.isInt())
        return v.toInt();
    bool ok = false;
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// The numeric ids of every held line, whatever its hotel: the key covers the whole table.
std::vector<qint64> heldIds()
{
    // The SELECT below returns plain rows and skips the mapping, so the table has to be made sure
    // of first.
    EntityManager::getInstance().loadClass(PosOrder::descriptor());
    BaseDaoImpl dao;
    std::vector<qint64> ids;
    if (auto rows = dao.find(QStringLiteral("SELECT id FROM PosOrder")))
        for (const auto& row : rows->items())
            ids.push_back(numberOf(row.asObject()->get(QStringLiteral("id"))));
    return ids;
}

} // namespace

qint64 LocalPosOrderCrud::getMaxId()
{
    // Held ids 3, 7 and "x" count as 3, 7 and 0, giving 8.
    qint64 max = 0;
    for (qint64 id : heldIds())
        max = std::max(max, id);
    return max + 1;
}

bool LocalPosOrderCrud::doCrudSql(const PosOrder& posOrder, const QString& flag)
{
    BaseDaoImpl dao;
    auto& line = const_cast<PosOrder&>(posOrder);
    try {
        if (flag == INSERT)
            return dao.save(line) == 1;
        if (flag == DELETE) {
            dao.del(line);
            return true;
        }
        if (flag == UPDATE) {
            if (dao.update(line) == 1)
                return true;
            qCDebug(lcLocalDb) << "cart: line" << posOrder.id().value_or(QString()) << "has no row to rewrite";
            return false;
        }
        qCDebug(lcLocalDb) << "cart: unknown change flag" << flag << "- nothing written";
        return false;
    } catch (const std::exception& e) {
        qCDebug(lcLocalDb) << "cart: line" << posOrder.id().value_or(QString()) << "not held:" << e.what();
        // The rollback can throw as well; its own try keeps that from the caller, who still gets
        // false.
        try {
            dao.rollback();
        } catch (const std::exception&) {
        }
    }
    return false;
}

std::optional<LocalPosOrderCrud::Lines> LocalPosOrderCrud::getPosOrders()
{
    SQLHelper sh(QStringLiteral("SELECT * FROM PosOrder WHERE hotelGroupId = ? and hotelId = ? ORDER BY rowid"));
    sh.insertValue(textValue(SessionScope::hotelGroupId())).insertValue(textValue(SessionScope::hotelId()));
    BaseDaoImpl dao;
    const auto rows = dao.findShWithClass<PosOrder>(sh);
    if (!rows)
        return std::nullopt;
    return rows->toVector();
}

void LocalPosOrderCrud::deleteAll()
{
    try {
        EntityManager::getInstance().loadClass(PosOrder::descriptor());
        BaseDaoImpl dao;
        const int n = dao.bulkUpdate(QStringLiteral("DELETE FROM PosOrder"));
        qCDebug(lcLocalDb) << "cart: deleted" << n << "held lines";
    } catch (const std::exception&) {
        try {
            BaseDaoImpl().rollback();
        } catch (const std::exception&) {
        }
    }
}

void LocalPosOrderCrud::deleteInfo()
{
    for (const auto& line : LocalPlu::list()->items())
        line->setInfo(QStringLiteral(""));
}

void LocalPosOrderCrud::setInfo(const QString& info)
{
    for (const auto& line : LocalPlu::list()->items()) {
        // Set before the write, because the rewrite takes its values from the line itself.
        line->setInfo(info);
        doCrudSql(*line, UPDATE);
    }
}

void LocalPosOrderCrud::setLocalPlu(const QStringList& strAry)
{
    // The cases fall through from the last piece to the first: two pieces set descs, then codes,
    // and leave remark as it was.
    switch (strAry.size()) {
    case 3:
        LocalPlu::remark = strAry[2];
        [[fallthrough]];
    case 2:
        LocalPlu::descs = strAry[1];
        [[fallthrough]];
    case 1:
        LocalPlu::codes = strAry[0];
        break;
    default:
        break;
    }
}

void LocalPosOrderCrud::dropPosOrder()
{
    BaseDaoImpl dao;
    dao.dropTable(QStringLiteral("DROP TABLE IF EXISTS PosOrder"), PosOrder::descriptor());
}

qint64 LocalPosOrderCrud::getId(qint64 id)
{
    const auto ids = heldIds();
    // With 2 and 5 held, asking for 3 returns 3 and asking for 5 returns 6.
    if (std::find(ids.begin(), ids.end(), id) == ids.end())
        return id;
    return *std::max_element(ids.begin(), ids.end()) + 1;
}

void LocalPosOrderCrud::restoreLocalPlu()
{
    const auto held = getPosOrders();
    // Leaving before removeAll keeps the working list as it is when nothing is held for this
    // hotel.
    if (!held || held->empty())
        return;
    auto list = LocalPlu::list();
    list->removeAll();
    for (const auto& line : *held)
        list->addItem(line);
    const auto& info = held->front()->info();
    if (info && !info->isEmpty())
        setLocalPlu(LocalPlu::splitRemarkText(*info));
}

} // namespace orvalen::localdb
