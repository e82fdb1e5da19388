#pragma once
// Bills, their lines and the table map: what the ordering road changes. Every operation runs
// inside the caller's transaction and throws ServiceFault for a business refusal, so a refused
// call leaves nothing half done. Money is exact decimal throughout.
//
// Sections: 1. opening bills  2. lines  3. reading  4. the floor and the day's limits
#include "CallScope.h"
#include "Records.h"

#include "platform/core/Decimal.h"

#include <QString>
#include <optional>
#include <vector>

namespace catering {

class ServerDatabase;
class Organisation;
class CodeTables;

class BillBook {
public:
    BillBook(ServerDatabase& db, Organisation& org, CodeTables& codes) : _db(db), _org(org), _codes(codes) {}

    // ---- 1. opening bills -------------------------------------------------------------------
    // A new bill in state "I" on a free table; answers its account number.
    QString open(const CallScope& scope, const Value& bill, const QString& pcid);
    // The bill of a reservation, on the reservation's table; the reservation is taken up.
    QString openReservation(const CallScope& scope, const QString& reservationAccnt, const Value& bill, const QString& pcid);
    QString addReservation(const CallScope& scope, const QString& pccode, const QString& tableNo, const QString& name,
                           const QString& gsts);

    // ---- 2. lines -----------------------------------------------------------------------------
    // Cart lines become held lines of the bill, with ids and line numbers of their own. A cart
    // line this workstation already held on the bill (by its own id, see clientKey) is skipped,
    // so a hold repeated after a lost answer adds nothing twice.
    void cacheLines(const CallScope& scope, const QString& accnt, const std::vector<Value>& lines);
    // Every held line becomes a line on the bill; sales limits count the sent quantities.
    void sendHeldLines(const CallScope& scope, const QString& accnt, const QString& remark);
    // type "0": return `number` of a line on the bill with the reason `info`;
    // type "1": delete a held line (with its add-on lines).
    void cancelLine(const CallScope& scope, const QString& accnt, const QString& type, const QString& id,
                    const QString& info, const QString& number);
    // Whether the sent line `lineId` of the bill (for a negative copy: the line it copies) is a
    // wine, whose return needs its own right. Absent when the bill has no such line.
    std::optional<bool> isWineLine(const CallScope& scope, const QString& accnt, const QString& lineId);
    // Books a copy of a line with a negative quantity (the return form of the second back-end).
    void bookNegativeCopy(const CallScope& scope, const QString& accnt, const Value& copy);
    // Recomputes the amounts, discounts and service charges of the bill's lines and its totals.
    void recompute(const QString& accnt);

    // ---- 3. reading ---------------------------------------------------------------------------
    // The bill with its lines (PosMasterDto), or null when there is no such bill in the scope or
    // its state differs from a non-empty `sta`.
    Value billWithLines(const CallScope& scope, const QString& accnt, const QString& sta);
    Value billRecord(const CallScope& scope, const QString& accnt);  // PosMaster or null
    std::vector<Value> listBills(const CallScope& scope, const Value& example);
    std::optional<QString> billState(const CallScope& scope, const QString& accnt);
    // Writes the fields a client may change on a bill (statistics code, guest count, notes).
    void updateBill(const CallScope& scope, const Value& bill);

    // ---- 4. the floor and the day's limits ------------------------------------------------------
    std::vector<Value> tableMap(const CallScope& scope, const QString& pccode);
    std::vector<Value> salesLimits(const CallScope& scope, const QDate& day);

    // Line amount rules, shared with the tests' expectations.
    static bool isGiftLine(const QString& flag1) { return flag1.size() > 6 && flag1.at(4) == QLatin1Char('1'); }
    static bool isAddOnLine(const QString& anumber) { return !anumber.isEmpty() && anumber != QLatin1String("0"); }

private:
    struct Master {
        QString accnt;
        QString pccode;
        QString tableno;
        QString sta;
        Properties record;
    };
    struct Line {
        qint64 id = 0;
        QString kind;
        qint64 seq = 0;
        QString pluCode;
        platform::core::Decimal number;
        platform::core::Decimal price;
        QString flag;
        QString flag1;
        QString tnumber;
        QString anumber;
        std::optional<qint64> originId;
        Properties record;
    };

    std::optional<Master> master(const CallScope& scope, const QString& accnt);
    Master openMaster(const CallScope& scope, const QString& accnt);  // exists and is in state "I"
    std::vector<Line> lines(const QString& accnt, const QString& kind);
    std::optional<Line> line(const QString& accnt, const QString& kind, qint64 id);
    Value lineRecord(const Line& l, const QString& alias);
    QString newAccnt(const QDate& day, const QString& prefix);
    QString createBill(const CallScope& scope, Properties body, const QString& pccode, const QString& tableNo,
                       const QString& gsts, const QString& pcid, const QString& ignoreReservation);
    // Counts `qty` (less than 0 for a return) against the limit of the dish on business day `day`.
    void countSales(const CallScope& scope, const QDate& day, const QString& pluCode, const QString& name, platform::core::Decimal qty);
    std::optional<Properties> dish(const CallScope& scope, const QString& code);
    static std::optional<QString> clientKey(const CallScope& scope, const Properties& cartLine);

    ServerDatabase& _db;
    Organisation& _org;
    CodeTables& _codes;
};

} // namespace catering
