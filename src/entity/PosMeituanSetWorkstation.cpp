#include "PosMeituanSetWorkstation.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosMeituanSetWorkstation, "entity", "", ORVALEN_POSMEITUANSETWORKSTATION_FIELDS, .observable = true)

ClassWideText& PosMeituanSetWorkstation::wsidPccode_()
{
    static ClassWideText text(QStringLiteral("WSIDPCCODE"), QStringLiteral("WSIDPCCODE"));
    return text;
}

const QString& PosMeituanSetWorkstation::WSIDPCCODE() { return wsidPccode_().value(); }
void PosMeituanSetWorkstation::setWSIDPCCODE(QString value) { wsidPccode_().setValue(std::move(value)); }
platform::events::EventDispatcher& PosMeituanSetWorkstation::staticEventDispatcher() { return wsidPccode_().channel(); }

} // namespace orvalen::entity
