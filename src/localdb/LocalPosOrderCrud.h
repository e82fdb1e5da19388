#pragma once
// The held cart: one row per cart line in the table PosOrder of the main cache database, so a
// cart that was not sent survives a restart. Every change runs at once, in autocommit mode.
// Reads and the restore see the session's hotel; ids are numbered over the whole table, so a
// new line never takes the key of another hotel's held line.
#include "entity/PosOrder.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace orvalen::localdb {

class LocalPosOrderCrud {
public:
    LocalPosOrderCrud() = delete;
    using Lines = std::vector<std::shared_ptr<entity::PosOrder>>;

    static inline const QString INSERT = QStringLiteral("0");
    static inline const QString DELETE = QStringLiteral("1");
    static inline const QString UPDATE = QStringLiteral("2");

    // One more than the largest numeric id held (an id that is not a number counts 0); 1
    // when the table is empty.
    static qint64 getMaxId();
    // "0" inserts the line, "1" deletes its row, "2" rewrites it; any other flag changes
    // nothing. False when the table does not hold what was asked: a failing statement (traced,
    // an open transaction rolled back) or a rewrite that found no row. Deleting a row that is
    // already gone succeeds, since the table then agrees with the cart. The caller undoes its
    // in-memory change on false, so the cart shown and the cart held never part.
    static bool doCrudSql(const entity::PosOrder& posOrder, const QString& flag);
    // The session hotel's held lines in insertion order; none when it holds none.
    static std::optional<Lines> getPosOrders();
    // Every row of every hotel; a failure is swallowed.
    static void deleteAll();
    // `info` emptied on the working lines only; their rows keep the remark text.
    static void deleteInfo();
    // `info` set on every working line and each line's row rewritten.
    static void setInfo(const QString& info);
    // The pieces of a split remark text into LocalPlu (3: all three; 2: codes and descs;
    // 1: codes; any other count: nothing).
    static void setLocalPlu(const QStringList& strAry);
    // Drops the table and has the mapper forget it; the next use creates it empty.
    static void dropPosOrder();
    // `id` when no held line has it, else one more than the largest held id.
    static qint64 getId(qint64 id);

    // The menu screen's restore: the held lines replace the working list when there are any,
    // and the first line's remark text goes back into LocalPlu (a free text holding "|"
    // included).
    static void restoreLocalPlu();
};

} // namespace orvalen::localdb
