#pragma once
// getDataBySql receives query text, and this server never runs query text from a client. It
// parses the few query forms the client sends, takes their values out, and the caller answers
// them with its own parameterised statements. Anything else is refused.
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace catering {

class QueryRecogniser {
public:
    // SELECT sta FROM pos_master WHERE hotel_group_id = .. AND hotel_id = .. AND accnt = '..'
    struct BillState {
        QString groupId;
        QString hotelId;
        QString accnt;
    };
    // SELECT code, descript FROM pos_statical_coding WHERE hotel_group_id = .. AND hotel_id = ..
    //   AND is_halt <> 'T' AND (pccodes LIKE '%..%' OR pccodes = '' OR pccodes IS NULL)
    struct StatisticsCodes {
        QString groupId;
        QString hotelId;
        std::optional<QString> pccode;  // none: the query names no outlet
    };
    using Query = std::variant<BillState, StatisticsCodes>;

    // The recognised query, or none with `why` saying what did not fit.
    static std::optional<Query> recognise(const QString& sql, QString* why = nullptr);
};

} // namespace catering
