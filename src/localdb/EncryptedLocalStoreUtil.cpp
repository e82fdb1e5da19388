#include "EncryptedLocalStoreUtil.h"

#include "FilePathUtil.h"
#include "SessionScope.h"
#include "SrcDataUtil.h"

#include "platform/store/EncryptedLocalStore.h"

namespace orvalen::localdb {

using platform::core::Value;
using vo::LocalStore;

namespace {

QString dbPath() { return FilePathUtil::getDBUrl(EncryptedLocalStoreUtil::DB_NAME); }

QString perUser(const QString& prefix)
{
    try {
        const auto code = SessionScope::userCode();
        return code && !code->isEmpty() ? prefix + *code : prefix;
    } catch (...) {
        return prefix;
    }
}

TypedListPtr<LocalStore> rowsByKey(const QString& key)
{
    return castList<LocalStore>(SrcDataUtil::findNativeSQL(QStringLiteral("SELECT * FROM LocalStore WHERE key = ? ORDER BY id"),
                                                           LocalStore::descriptor(), dbPath(), {Value(key)}));
}

} // namespace

QString EncryptedLocalStoreUtil::SKIN() { return perUser(QStringLiteral("skin_")); }
QString EncryptedLocalStoreUtil::BCKALPHA() { return perUser(QStringLiteral("bckAlpha_")); }
QString EncryptedLocalStoreUtil::BCKIMG() { return perUser(QStringLiteral("bckImg_")); }
QString EncryptedLocalStoreUtil::FONT() { return perUser(QStringLiteral("font_")); }
QString EncryptedLocalStoreUtil::FONT_SIZE() { return perUser(QStringLiteral("font_size_")); }

platform::core::MaybeText EncryptedLocalStoreUtil::getItem(const MaybeText& name)
{
    if (!name)
        return QStringLiteral("");
    if (*name == HOTEL_PASSWORD)
        return platform::store::EncryptedLocalStore::getText(*name).value_or(QStringLiteral(""));
    const auto rows = rowsByKey(*name);
    if (!rows || rows->isEmpty())
        return QStringLiteral("");
    return rows->at(0)->value();
}

void EncryptedLocalStoreUtil::setItem(const MaybeText& name, const MaybeText& value)
{
    if (!name)
        return;
    if (*name == HOTEL_PASSWORD) {
        // Never written into the table: the password is kept encrypted, per user.
        platform::store::EncryptedLocalStore::setText(*name, value.value_or(QString()));
        return;
    }
    const auto rows = rowsByKey(*name);
    if (rows && !rows->isEmpty()) {
        const auto row = rows->at(0);
        row->setValue(value);
        SrcDataUtil::save(*row, dbPath());
        return;
    }
    auto row = LocalStore::create();
    row->setKey(name);
    row->setValue(value);
    SrcDataUtil::save(*row, dbPath());
}

TypedListPtr<LocalStore> EncryptedLocalStoreUtil::getItemList(const MaybeText& item)
{
    if (!item || item->isEmpty())
        return castList<LocalStore>(SrcDataUtil::findAll(LocalStore::descriptor(), dbPath()));
    // A prefix compared as text, not as a LIKE pattern, so "%" and "_" in a key stay literal
    // and letter case counts as it does for getItem.
    return castList<LocalStore>(SrcDataUtil::findNativeSQL(
        QStringLiteral("SELECT * FROM LocalStore WHERE substr(key, 1, length(?)) = ? ORDER BY id"), LocalStore::descriptor(),
        dbPath(), {Value(*item), Value(*item)}));
}

TypedListPtr<LocalStore> EncryptedLocalStoreUtil::getItemListByValue(const MaybeText& item)
{
    if (!item || item->isEmpty())
        return castList<LocalStore>(SrcDataUtil::findAll(LocalStore::descriptor(), dbPath()));
    return castList<LocalStore>(SrcDataUtil::findNativeSQL(QStringLiteral("SELECT * FROM LocalStore WHERE value = ? ORDER BY id"),
                                                           LocalStore::descriptor(), dbPath(), {Value(*item)}));
}

void EncryptedLocalStoreUtil::reset(const QString& checkStr)
{
    if (getItem(CHECK_STR) == MaybeText(checkStr))
        return;
    setItem(CHECK_STR, checkStr);
    const MaybeText code = getItem(HOTEL_OR_GROUP_CODE);
    const MaybeText flag = getItem(DB_BUILD_FLAG);
    platform::store::EncryptedLocalStore::reset();
    setItem(HOTEL_OR_GROUP_CODE, code);
    setItem(DB_BUILD_FLAG, flag);
}

} // namespace orvalen::localdb
