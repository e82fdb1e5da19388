#pragma once
// A function setting of a workstation.
#include "ClassWideText.h"
#include "OperationInfo.h"

#define ORVALEN_POSMEITUANSETWORKSTATION_FIELDS(F) \
    F(MaybeText, code, Code)                       \
    F(MaybeText, functionCode, FunctionCode)       \
    F(MaybeText, functionValue, FunctionValue)

namespace orvalen::entity {

class PosMeituanSetWorkstation : public OperationInfo {
    ORVALEN_RECORD(PosMeituanSetWorkstation, OperationInfo, ORVALEN_POSMEITUANSETWORKSTATION_FIELDS)

    // Class-wide, bindable on the class's own channel; starts as "WSIDPCCODE".
    static const QString& WSIDPCCODE();
    static void setWSIDPCCODE(QString value);
    static platform::events::EventDispatcher& staticEventDispatcher();

private:
    static ClassWideText& wsidPccode_();
};

} // namespace orvalen::entity
