#pragma once
// The quantity and temporary-dish editors' answer: the texts as typed (the cart applies them).
#include "platform/events/Event.h"

#include <QString>

namespace orvalen::view::other {

class DetailOpraEventFiveOr : public platform::events::Event {
public:
    static inline const QString DETAIL_OPRA_EVENT_FIVE_OR = QStringLiteral("detailOpraEventFiveOr");

    DetailOpraEventFiveOr() : Event(DETAIL_OPRA_EVENT_FIVE_OR) {}
    std::unique_ptr<platform::events::Event> clone() const override { return std::make_unique<DetailOpraEventFiveOr>(*this); }

    QString descript = QStringLiteral("");
    QString num = QStringLiteral("");
    QString price = QStringLiteral("");
    QString unit = QStringLiteral("");
};

} // namespace orvalen::view::other
