/*
 * Carries the result of the cooking-method dialog to its listeners as plain public fields, which
 * the sender fills before dispatching.
 */
#pragma once
// The cooking-method dialog's answer for one cart line.
#include "entity/PosConddtl.h"
#include "entity/PosOrder.h"

#include "platform/events/Event.h"

#include <memory>
#include <vector>

namespace orvalen::view::other {

class DetailOpraEventSeven : public platform::events::Event {
public:
    static inline const QString DETAIL_OPRA_EVENT_SEVEN = QStringLiteral("detailOpraEventSeven");

    DetailOpraEventSeven() : Event(DETAIL_OPRA_EVENT_SEVEN) {}
    // Copies the whole event with its type. The copy has its own strings and its own vector, but
    // the shared pointers in cookList and posOrder still point to the same objects, so a change to
    // the order through one event shows in the other.
    std::unique_ptr<platform::events::Event> clone() const override { return std::make_unique<DetailOpraEventSeven>(*this); }

    QString codes = QStringLiteral("");
    QString cook = QStringLiteral("");
    QString remark = QStringLiteral("");
    bool addFlag = true;
    std::vector<std::shared_ptr<entity::PosConddtl>> cookList;
    std::shared_ptr<entity::PosOrder> posOrder = entity::PosOrder::create();
};

} // namespace orvalen::view::other
