/*
 * Keeps statement text and bound values side by side, so that the nth question mark meets the nth
 * value. appendInSql and appendOrSql add both halves together, while appendSql and insertValue add
 * one each and leave the pairing to the caller. Limit and offset are joined on only when getSQL is
 * read.
 */
#include "SQLHelper.h"

#include <QStringList>

namespace orvalen::localdb {

SQLHelper::SQLHelper(const QString& start) : _sql(start.isNull() ? QStringLiteral("") : start) {}

SQLHelper& SQLHelper::appendSql(const QString& text)
{
    if (!text.isEmpty())
        _sql += text;
    return *this;
}

SQLHelper& SQLHelper::insertValue(platform::core::Value value)
{
    _values.push_back(std::move(value));
    return *this;
}

SQLHelper& SQLHelper::appendInSql(const QString& text, const Values& values)
{
    // An empty list adds no condition at all, so the query is left wider, not made to match
    // nothing.
    if (values.empty())
        return *this;
    QStringList marks;
    for (size_t i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    _sql += text + QStringLiteral(" IN(") + marks.join(QLatin1Char(',')) + QStringLiteral(") ");
    _values.insert(_values.end(), values.begin(), values.end());
    return *this;
}

SQLHelper& SQLHelper::appendOrSql(const QString& text, const Values& values)
{
    if (values.empty())
        return *this;
    // The false 1=2 lets every piece start with or: " or a=?" with two values gives " and ( 1=2 or
    // a=? or a=?) ".
    _sql += QStringLiteral(" and ( 1=2");
    for (size_t i = 0; i < values.size(); ++i)
        _sql += text;
    _sql += QStringLiteral(") ");
    _values.insert(_values.end(), values.begin(), values.end());
    return *this;
}

SQLHelper& SQLHelper::clear()
{
    _sql = QStringLiteral("");
    _values.clear();
    _firstResult = _maxResults = -1;
    _nesting = false;
    return *this;
}

void SQLHelper::setSql(const QString& text)
{
    // Limit, offset and nesting survive here; clear resets them too.
    _sql = text;
    _values.clear();
}

void SQLHelper::setFirstResult(int offset)
{
    if (offset >= -1)
        _firstResult = offset;
}

void SQLHelper::setMaxResults(int limit)
{
    // -1 means no limit, whereas 0 is kept and yields LIMIT 0.
    if (limit >= -1)
        _maxResults = limit;
}

QString SQLHelper::getSQL() const
{
    QString s = _sql;
    if (_maxResults != -1)
        s += QStringLiteral(" LIMIT ") + QString::number(_maxResults);
    if (_firstResult != -1)
        s += QStringLiteral(" OFFSET ") + QString::number(_firstResult);
    return s;
}

QString SQLHelper::getCountSQL() const
{
    // Limit and offset are left out, so a nested count covers the whole result. Without nesting
    // the text is returned unchanged.
    return _nesting ? QStringLiteral("SELECT COUNT(*) FROM ( ") + _sql + QStringLiteral(" ) tab") : _sql;
}

} // namespace orvalen::localdb
