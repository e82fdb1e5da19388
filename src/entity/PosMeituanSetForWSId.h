#pragma once
// A function setting of a workstation, looked up by workstation id.
#include "ClassWideText.h"
#include "OperationInfo.h"

#define ORVALEN_POSMEITUANSETFORWSID_FIELDS(F) \
    F(MaybeText, code, Code)                   \
    F(MaybeText, functionCode, FunctionCode)   \
    F(MaybeText, functionValue, FunctionValue)

namespace orvalen::entity {

class PosMeituanSetForWSId : public OperationInfo {
    ORVALEN_RECORD(PosMeituanSetForWSId, OperationInfo, ORVALEN_POSMEITUANSETFORWSID_FIELDS)

    // Class-wide, bindable on the class's own channel; starts as "WSIDPCCODE".
    static const QString& WSIDPCCODE();
    static void setWSIDPCCODE(QString value);
    static platform::events::EventDispatcher& staticEventDispatcher();

private:
    static ClassWideText& wsidPccode_();
};

} // namespace orvalen::entity
