#pragma once
// The cart as memory holds it, each line written by `describe`, after checking that the local
// cart table holds the same lines in the same order (memory and table must never part).
#include "entity/PosOrder.h"
#include "localdb/LocalPlu.h"
#include "localdb/LocalPosOrderCrud.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace apptest {

// "code x quantity", the form most cart checks read.
inline QString codeTimesNumber(const orvalen::entity::PosOrder& l)
{
    return l.pluCode().value_or("") + "x" + l.number().value_or("");
}

inline QStringList cartCheckedAgainstTable(const std::function<QString(const orvalen::entity::PosOrder&)>& describe = codeTimesNumber)
{
    QStringList memory, table;
    for (const auto& l : orvalen::localdb::LocalPlu::list()->items())
        memory << describe(*l);
    if (auto lines = orvalen::localdb::LocalPosOrderCrud::getPosOrders())
        for (const auto& l : *lines)
            table << describe(*l);
    EXPECT_EQ(memory, table) << "memory and table parted";
    return memory;
}

} // namespace apptest
