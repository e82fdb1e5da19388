#pragma once
// Who a call runs for: the session's hotel, user, shift and business date. Every query of the
// business side is limited to this hotel.
#include <QDate>
#include <QString>

namespace catering {

struct CallScope {
    QString groupId;
    QString hotelId;
    QString userId;
    QString userCode;
    QString shift;
    QString workStationId;
    QDate bizDate;
};

} // namespace catering
