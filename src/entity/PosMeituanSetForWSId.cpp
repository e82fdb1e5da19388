#include "PosMeituanSetForWSId.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosMeituanSetForWSId, "entity", "", ORVALEN_POSMEITUANSETFORWSID_FIELDS, .observable = true)

ClassWideText& PosMeituanSetForWSId::wsidPccode_()
{
    static ClassWideText text(QStringLiteral("WSIDPCCODE"), QStringLiteral("WSIDPCCODE"));
    return text;
}

const QString& PosMeituanSetForWSId::WSIDPCCODE() { return wsidPccode_().value(); }
void PosMeituanSetForWSId::setWSIDPCCODE(QString value) { wsidPccode_().setValue(std::move(value)); }
platform::events::EventDispatcher& PosMeituanSetForWSId::staticEventDispatcher() { return wsidPccode_().channel(); }

} // namespace orvalen::entity
