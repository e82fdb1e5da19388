#pragma once
// A code-cache source for the synchronisation tests: version rows and compressed payloads
// made the way the catering server makes them (typed records in an ArrayCollection, AMF3,
// zlib), answered one scheduler turn later, with faults on demand.
#include "localdb/CodeCacheSource.h"

#include "entity/CodeCache.h"
#include "entity/Record.h"

#include "platform/amf/Amf3Encoder.h"
#include "platform/amf/Zlib.h"
#include "platform/core/Scheduler.h"

#include <QHash>
#include <QStringList>
#include <memory>
#include <vector>

namespace localdbtest {

inline platform::core::Value listOf(const std::vector<std::shared_ptr<orvalen::entity::Record>>& records)
{
    auto a = std::make_shared<platform::core::Array>();
    a->kind = platform::core::Array::Kind::Collection;
    for (const auto& r : records)
        a->dense.emplace_back(std::static_pointer_cast<platform::core::TypedObject>(r));
    return platform::core::Value(a);
}

inline QByteArray payloadOf(const std::vector<std::shared_ptr<orvalen::entity::Record>>& records)
{
    if (records.empty())
        return {};
    auto amf = platform::amf::Amf3Encoder::encode(listOf(records));
    return platform::amf::Zlib::deflate(*amf);
}

class FakeCodeCacheSource : public orvalen::localdb::CodeCacheSource {
public:
    std::vector<std::shared_ptr<orvalen::entity::Record>> versions;
    QHash<QString, platform::core::Value> payloads;  // by entity name
    QStringList faultOn;                              // entity names whose download fails
    bool versionsFault = false;
    QStringList downloads;                            // entity names asked for, in order

    void findAllCodeCaches(Result success, Fault fault) override
    {
        later([=, this] { versionsFault ? fault("Channel.Call.Failed") : success(listOf(versions)); });
    }
    void findCompressedCache(const std::optional<QDateTime>& modifyDatetime, const QString& entityName, Result success,
                             Fault fault) override
    {
        downloads << entityName;
        sentDate = modifyDatetime;
        later([=, this] {
            if (faultOn.contains(entityName))
                fault("Server.Processing");
            else
                success(payloads.value(entityName, platform::core::Value::null()));
        });
    }
    void findCodecacheByCode(const QString& hotelId, const QString& entityName, Result success, Fault) override
    {
        asked << "findCodecacheByCode " + hotelId + " " + entityName;
        later([=, this] { success(serverVersion ? platform::core::Value(std::static_pointer_cast<platform::core::TypedObject>(serverVersion))
                                                : platform::core::Value::null()); });
    }
    void findCodeTransaction2(const QString& hotelId, const std::optional<QDateTime>&, Result success, Fault) override
    {
        asked << "findCodeTransaction2 " + hotelId;
        later([=, this] { success(listOf(transactions)); });
    }

    // For the refresh of one hotel's transaction codes.
    std::shared_ptr<orvalen::entity::Record> serverVersion;
    std::vector<std::shared_ptr<orvalen::entity::Record>> transactions;
    QStringList asked;

    std::optional<QDateTime> sentDate;

private:
    static void later(std::function<void()> fn) { platform::core::Scheduler::instance().callLater(0, std::move(fn)); }
};

} // namespace localdbtest
