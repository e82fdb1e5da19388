/*
 * Checks named stores that hold dynamic values in memory and save them to a file, together with
 * the codec that turns those values into bytes. getLocal hands out a shared handle, and only when
 * the last handle is gone does the next getLocal read the file again, so the tests use inner
 * blocks, temporaries and reset() to force a reload. Data reaches the disk through flush or when a
 * changed store is let go. Damaged files are renamed, and values the codec can't read back make
 * the flush fail.
 */
#include "platform/store/LocalObjectStore.h"
#include "platform/store/StoreError.h"
#include "platform/store/StoredValueCodec.h"

#include "platform/core/TypedObject.h"
#include "support/QtPrint.h"
#include "support/TempStorage.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using platform::core::Value;
using platform::store::LocalObjectStore;
using platform::store::StoredValueCodec;

TEST(LocalObjectStore, FieldsSurviveARestartAfterFlush)
{
    TempStorage storage;
    {
        auto appData = LocalObjectStore::getLocal("appData");
        // Compares the handles themselves: both calls must return the same object, or two copies
        // could overwrite each other's changes.
        EXPECT_EQ(LocalObjectStore::getLocal("appData"), appData);  // one live store per name
        EXPECT_TRUE(appData->get("defaultTheme").isUndefined());
        appData->set("defaultTheme", Value::object({{"themeicon", "theme2icon.png"}, {"theme", "theme2.png"}}));
        // Zero bytes and 0xff are neither text nor valid UTF-8, so this value survives only if it
        // is stored as raw bytes. The length 4 keeps the zeros from ending it.
        appData->set("selectedTheme", QByteArray("\xff\x00\x00\xff", 4));
        appData->set("selectedThemeWidth", 1);
        // A stored null differs from a missing name: after the reload it must read as null and
        // contains must be true, while an unset name reads as undefined.
        appData->set("cleared", Value::null());
        QString error;
        ASSERT_TRUE(appData->flush(&error)) << error.toStdString();
        EXPECT_GT(appData->size(), 0);
    }
    // The handle from the block above is gone, so this one is loaded from the file.
    auto again = LocalObjectStore::getLocal("appData");
    EXPECT_TRUE(again->loadError().isEmpty());
    EXPECT_EQ(again->get("defaultTheme").asObject()->get("theme").toString(), "theme2.png");
    ASSERT_TRUE(again->get("selectedTheme").isBytes());
    EXPECT_EQ(*again->get("selectedTheme").bytes(), QByteArray("\xff\x00\x00\xff", 4));
    EXPECT_EQ(again->get("selectedThemeWidth"), Value(1));
    EXPECT_TRUE(again->get("cleared").isNull());
    EXPECT_TRUE(again->contains("cleared"));
    // Another name is another store.
    EXPECT_TRUE(LocalObjectStore::getLocal("talvero_pc")->get("defaultTheme").isUndefined());
}

TEST(LocalObjectStore, ChangedStoreIsWrittenWhenLetGoAndClearDeletesIt)
{
    TempStorage storage;
    // The temporary handle dies at the end of this statement without a flush, so the value on the
    // next lines can only come from the write done on release.
    LocalObjectStore::getLocal("com.orvalen.uuid")->set("comorvalenuuid", "IOS-ABC");
    auto store = LocalObjectStore::getLocal("com.orvalen.uuid");
    EXPECT_EQ(store->get("comorvalenuuid").toString(), "IOS-ABC");
    EXPECT_TRUE(QFile::exists(store->filePath()));
    EXPECT_TRUE(store->filePath().startsWith(storage.storagePath()));
    store->clear();
    // The file must be gone while the handle is still held, not merely once it is released.
    EXPECT_FALSE(QFile::exists(store->filePath()));
    EXPECT_TRUE(store->get("comorvalenuuid").isUndefined());
}

TEST(LocalObjectStore, NamesNeverLeaveTheStoresFolder)
{
    TempStorage storage;
    const QString stores = QDir(storage.storagePath()).filePath("stores");
    // Used directly as file names, these would climb out of the folder, name a subfolder or a
    // drive, or need characters outside ASCII.
    for (const char* name : {"../../etc/evil", "a/b", "..", "C:\\x", "名字"}) {
        auto s = LocalObjectStore::getLocal(QString::fromUtf8(name));
        // absolutePath is the folder part without the file name, so equality means the file sits
        // directly in stores and not in a subfolder.
        EXPECT_EQ(QFileInfo(s->filePath()).absolutePath(), stores) << name;
        ASSERT_TRUE(s->flush()) << name;
        // Only the file name is adapted; the store still reports the name it was asked for.
        EXPECT_EQ(s->name(), QString::fromUtf8(name));
    }
    EXPECT_THROW(LocalObjectStore::getLocal(""), platform::store::StoreError);
}

TEST(LocalObjectStore, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty)
{
    TempStorage storage;
    QString path;
    {
        auto s = LocalObjectStore::getLocal("appData");
        s->set("k", "v");
        ASSERT_TRUE(s->flush());
        path = s->filePath();
    }
    // Called on the spot, so the intact bytes can be kept in a const for the comparison further
    // down.
    const QByteArray good = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Dropping the last three bytes leaves a file that starts correctly but ends in the middle
        // of its data.
        f.write(good.left(good.size() - 3));
    }
    auto s = LocalObjectStore::getLocal("appData");
    EXPECT_FALSE(s->loadError().isEmpty());
    EXPECT_TRUE(s->get("k").isUndefined());
    EXPECT_TRUE(QFile::exists(path + ".unreadable"));

    // A file damaged later is kept beside the first one, which stays as it was.
    s->set("k", "later");
    ASSERT_TRUE(s->flush());
    // Must come before the file is overwritten: while this handle lives, getLocal would return the
    // store in memory and never look at the damaged file.
    s.reset();
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Just the first four bytes of the five-byte header used in the codec test below, with
        // nothing after them.
        f.write("TLVS");
    }
    EXPECT_FALSE(LocalObjectStore::getLocal("appData")->loadError().isEmpty());
    QFile first(path + ".unreadable");
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), good.left(good.size() - 3));
    QFile second(path + ".unreadable.2");
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_EQ(second.readAll(), QByteArray("TLVS"));
}

TEST(LocalObjectStore, SelfReferenceFailsTheFlushWithAReason)
{
    TempStorage storage;
    auto s = LocalObjectStore::getLocal("loop");
    Value list = Value::array({});
    // Copies of a Value share one array, so pushing the list into itself makes a cycle that a
    // plain recursive writer would follow without end.
    list.asArray()->dense.push_back(list);
    s->set("list", list);
    QString error;
    EXPECT_FALSE(s->flush(&error));
    EXPECT_TRUE(error.contains("refers to itself"));
    // Breaks the cycle; through shared ownership the array would otherwise keep itself alive.
    list.asArray()->dense.clear();
    s->clear();
}

TEST(LocalObjectStore, ValueTooDeepToReadBackFailsTheFlushAndKeepsTheFile)
{
    TempStorage storage;
    auto s = LocalObjectStore::getLocal("deep");
    s->set("k", "v");
    ASSERT_TRUE(s->flush());
    // With 200 wraps around this empty array there are 201 levels, well past the 128 accepted
    // below.
    Value deep = Value::array({});
    for (int i = 0; i < 200; ++i)
        deep = Value::array({deep});
    s->set("deep", deep);
    QString error;
    EXPECT_FALSE(s->flush(&error));
    EXPECT_TRUE(error.contains("deeper")) << error.toStdString();
    // Reads the file through the codec, since the store in memory still holds the deep value. The
    // earlier content must be intact, so a failed flush may not touch the file.
    QFile f(s->filePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    auto onDisk = StoredValueCodec::decode(f.readAll());
    ASSERT_TRUE(onDisk.ok()) << onDisk.error.toStdString();
    EXPECT_EQ(onDisk.value.asObject()->get("k").toString(), "v");
    EXPECT_TRUE(onDisk.value.asObject()->get("deep").isUndefined());
    // Drops the value that can't be written, so it isn't tried again when the store is let go.
    s->clear();

    // What is written reads back, right up to the deepest nesting the reader takes.
    Value deepest = 1;
    // Gives 128 arrays around the number 1, which still passes. The 129th in the last check must
    // be refused by the encoder, before an unreadable file could arise.
    for (int i = 0; i < 128; ++i)
        deepest = Value::array({deepest});
    EXPECT_TRUE(StoredValueCodec::decode(StoredValueCodec::encode(deepest)).ok());
    EXPECT_THROW(StoredValueCodec::encode(Value::array({deepest})), platform::store::StoreError);
}

namespace {
// A minimal typed object with two properties. Any name other than "theme" falls through to
// themeicon, and setProperty accepts all names.
class Theme : public platform::core::TypedObject {
public:
    QString className() const override { return "com.orvalen.test.Theme"; }
    QStringList propertyNames() const override { return {"theme", "themeicon"}; }
    Value getProperty(const QString& n) const override { return n == "theme" ? theme : themeicon; }
    bool setProperty(const QString& n, const Value& v) override
    {
        (n == "theme" ? theme : themeicon) = v;
        return true;
    }
    Value theme, themeicon;
};
} // namespace

TEST(StoredValueCodec, KeepsEveryKindAndRefusesDamage)
{
    // The decoder can build a Theme only if this name equals what className() returns.
    platform::core::TypeRegistry::instance().registerClass("com.orvalen.test.Theme", [] { return std::make_shared<Theme>(); });
    auto theme = std::make_shared<Theme>();
    theme->theme = "t.png";
    auto vector = std::make_shared<platform::core::Array>();
    vector->kind = platform::core::Array::Kind::VectorInt;
    vector->dense = {1, 2};
    vector->assoc = {{"k", "v"}};
    auto dict = std::make_shared<platform::core::Dictionary>();
    dict->entries.emplace_back(Value(1), Value("one"));
    // Near twins stand side by side, such as undefined and null or an empty string and empty
    // bytes, so mixing them up breaks the equality below. "unknown" carries a class name that
    // isn't registered here.
    const Value original = Value::object({{"u", Value()}, {"n", Value::null()}, {"b", true}, {"i", qint64(-5)},
                                          {"d", 0.1}, {"s", ""}, {"t", QDateTime::fromMSecsSinceEpoch(1234567, Qt::UTC)},
                                          {"bytes", QByteArray()}, {"vec", Value(vector)}, {"dict", Value(dict)},
                                          {"xml", platform::core::Xml{"<a/>", true}},
                                          {"typed", Value(std::shared_ptr<platform::core::TypedObject>(theme))},
                                          {"unknown", Value::object({{"x", 1}}, "com.orvalen.Gone")}});
    const QByteArray bytes = StoredValueCodec::encode(original);
    auto back = StoredValueCodec::decode(bytes);
    ASSERT_TRUE(back.ok()) << back.error.toStdString();
    EXPECT_EQ(back.value, original);
    // The cast succeeds only if a real Theme was built, not a plain object with the same fields.
    auto typed = std::dynamic_pointer_cast<Theme>(back.value.asObject()->get("typed").asTyped());
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->theme.toString(), "t.png");
    // An object of an unregistered class comes back as a plain object that keeps its class name.
    EXPECT_EQ(back.value.asObject()->get("unknown").asObject()->className, "com.orvalen.Gone");
    EXPECT_EQ(back.value.asObject()->get("vec").asArray()->kind, platform::core::Array::Kind::VectorInt);
    // The registry is shared by the whole process, so the entry must not stay behind for other
    // tests.
    platform::core::TypeRegistry::instance().unregisterClass("com.orvalen.test.Theme");

    // Every cut and a lying count give an error, never a crash.
    for (qsizetype n = 0; n < bytes.size(); ++n)
        EXPECT_FALSE(StoredValueCodec::decode(bytes.left(n)).ok()) << n;
    QByteArray lying = StoredValueCodec::encode(Value::array({}));
    lying[lying.size() - 5] = char(0x7f);  // the dense count
    EXPECT_FALSE(StoredValueCodec::decode(lying).ok());
    QByteArray deep("TLVS\x01", 5);
    // 100000 levels are far beyond the limit, so the decoder has to stop by depth; recursing
    // through them all could exhaust the stack.
    for (int i = 0; i < 100000; ++i)
        deep += QByteArray("\x0a\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01", 11);  // a list holding one list
    EXPECT_FALSE(StoredValueCodec::decode(deep).ok());
}
