#pragma once
// The names of every destination and operation of the catering API.
#include <QHash>
#include <QString>
#include <QStringList>

namespace catering {

class OperationCatalog {
public:
    static const QHash<QString, QStringList>& all();
    static bool knows(const QString& destination, const QString& operation);
    static bool knowsDestination(const QString& destination);
};

} // namespace catering
