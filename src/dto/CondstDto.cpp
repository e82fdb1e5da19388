/*
 * Builds the groups of cooking methods offered for a dish. Methods in use are filtered and sorted
 * once, and both the private group and the ordinary groups pick from that list. The private group
 * comes first, and a group that ends up with no methods is not added. Nothing removes a private
 * method from its ordinary group, so it can appear in both.
 */
#include "CondstDto.h"

#include <QSet>
#include <algorithm>

namespace orvalen::dto {

ORVALEN_DEFINE_RECORD(CondstDto, "dto", "com.orvalen.dto.CondstDto", ORVALEN_CONDSTDTO_FIELDS)

namespace {
using ::orvalen::entity::PosCondst;
using ::orvalen::entity::PosConddtl;

// An unset flag is not equal to "F", so such a row counts as not in use.
bool inUse(const MaybeText& isHalt) { return isHalt == QStringLiteral("F"); }

// `listOrder` is a number kept as text: numbers compare as numbers, anything else as text
// after them.
int compareListOrder(const MaybeText& a, const MaybeText& b)
{
    bool okA = false, okB = false;
    const double x = a.value_or(QString()).toDouble(&okA), y = b.value_or(QString()).toDouble(&okB);
    // "2" comes before "10" here, where a text comparison would reverse them. An unset or empty
    // order does not parse, so it lands after the numbers.
    if (okA && okB)
        return x < y ? -1 : (x > y ? 1 : 0);
    if (okA != okB)
        return okA ? -1 : 1;
    return QString::compare(a.value_or(QString()), b.value_or(QString()));
}

template <class R>
void sortByListOrderAndCode(std::vector<std::shared_ptr<R>>& rows)
{
    // Rows equal in both order and code keep their incoming sequence, because the sort is stable.
    std::stable_sort(rows.begin(), rows.end(), [](const std::shared_ptr<R>& a, const std::shared_ptr<R>& b) {
        const int c = compareListOrder(a->listOrder(), b->listOrder());
        if (c != 0)
            return c < 0;
        return a->code().value_or(QString()) < b->code().value_or(QString());
    });
}

QStringList codesOf(const MaybeText& list)
{
    QStringList out;
    // "A1, ,B2" gives A1 and B2: the split drops empty parts, and the trim below catches those
    // made of blanks.
    for (const QString& part : list.value_or(QString()).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString code = part.trimmed();
        if (!code.isEmpty())
            out << code;
    }
    return out;
}

std::shared_ptr<CondstDto> groupOf(const MaybeText& label, std::vector<std::shared_ptr<PosConddtl>> methods)
{
    auto g = CondstDto::create();
    g->setType(label);
    g->setList(std::move(methods));
    return g;
}
} // namespace

std::vector<std::shared_ptr<CondstDto>> CondstDto::offeredFor(const ::orvalen::entity::PosPluAll& dish,
                                                               const ::orvalen::entity::PosSortAll* category,
                                                               const std::vector<std::shared_ptr<PosCondst>>& groups,
                                                               const std::vector<std::shared_ptr<PosConddtl>>& methods,
                                                               bool chinese)
{
    std::vector<std::shared_ptr<PosConddtl>> usable;
    for (const auto& m : methods)
        if (m && inUse(m->isHalt()))
            usable.push_back(m);
    sortByListOrderAndCode(usable);

    std::vector<std::shared_ptr<CondstDto>> out;

    QStringList privateCodes = codesOf(dish.condgp1());
    if (category)
        privateCodes += codesOf(category->condst());
    // The first occurrence stays, so the dish's codes lead: "B,A" from the dish and "A,C" from the
    // category give B, A, C.
    privateCodes.removeDuplicates();
    std::vector<std::shared_ptr<PosConddtl>> privateMethods;
    // The codes drive the outer loop, so private methods follow the order of the codes;
    // `listOrder` only decides between methods that share a code.
    for (const QString& code : privateCodes)
        for (const auto& m : usable)
            if (m->code() == code)
                privateMethods.push_back(m);
    if (!privateMethods.empty())
        out.push_back(groupOf(PRIVATE_GROUP_LABEL, std::move(privateMethods)));

    std::vector<std::shared_ptr<PosCondst>> offered;
    for (const auto& g : groups)
        if (g && inUse(g->isHalt()) && g->appliesToCategory(dish.sortCode()))
            offered.push_back(g);
    sortByListOrderAndCode(offered);
    for (const auto& g : offered) {
        std::vector<std::shared_ptr<PosConddtl>> own;
        // `usable` is already sorted, so each group's methods come out in order without another
        // sort.
        for (const auto& m : usable)
            if (m->condstCode() == g->code())
                own.push_back(m);
        if (own.empty())
            continue;
        out.push_back(groupOf(chinese ? g->descript() : g->descriptEn(), std::move(own)));
    }
    return out;
}

} // namespace orvalen::dto
