#pragma once
// One change of the cart, kept in step between the shared in-memory cart (`list` of
// LocalPlu) and the local cart table. Every step is written to the table inside one database
// transaction as it is applied in memory; `commit` keeps all of it, or, when any write did
// not hold, rolls the table back and puts the in-memory cart (its lines, their order and
// their fields) back as it was. So the cart shown and the cart held never part, and a
// restart restores exactly what was shown.
//
//     CartChange change;
//     change.remove(addOn);
//     change.insertAt(newLine, index);
//     change.update(dishLine, [&](PosOrder& l) { l.setCook(cook); });
//     if (!change.commit()) ... tell the user; nothing changed
//
// A change that is not committed is undone when it goes out of scope.
#include "entity/PosOrder.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace orvalen::view::diancai {

class CartChange {
public:
    using LinePtr = std::shared_ptr<entity::PosOrder>;
    // What the user is told when the cart table refused a change.
    static inline const QString NOT_SAVED = QStringLiteral("点菜信息保存失败,本次修改未生效,请重试");

    CartChange();
    ~CartChange();
    CartChange(const CartChange&) = delete;
    CartChange& operator=(const CartChange&) = delete;

    // At the end of the cart, or at `index` (clamped into the cart).
    void append(LinePtr line);
    void insertAt(LinePtr line, int index);
    // `edit` changes the line's fields; the line is then rewritten.
    void update(LinePtr line, const std::function<void(entity::PosOrder&)>& edit);
    // The line leaves the cart and its row the table; a line not in the cart is ignored.
    void remove(LinePtr line);
    // Every row of the table, every line of the cart.
    void removeAll();

    // True when every step held. After a failure the later steps are skipped.
    bool ok() const { return _ok; }
    bool commit();

private:
    void undo();
    void fail();

    bool _open = false;  // a database transaction is open
    bool _ok = true;
    bool _done = false;
    std::vector<LinePtr> _before;                                   // the cart's lines before
    std::vector<std::pair<LinePtr, LinePtr>> _edited;               // line, copy of its fields before
    bool _listChanged = false;
};

} // namespace orvalen::view::diancai
