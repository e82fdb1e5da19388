#pragma once
// Whether a user holds a POS right: a direct grant ("*" grants every right), or a role in
// force that grants it. The same tables the client caches answer here.
#include <QString>
#include <QStringList>

namespace catering {

class CodeTables;

class Rights {
public:
    explicit Rights(CodeTables& codes) : _codes(codes) {}

    bool holds(const QString& groupId, const QString& hotelId, const QString& userCode, const QString& authCode);
    // Every code the user holds, for the session's right-code list ("*" when granted all).
    QStringList codesOf(const QString& groupId, const QString& hotelId, const QString& userCode);
    // The description of a defined right, empty when it is not defined.
    QString describe(const QString& groupId, const QString& hotelId, const QString& authCode);

private:
    CodeTables& _codes;
};

} // namespace catering
