/*
 * Keeps the marked remark codes and the note between opening the dialog and confirming it. Call
 * load or setCodes before open, because open only marks codes found in the offered list.
 */
#include "RemarkChoice.h"

#include "CartEditor.h"

#include "localdb/LocalPlu.h"
#include "localdb/PosIpUtil.h"

#include <algorithm>

namespace orvalen::view::diancai {

void RemarkChoice::load()
{
    const auto list = localdb::PosIpUtil::getCodeBaseByParentCode(QStringLiteral("pos_remark"));
    // A missing list becomes an empty one, so nothing is offered.
    _codes = list ? list->toVector() : std::vector<Code>{};
}

void RemarkChoice::open()
{
    _marked.clear();
    // Stored "3,7,3" with only 3 and 7 on offer marks 3, then 7; a stored code no longer offered
    // is dropped.
    for (const QString& stored : localdb::LocalPlu::codes.split(QLatin1Char(','), Qt::SkipEmptyParts))
        for (const auto& c : _codes)
            if (c && c->code() == stored && !isMarked(c))
                _marked.push_back(c);
    note = localdb::LocalPlu::remark;
}

bool RemarkChoice::isMarked(const Code& code) const
{
    return code && std::any_of(_marked.begin(), _marked.end(), [&](const Code& c) { return c->code() == code->code(); });
}

void RemarkChoice::toggle(const Code& code)
{
    if (!code)
        return;
    // Matched by code, not by pointer, so another object with the same code also unmarks it.
    const auto it = std::find_if(_marked.begin(), _marked.end(), [&](const Code& c) { return c->code() == code->code(); });
    if (it != _marked.end())
        _marked.erase(it);
    else
        _marked.push_back(code);
}

QString RemarkChoice::codesText() const
{
    // Each code is followed by a comma, the last too ("3,7,"); open skips the empty part this
    // leaves.
    QString out;
    for (const auto& c : _marked)
        out += c->code().value_or(QString()) + QLatin1Char(',');
    return out;
}

QString RemarkChoice::descsText() const
{
    QString out;
    for (const auto& c : _marked)
        out += c->descript().value_or(QString()) + QLatin1Char(',');
    return out;
}

bool RemarkChoice::confirm() const
{
    return CartEditor::setOrderRemark(codesText(), descsText(), note);
}

} // namespace orvalen::view::diancai
