#pragma once
// The working cart shared by the ordering screens, and the whole-order remark: the codes and
// descriptions of the chosen remarks (each followed by ",") and the free text. Joined by "|"
// they make the remark text that every held line carries in `info`.
#include "entity/PosOrder.h"

#include "platform/collections/ObservableList.h"

#include <QStringList>
#include <memory>

namespace orvalen::localdb {

class LocalPlu {
public:
    LocalPlu() = delete;
    using Lines = platform::collections::ObservableList<std::shared_ptr<entity::PosOrder>>;

    static std::shared_ptr<Lines> list();
    static inline QString codes = QStringLiteral("");
    static inline QString descs = QStringLiteral("");
    static inline QString remark = QStringLiteral("");

    // The remark text: codes "|" descs "|" remark.
    static QString remarkText() { return codes + QLatin1Char('|') + descs + QLatin1Char('|') + remark; }
    // A remark text back into its pieces: split at the first two "|" only, since codes and
    // descriptions never hold one but the free text may ("加急|少盐" stays whole). One, two or
    // three pieces, as many as the text has separators plus one.
    static QStringList splitRemarkText(const QString& text);
};

} // namespace orvalen::localdb
