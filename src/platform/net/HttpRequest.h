#pragma once
// One HTTP request for HttpLoader. GET sends `variables` as the query string (after any query
// already in the address); POST sends them as the form body, or `body` as it stands when there
// are no variables.
#include "UrlVariables.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace platform::net {

struct HttpRequest {
    enum class Method { Get, Post };

    QString url;
    Method method = Method::Get;
    QList<std::pair<QString, QString>> headers;
    std::optional<UrlVariables> variables;
    QByteArray body;
    // Sent with a body; a form body defaults to "application/x-www-form-urlencoded".
    QString contentType;

    HttpRequest() = default;
    explicit HttpRequest(QString address, Method m = Method::Get) : url(std::move(address)), method(m) {}
};

} // namespace platform::net
