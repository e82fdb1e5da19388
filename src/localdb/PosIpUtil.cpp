#include "PosIpUtil.h"

#include "BaseDaoImpl.h"
#include "EntityManager.h"
#include "SessionScope.h"
#include "StaticVar.h"

#include "platform/sql/Params.h"

#include "entity/FieldTraits.h"

#include <optional>

namespace orvalen::localdb {

using namespace entity;
using dto::CondstDto;
using platform::core::Value;
using platform::sql::textValue;
using MaybeText = platform::core::MaybeText;

namespace {

// ---- building blocks -------------------------------------------------------------------

// The answers of the queries that list a whole menu at once, kept while the database holds
// what they were read from: only the sync writes the cache, so the menu screens' repeats of
// these costly reads cost a copy. Each is kept for its arguments and the session's hotel
// group and hotel, and all are forgotten when the content mark moves (any write, drop or
// commit elsewhere). Callers change the dishes they get (counts, sold-out marks) and may keep
// them, so each call hands out fresh copies, never the kept records.
class KeptAnswers {
public:
    enum class Query { Init, InitMobile, InitPad, OutletPath, ForModel };
    struct Key {
        Query query;
        MaybeText hotelGroupId, hotelId;
        PosIpUtil::Codes sort;
        MaybeText pcCode;
        bool operator==(const Key&) const = default;
    };

    // Only a whole menu is kept: a category page reads quickly, and the many pages of a menu
    // would push the whole one out.
    static std::optional<Key> wholeMenu(Query query, const PosIpUtil::Codes& sort, const MaybeText& pcCode = std::nullopt)
    {
        if (sort && !sort->isEmpty())
            return std::nullopt;
        return Key{query, SessionScope::hotelGroupId(), SessionScope::hotelId(), sort, pcCode};
    }

    template <class List>
    static std::shared_ptr<List> answer(const std::optional<Key>& kept, const std::function<std::shared_ptr<List>()>& read)
    {
        if (!kept)
            return read();
        const Key& key = *kept;
        auto& em = EntityManager::getInstance();
        auto& self = instance();
        if (const auto mark = em.contentMark(); !mark || mark != self._mark)
            self._entries.clear();
        for (const auto& e : self._entries)
            if (e.key == key)
                return freshCopy(std::static_pointer_cast<List>(e.list));
        auto list = read();
        // Read after the query, which may have made its indexes (a schema change) first.
        self._mark = em.contentMark();
        if (!self._mark)
            return list;
        // A handful of outlets and filters at most; a flood of distinct ones starts afresh.
        constexpr size_t kKept = 8;
        if (self._entries.size() >= kKept)
            self._entries.clear();
        self._entries.push_back(Entry{key, list});
        return freshCopy(list);
    }

private:
    struct Entry {
        Key key;
        std::shared_ptr<void> list;
    };
    static KeptAnswers& instance()
    {
        static KeptAnswers kept;
        return kept;
    }
    static TypedListPtr<PosPluAll> freshCopy(const TypedListPtr<PosPluAll>& list)
    {
        if (!list)
            return nullptr;
        std::vector<std::shared_ptr<PosPluAll>> items;
        items.reserve(list->items().size());
        const bool plain = plainFields(PosPluAll::descriptor());
        for (const auto& r : list->items()) {
            if (!plain) {
                items.push_back(r->copy());
                continue;
            }
            // Field by field through the descriptor: the deep copier's bookkeeping of parts
            // reached twice costs an allocation per record and has nothing to find here.
            auto c = PosPluAll::create();
            for (const entity::FieldDescriptor* f : PosPluAll::descriptor().fields())
                f->copy(*r, *c);
            items.push_back(std::move(c));
        }
        return TypedList<PosPluAll>::create(std::move(items));
    }
    static RowListPtr freshCopy(const RowListPtr& list)
    {
        if (!list)
            return nullptr;
        std::vector<Value> items;
        items.reserve(list->items().size());
        for (const Value& v : list->items())
            items.push_back(plainRowCopy(v));
        return RowList::create(std::move(items));
    }
    // Texts, numbers and dates copy as values (a text is shared until one side changes it),
    // so a record of only those needs no walk of its parts.
    static bool plainFields(const entity::RecordDescriptor& d)
    {
        using K = entity::FieldKind;
        for (const entity::FieldDescriptor* f : d.fields())
            if (f->kind != K::Text && f->kind != K::DateTime && f->kind != K::Real && f->kind != K::Int && f->kind != K::Bool)
                return false;
        return true;
    }
    // A row of plain cells is copied in one piece; one holding bytes or composites is copied
    // deeply, so a caller's change never reaches the kept row.
    static Value plainRowCopy(const Value& v)
    {
        using K = Value::Kind;
        const auto row = v.isObject() ? v.asObject() : nullptr;
        if (!row)
            return fieldconv::deepCopyValue(v);
        for (const auto& [name, cell] : row->properties) {
            const K k = cell.kind();
            if (k == K::Bytes || k == K::Array || k == K::Object || k == K::Dictionary || k == K::Typed)
                return fieldconv::deepCopyValue(v);
        }
        return Value(std::make_shared<platform::core::Object>(*row));
    }
    std::optional<EntityManager::ContentMark> _mark;
    std::vector<Entry> _entries;
};

bool empty(const MaybeText& t) { return !t || t->isEmpty(); }

SQLHelper::Values valuesOf(const QStringList& codes)
{
    SQLHelper::Values v;
    v.reserve(size_t(codes.size()));
    for (const QString& c : codes)
        v.emplace_back(c);
    return v;
}

// "<alias>.hotelGroupId = ? and <alias>.hotelId = ?" with the session's pair.
SQLHelper& scope(SQLHelper& sh, const QString& alias)
{
    sh.appendSql(alias + QStringLiteral(".hotelGroupId = ? and ") + alias + QStringLiteral(".hotelId = ?"));
    sh.insertValue(textValue(SessionScope::hotelGroupId())).insertValue(textValue(SessionScope::hotelId()));
    return sh;
}

template <class T>
TypedListPtr<T> run(const SQLHelper& sh)
{
    BaseDaoImpl dao;
    return dao.findShWithClass<T>(sh);
}

const QString HEAD = QStringLiteral(" and (a.uidCode IS NULL or a.uidCode = '' or a.uidCode = a.code)");
const QString PAD = QStringLiteral(" and substr(a.flag, 9, 1) <> '1'");
const QString RECOMMENDED = QStringLiteral(" and substr(a.flag, 6, 1) = '1'");
const QString NOT_PAD_LIST = QStringLiteral(" and substr(a.flag, 7, 1) = '0'");
const QString BY_ORDER = QStringLiteral(" ORDER BY a.listOrder, a.code");

// The indexes the dish queries rely on for a large menu: a category's dishes, and the members
// of a price-variant group with the columns its count reads (so the count reads no table row).
// Each leads with its own column, so a query that filters on the hotel alone keeps the plan it
// had. Made once per table; a reload that drops the table gets them again at the next query.
void dishIndexes()
{
    auto& em = EntityManager::getInstance();
    em.ensureIndex(PosPluAll::descriptor(), QStringLiteral("menu_sort"), QStringLiteral("sortCode,hotelGroupId,hotelId"));
    em.ensureIndex(PosPluAll::descriptor(), QStringLiteral("menu_variant"),
                   QStringLiteral("uidCode,hotelGroupId,hotelId,isHalt"));
    // A category's dishes in the order the menus list them, so that listing the whole menu
    // reads the dishes in that order instead of sorting every full row.
    em.ensureIndex(PosPluAll::descriptor(), QStringLiteral("menu_order"), QStringLiteral("sortCode,listOrder,code"));
}

// A group's cooking methods, looked up once per group when the dialogs list every group:
// without it each group reads the whole method table.
void methodIndexes()
{
    EntityManager::getInstance().ensureIndex(PosConddtl::descriptor(), QStringLiteral("menu_group"),
                                             QStringLiteral("condstCode,hotelGroupId,hotelId"));
}

// The dish query's head: every dish column and, with the count, uidNumber: the dishes in use
// of the hotel whose uidCode is the row's code. The count is one index look-up per listed
// dish, so a category page counts only its own groups however large the menu. The empty
// uidCode of the plain dishes names no head: a dish without a code heads no group.
SQLHelper dishes(bool withCount)
{
    dishIndexes();
    SQLHelper sh(QStringLiteral("SELECT a.*"));
    if (withCount) {
        sh.appendSql(QStringLiteral(", (SELECT count(*) FROM PosPluAll u WHERE u.uidCode = a.code and "));
        scope(sh, QStringLiteral("u"));
        sh.appendSql(QStringLiteral(" and u.isHalt = 'F' and u.uidCode <> '') as uidNumber FROM PosPluAll a"));
    } else {
        sh.appendSql(QStringLiteral(" FROM PosPluAll a"));
    }
    return sh;
}

// Joins each dish with its category and the category's section links of the outlet.
void outletPath(SQLHelper& sh, const MaybeText& pcCode)
{
    sh.appendSql(QStringLiteral(" JOIN PosSortAll b ON b.code = a.sortCode and "));
    scope(sh, QStringLiteral("b"));
    sh.appendSql(QStringLiteral(" JOIN PosPccodeNote c ON c.noteCode = b.pluCode and "));
    scope(sh, QStringLiteral("c"));
    sh.appendSql(QStringLiteral(" and c.pccode = ?")).insertValue(textValue(pcCode));
}

void inUse(SQLHelper& sh, const QString& alias)
{
    sh.appendSql(QStringLiteral(" WHERE "));
    scope(sh, alias);
    sh.appendSql(QStringLiteral(" and ") + alias + QStringLiteral(".isHalt = 'F'"));
}

// A filter of a few categories looks their dishes up in the category index; one of many
// categories (an outlet's whole menu) reads most of the table anyway, and a straight pass over
// it is cheaper than a look-up per dish, so the unary plus keeps the index out of that plan.
constexpr qsizetype kIndexedCategories = 8;

void categoryFilter(SQLHelper& sh, const PosIpUtil::Codes& sort)
{
    if (!sort || sort->isEmpty())
        return;
    sh.appendInSql(sort->size() <= kIndexedCategories ? QStringLiteral(" and a.sortCode") : QStringLiteral(" and +a.sortCode"),
                   valuesOf(*sort));
}

// Categories in use, optionally not "PAD-TY", optionally of the given sections.
TypedListPtr<PosSortAll> categories(bool pad, const std::optional<QStringList>& sections)
{
    SQLHelper sh(QStringLiteral("SELECT a.* FROM PosSortAll a"));
    inUse(sh, QStringLiteral("a"));
    if (pad)
        sh.appendSql(QStringLiteral(" and a.codeType <> 'PAD-TY'"));
    if (sections)
        sh.appendInSql(QStringLiteral(" and a.pluCode"), valuesOf(*sections));
    sh.appendSql(BY_ORDER);
    return run<PosSortAll>(sh);
}

// The section codes of the outlet's links in use. A link without a code names no section: as
// "" it would wrongly pull in the categories whose pluCode is empty.
QStringList linkSections(const MaybeText& pcCode)
{
    SQLHelper sh(QStringLiteral("SELECT c.* FROM PosPccodeNote c"));
    inUse(sh, QStringLiteral("c"));
    sh.appendSql(QStringLiteral(" and c.pccode = ?")).insertValue(textValue(pcCode));
    QStringList out;
    if (auto links = run<PosPccodeNote>(sh))
        for (const auto& l : links->items())
            if (l->noteCode())
                out << *l->noteCode();
    return out;
}

// The group's name in the current language, absent when the group has none in it.
MaybeText label(const MaybeText& descript, const MaybeText& descriptEn)
{
    return StaticVar::local() == QLatin1String("zh_CN") ? descript : descriptEn;
}

} // namespace

// ---- 1. sections and categories ----------------------------------------------------------

TypedListPtr<CodeBase> PosIpUtil::getPosNotesByPccode(const MaybeText& pcCode)
{
    SQLHelper sh(QStringLiteral("SELECT b.code as code, b.descript as descript, b.descriptEn as descriptEn "
                                "FROM PosPccodeNote c JOIN CodeBase b ON b.code = c.noteCode and b.parentCode = 'pos_note' and "));
    scope(sh, QStringLiteral("b"));
    sh.appendSql(QStringLiteral(" and b.isHalt = 'F'"));
    inUse(sh, QStringLiteral("c"));
    sh.appendSql(QStringLiteral(" and c.pccode = ? ORDER BY b.listOrder")).insertValue(textValue(pcCode));
    return run<CodeBase>(sh);
}

TypedListPtr<PosSortAll> PosIpUtil::getPosSortAllByPccodePad(const MaybeText& pcCode)
{
    if (empty(pcCode))
        return categories(true, std::nullopt);
    const QStringList sections = linkSections(pcCode);
    if (sections.isEmpty())
        return nullptr;
    return categories(true, sections);
}

TypedListPtr<PosSortAll> PosIpUtil::getPosSortAllByPccodeNotePad(const MaybeText& noteCodes)
{
    if (empty(noteCodes))
        return categories(true, std::nullopt);
    return categories(true, noteCodes->split(QLatin1Char(',')));
}

TypedListPtr<PosSortAll> PosIpUtil::getPosSortAll()
{
    SQLHelper sh(QStringLiteral("SELECT a.* FROM PosSortAll a"));
    inUse(sh, QStringLiteral("a"));
    return run<PosSortAll>(sh);
}

TypedListPtr<PosSortAll> PosIpUtil::getPosSortAllByPccode(const MaybeText& pcCode)
{
    if (empty(pcCode))
        return categories(false, std::nullopt);
    SQLHelper sh(QStringLiteral("SELECT c.* FROM PosPccodeNote c JOIN CodeBase b ON b.code = c.noteCode and "
                                "b.parentCode = 'pos_note' and "));
    scope(sh, QStringLiteral("b"));
    sh.appendSql(QStringLiteral(" and b.isHalt = 'F'"));
    inUse(sh, QStringLiteral("c"));
    sh.appendSql(QStringLiteral(" and c.pccode = ? ORDER BY b.listOrder, b.code")).insertValue(textValue(pcCode));
    const auto links = run<PosPccodeNote>(sh);
    if (!links)
        return nullptr;
    std::vector<std::shared_ptr<PosSortAll>> out;
    for (const auto& l : links->items())
        if (auto found = categories(false, QStringList(l->noteCode().value_or(QString()))))
            for (const auto& c : found->items())
                out.push_back(c);
    return TypedList<PosSortAll>::create(std::move(out));
}

TypedListPtr<PosSortAll> PosIpUtil::getPosSortAllByPccodeNote(const MaybeText& noteCodes)
{
    if (empty(noteCodes))
        return categories(false, std::nullopt);
    return categories(false, noteCodes->split(QLatin1Char(',')));
}

// ---- 2. dishes ---------------------------------------------------------------------------

TypedListPtr<PosPluAll> PosIpUtil::getPosPluAllByCodeInitPad(const Codes& sort, const MaybeText& pcCode)
{
    return KeptAnswers::answer<TypedList<PosPluAll>>(KeptAnswers::wholeMenu(KeptAnswers::Query::InitPad, sort, pcCode), [&] {
        SQLHelper sh = dishes(true);
        if (sort && !sort->isEmpty()) {
            inUse(sh, QStringLiteral("a"));
            sh.appendSql(PAD);
            categoryFilter(sh, sort);
            sh.appendSql(HEAD + BY_ORDER);
            return run<PosPluAll>(sh);
        }
        outletPath(sh, pcCode);
        inUse(sh, QStringLiteral("a"));
        sh.appendSql(PAD + HEAD + QStringLiteral(" ORDER BY b.pluCode, b.code, a.listOrder, a.code"));
        return run<PosPluAll>(sh);
    });
}

TypedListPtr<PosPluAll> PosIpUtil::getPosPluAllByCodePad(const MaybeText& sort)
{
    SQLHelper sh = dishes(true);
    inUse(sh, QStringLiteral("a"));
    sh.appendSql(PAD + HEAD);
    if (!empty(sort))
        sh.appendSql(QStringLiteral(" and a.sortCode = ?")).insertValue(*sort);
    sh.appendSql(BY_ORDER);
    return run<PosPluAll>(sh);
}

TypedListPtr<PosPluAll> PosIpUtil::getPosPluAllRecommendBySort(bool isPadFlag, const Codes& sort)
{
    SQLHelper sh = dishes(true);
    inUse(sh, QStringLiteral("a"));
    sh.appendSql(RECOMMENDED);
    if (isPadFlag)
        sh.appendSql(PAD);
    categoryFilter(sh, sort);
    sh.appendSql(HEAD + BY_ORDER);
    return run<PosPluAll>(sh);
}

TypedListPtr<PosPluAll> PosIpUtil::getPosPluAllManyPriceInfoByAccnt(const MaybeText& uidCode)
{
    SQLHelper sh = dishes(false);
    inUse(sh, QStringLiteral("a"));
    sh.appendSql(QStringLiteral(" and a.uidCode = ?") + BY_ORDER).insertValue(textValue(uidCode));
    return run<PosPluAll>(sh);
}

TypedListPtr<PosPluAll> PosIpUtil::getPosPluAllByCode(const MaybeText& sort)
{
    SQLHelper sh = dishes(false);
    inUse(sh, QStringLiteral("a"));
    sh.appendSql(NOT_PAD_LIST + HEAD);
    if (!empty(sort))
        sh.appendSql(QStringLiteral(" and a.sortCode = ?")).insertValue(*sort);
    sh.appendSql(BY_ORDER);
    return run<PosPluAll>(sh);
}

TypedListPtr<PosPluAll> PosIpUtil::getPosPluAllByCodeMobile(const MaybeText& sort)
{
    SQLHelper sh = dishes(false);
    inUse(sh, QStringLiteral("a"));
    sh.appendSql(NOT_PAD_LIST);
    if (!empty(sort))
        sh.appendSql(QStringLiteral(" and a.sortCode = ?")).insertValue(*sort);
    sh.appendSql(BY_ORDER);
    return run<PosPluAll>(sh);
}

TypedListPtr<PosPluAll> PosIpUtil::getPosPluAllRecommend(bool isPadFlag)
{
    SQLHelper sh = dishes(false);
    inUse(sh, QStringLiteral("a"));
    sh.appendSql(RECOMMENDED);
    if (isPadFlag)
        sh.appendSql(PAD);
    sh.appendSql(BY_ORDER);
    return run<PosPluAll>(sh);
}

TypedListPtr<PosPluAll> PosIpUtil::getPosPluAllByCodeInit(const Codes& sort)
{
    return KeptAnswers::answer<TypedList<PosPluAll>>(KeptAnswers::wholeMenu(KeptAnswers::Query::Init, sort), [&] {
        SQLHelper sh = dishes(true);
        inUse(sh, QStringLiteral("a"));
        categoryFilter(sh, sort);
        sh.appendSql(HEAD + QStringLiteral(" ORDER BY a.sortCode, a.listOrder, a.code"));
        return run<PosPluAll>(sh);
    });
}

TypedListPtr<PosPluAll> PosIpUtil::getPosPluAllByCodeInitMobile(const Codes& sort)
{
    return KeptAnswers::answer<TypedList<PosPluAll>>(KeptAnswers::wholeMenu(KeptAnswers::Query::InitMobile, sort), [&] {
        SQLHelper sh = dishes(false);
        inUse(sh, QStringLiteral("a"));
        categoryFilter(sh, sort);
        sh.appendSql(QStringLiteral(" ORDER BY a.sortCode, a.listOrder, a.code"));
        return run<PosPluAll>(sh);
    });
}

RowListPtr PosIpUtil::getPosPluAllForModelByCodeInit(const Codes& sort)
{
    return KeptAnswers::answer<RowList>(KeptAnswers::wholeMenu(KeptAnswers::Query::ForModel, sort), [&] {
        // Plain rows skip the mapping, so the two tables are made sure of here.
        dishIndexes();
        EntityManager::getInstance().loadClass(PosSortAll::descriptor());
        SQLHelper sh(QStringLiteral("SELECT a.*, b.descript as descriptSort, b.descriptEn as descriptEnSort FROM PosPluAll a "
                                    "JOIN PosSortAll b ON b.code = a.sortCode and "));
        scope(sh, QStringLiteral("b"));
        inUse(sh, QStringLiteral("a"));
        categoryFilter(sh, sort);
        sh.appendSql(HEAD + QStringLiteral(" ORDER BY a.sortCode, a.listOrder, a.code"));
        BaseDaoImpl dao;
        return dao.findSh(sh);
    });
}

TypedListPtr<PosPluAll> PosIpUtil::getPosPluAllByCodeRealitionPccode(const MaybeText& pcCode)
{
    const auto kept = KeptAnswers::wholeMenu(KeptAnswers::Query::OutletPath, std::nullopt, pcCode);
    return KeptAnswers::answer<TypedList<PosPluAll>>(kept, [&] {
        SQLHelper sh = dishes(true);
        outletPath(sh, pcCode);
        inUse(sh, QStringLiteral("a"));
        sh.appendSql(HEAD + QStringLiteral(" ORDER BY b.pluCode, b.code, a.listOrder, a.code"));
        return run<PosPluAll>(sh);
    });
}

TypedListPtr<PosPluAll> PosIpUtil::getPosPluDetailByPluCode(const MaybeText& pluCodeort)
{
    SQLHelper sh = dishes(false);
    inUse(sh, QStringLiteral("a"));
    sh.appendSql(QStringLiteral(" and a.code = ?") + PAD + BY_ORDER).insertValue(textValue(pluCodeort));
    return run<PosPluAll>(sh);
}

TypedListPtr<PosPluAll> PosIpUtil::getPpluConddtls(const MaybeText& code)
{
    SQLHelper sh(QStringLiteral("SELECT a.* FROM PosPluAll a WHERE "));
    scope(sh, QStringLiteral("a"));
    sh.appendSql(QStringLiteral(" and a.code = ?")).insertValue(textValue(code));
    return run<PosPluAll>(sh);
}

TypedListPtr<PosPccode> PosIpUtil::getPosPccodeInfoByAccnt(const MaybeText& code)
{
    SQLHelper sh(QStringLiteral("SELECT a.* FROM PosPccode a WHERE "));
    scope(sh, QStringLiteral("a"));
    sh.appendSql(QStringLiteral(" and a.code = ?") + BY_ORDER).insertValue(textValue(code));
    return run<PosPccode>(sh);
}

// ---- 3. cooking methods ------------------------------------------------------------------

QStringList PosIpUtil::toSetArray(const QStringList& values)
{
    QStringList out;
    for (const QString& v : values)
        if (!out.contains(v))
            out << v;
    return out;
}

std::shared_ptr<CondstDto> PosIpUtil::getPrivateConddtlByPluCode(const MaybeText& pluCodeort)
{
    const auto found = getPosPluDetailByPluCode(pluCodeort);
    if (!found || found->isEmpty())
        return nullptr;
    const auto dish = found->at(0);

    SQLHelper sh(QStringLiteral("SELECT a.* FROM PosSortAll a WHERE "));
    scope(sh, QStringLiteral("a"));
    sh.appendSql(QStringLiteral(" and a.code = ?")).insertValue(textValue(dish->sortCode()));
    const auto cats = run<PosSortAll>(sh);

    QString list;
    if (!empty(dish->condgp1()))
        list = *dish->condgp1() + QLatin1Char(',');
    if (cats && !cats->isEmpty() && !empty(cats->at(0)->condst()))
        list += *cats->at(0)->condst();
    if (list.isEmpty())
        return nullptr;

    std::vector<std::shared_ptr<PosConddtl>> methods;
    for (const QString& code : toSetArray(list.split(QLatin1Char(',')))) {
        SQLHelper m(QStringLiteral("SELECT a.* FROM PosConddtl a"));
        inUse(m, QStringLiteral("a"));
        m.appendSql(QStringLiteral(" and a.code = ?")).insertValue(code);
        if (auto rows = run<PosConddtl>(m); rows && !rows->isEmpty())
            methods.push_back(rows->at(0));
    }
    auto dto = CondstDto::create();
    if (!methods.empty()) {
        dto->setType(PRIVATE_METHODS);
        dto->setList(std::move(methods));
    }
    return dto;
}

namespace {

// The groups and their methods. The dialog's query lists each group's methods by list order
// whatever its mode; only the plain list of every group leaves them in storage order.
std::vector<std::shared_ptr<CondstDto>> methodGroups(int servenType, const MaybeText& sortCode, bool orderMethods)
{
    const bool byCategory = servenType == 1;
    SQLHelper g(QStringLiteral("SELECT a.* FROM PosCondst a"));
    inUse(g, QStringLiteral("a"));
    if (byCategory) {
        // The groups store their categories as one comma-separated text; a category belongs
        // when it is one of the elements (category "1" is not in "10,11"), blanks aside. A
        // dish without a category is offered every group.
        const QString category = sortCode.value_or(QString()).trimmed();
        g.appendSql(QStringLiteral(" and (a.sortCode IS NULL or a.sortCode = '' or ? = '' or "
                                   "instr(',' || replace(a.sortCode, ' ', '') || ',', ',' || ? || ',') > 0)"))
            .insertValue(category)
            .insertValue(category);
        g.appendSql(BY_ORDER);
    }
    std::vector<std::shared_ptr<CondstDto>> out;
    const auto groups = run<PosCondst>(g);
    if (!groups)
        return out;
    methodIndexes();
    for (const auto& group : groups->items()) {
        SQLHelper m(QStringLiteral("SELECT a.* FROM PosConddtl a"));
        inUse(m, QStringLiteral("a"));
        m.appendSql(QStringLiteral(" and a.condstCode = ?")).insertValue(textValue(group->code()));
        if (orderMethods)
            m.appendSql(BY_ORDER);
        const auto methods = run<PosConddtl>(m);
        if (!methods || methods->isEmpty())
            continue;
        auto dto = CondstDto::create();
        dto->setType(label(group->descript(), group->descriptEn()));
        dto->setList(methods->toVector());
        out.push_back(std::move(dto));
    }
    return out;
}

} // namespace

std::vector<std::shared_ptr<CondstDto>> PosIpUtil::getCondstRealitonSortCodeDto(int servenType, const MaybeText& pluCode,
                                                                                 const MaybeText& sortCode)
{
    (void)pluCode;
    return methodGroups(servenType, sortCode, true);
}

std::vector<std::shared_ptr<CondstDto>> PosIpUtil::getCondstDto() { return methodGroups(0, std::nullopt, false); }

TypedListPtr<PosCondst> PosIpUtil::getCondst1()
{
    SQLHelper sh(QStringLiteral("SELECT a.* FROM PosCondst a"));
    inUse(sh, QStringLiteral("a"));
    return run<PosCondst>(sh);
}

TypedListPtr<PosConddtl> PosIpUtil::getCondst2(const MaybeText& pCode)
{
    methodIndexes();
    SQLHelper sh(QStringLiteral("SELECT a.* FROM PosConddtl a"));
    inUse(sh, QStringLiteral("a"));
    sh.appendSql(QStringLiteral(" and a.condstCode = ?")).insertValue(textValue(pCode));
    return run<PosConddtl>(sh);
}

TypedListPtr<PosConddtl> PosIpUtil::getCondst3()
{
    SQLHelper sh(QStringLiteral("SELECT a.* FROM PosConddtl a"));
    inUse(sh, QStringLiteral("a"));
    return run<PosConddtl>(sh);
}

// ---- 4. code tables ----------------------------------------------------------------------

TypedListPtr<CodeBase> PosIpUtil::getCodeBaseByParentCode(const MaybeText& parentCode)
{
    SQLHelper sh(QStringLiteral("SELECT a.* FROM CodeBase a"));
    inUse(sh, QStringLiteral("a"));
    sh.appendSql(QStringLiteral(" and a.parentCode = ?")).insertValue(textValue(parentCode));
    return run<CodeBase>(sh);
}

TypedListPtr<CodeBase> PosIpUtil::getCodeBaseByParentCodePad(const MaybeText& parentCode)
{
    SQLHelper sh(QStringLiteral("SELECT a.* FROM CodeBase a"));
    inUse(sh, QStringLiteral("a"));
    sh.appendSql(QStringLiteral(" and a.parentCode = ? and a.codeCategory <> 'PAD-TY'")).insertValue(textValue(parentCode));
    return run<CodeBase>(sh);
}

TypedListPtr<CodeBase> PosIpUtil::getPosRemarks()
{
    SQLHelper sh(QStringLiteral("SELECT a.* FROM CodeBase a"));
    inUse(sh, QStringLiteral("a"));
    sh.appendSql(QStringLiteral(" and a.parentCode = 'pos_remark'") + BY_ORDER);
    return run<CodeBase>(sh);
}

namespace {
TypedListPtr<CodeTransaction> transactions(const QString& extra, const MaybeText& value, bool posScope)
{
    SQLHelper sh(QStringLiteral("SELECT a.* FROM CodeTransaction a"));
    inUse(sh, QStringLiteral("a"));
    sh.appendSql(QStringLiteral(" and a.arrangeCode > '9'"));
    if (posScope)
        sh.appendSql(QStringLiteral(" and instr(upper(a.appScope), 'P') > 0"));
    if (!extra.isEmpty())
        sh.appendSql(extra).insertValue(textValue(value));
    sh.appendSql(QStringLiteral(" ORDER BY a.listOrder, a.categoryCode, a.code"));
    return run<CodeTransaction>(sh);
}
} // namespace

TypedListPtr<CodeTransaction> PosIpUtil::getCodeTranSaction() { return transactions(QString(), std::nullopt, true); }
TypedListPtr<CodeTransaction> PosIpUtil::getCodeTranSactionByCode(const MaybeText& code)
{
    return transactions(QStringLiteral(" and a.code = ?"), code, true);
}
TypedListPtr<CodeTransaction> PosIpUtil::getCodeTranSactionByCodeWithOutPos(const MaybeText& code)
{
    return transactions(QStringLiteral(" and a.code = ?"), code, false);
}
TypedListPtr<CodeTransaction> PosIpUtil::getCodeTranSactionByCatPosting(const MaybeText& catPosting)
{
    return transactions(QStringLiteral(" and a.catPosting = ?"), catPosting, true);
}

TypedListPtr<PosIp> PosIpUtil::getPosIp()
{
    SQLHelper sh(QStringLiteral("SELECT a.* FROM PosIp a WHERE "));
    scope(sh, QStringLiteral("a"));
    return run<PosIp>(sh);
}

std::shared_ptr<PosIp> PosIpUtil::getPosIpByCode(const MaybeText& code)
{
    SQLHelper sh(QStringLiteral("SELECT a.* FROM PosIp a WHERE "));
    scope(sh, QStringLiteral("a"));
    sh.appendSql(QStringLiteral(" and a.code = ?")).insertValue(textValue(code));
    const auto rows = run<PosIp>(sh);
    return rows && !rows->isEmpty() ? rows->at(0) : nullptr;
}

} // namespace orvalen::localdb
