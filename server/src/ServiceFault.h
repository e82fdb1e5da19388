#pragma once
// A fault answered to one call. Handlers throw it; the endpoint turns it into an ErrorMessage
// (or the login form's "faultCode=...;..." text) and rolls back what the call had changed.
#include <QString>
#include <stdexcept>

namespace catering {

class ServiceFault : public std::runtime_error {
public:
    ServiceFault(QString code, QString string, QString detail, bool business, QString bizType = QStringLiteral("0"))
        : std::runtime_error(string.toStdString()), faultCode(std::move(code)), faultString(std::move(string)),
          faultDetail(std::move(detail)), businessFault(business), bizType(std::move(bizType)) {}

    // A fault of the catering business: the texts are for the user; extended data from "OV".
    static ServiceFault business(const QString& text, const QString& detail = QString())
    {
        return ServiceFault(QStringLiteral("Server.Processing"), text, detail.isEmpty() ? text : detail, true);
    }
    // A login fault with one of the login codes ("500", "501", "498", ...).
    static ServiceFault login(const QString& code, const QString& text, const QString& detail = QString())
    {
        return ServiceFault(code, text, detail, true);
    }
    static ServiceFault sessionInvalid()
    {
        return ServiceFault(QStringLiteral("Server.Processing"), QStringLiteral("会话已失效，请重新登录"),
                            QStringLiteral("SESSION_INVALID"), false);
    }
    static ServiceFault duplicateSession()
    {
        return ServiceFault(QStringLiteral("Server.Processing.DuplicateSessionDetected"),
                            QStringLiteral("该用户已在其他地方登录"), QStringLiteral("该用户已在其他地方登录，本会话已结束"), false);
    }
    static ServiceFault bizDateChanged()
    {
        return ServiceFault(QStringLiteral("Server.Processing"), QStringLiteral("餐饮营业日期发生变化"),
                            QStringLiteral("POS_BIZ_DATE_CHANGE"), true);
    }

    QString faultCode;
    QString faultString;
    QString faultDetail;
    bool businessFault;  // extended data `from` "OV" and `bizType`
    QString bizType;
};

} // namespace catering
