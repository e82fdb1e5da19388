/*
 * Converts a whole packet between bytes and its header and body lists, handing each value to the
 * AMF0 codec. Decoding runs one cursor through envelope and values, so what the value decoder
 * consumes decides where the next field starts. Encoding builds each value in a separate buffer
 * first, because its exact length has to precede it.
 */
#include "AmfPacket.h"

#include "Amf0Decoder.h"
#include "Amf0Encoder.h"
#include "AmfReader.h"

namespace platform::amf {

AmfResult<AmfPacket> AmfPacket::decode(QByteArrayView data)
{
    AmfReader in(data);
    return decodeGuarded<AmfPacket>(in, true, [&] {
        AmfPacket packet;
        packet.version = in.u16();
        if (packet.version != 0 && packet.version != 3)
            in.fail(QStringLiteral("unknown AMF packet version %1").arg(packet.version));
        Amf0Decoder decoder(in, Amf0Decoder::Options{});

        const quint16 headerCount = in.u16();
        // Runs before the reserve, so a count the data cannot hold fails without allocating: 1000
        // headers need at least 8000 more bytes.
        in.needItems(headerCount, 8, "header");  // name length, flag, length, marker
        packet.headers.reserve(headerCount);
        for (quint16 i = 0; i < headerCount; ++i) {
            Header h;
            h.name = decoder.readUtf8();
            h.mustUnderstand = in.u8() != 0;
            // The four length bytes must still be consumed, or the value's marker would be read
            // from them.
            in.u32();
            // One decoder serves all values, so references must start afresh here or an index
            // could resolve to something from an earlier header.
            decoder.reset();
            h.value = decoder.readValue();
            packet.headers.push_back(std::move(h));
        }

        const quint16 bodyCount = in.u16();
        in.needItems(bodyCount, 9, "body");  // two URI lengths, length, marker
        packet.bodies.reserve(bodyCount);
        for (quint16 i = 0; i < bodyCount; ++i) {
            Body b;
            b.targetUri = decoder.readUtf8();
            b.responseUri = decoder.readUtf8();
            in.u32();
            decoder.reset();
            b.value = decoder.readValue();
            packet.bodies.push_back(std::move(b));
        }
        return packet;
    });
}

AmfResult<QByteArray> AmfPacket::encode() const
{
    QByteArray out;
    auto u16 = [&out](quint16 v) { out.append(char(v >> 8)).append(char(v)); };
    auto u32 = [&out](quint32 v) { out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v)); };
    QByteArray scratch;
    // Used only for its string writer, which fills scratch; utf empties scratch first so that
    // earlier names are not copied again.
    Amf0Encoder names(scratch, Amf0Encoder::Options{});
    auto utf = [&](const QString& s) {
        scratch.clear();
        names.writeUtf8(s);
        out.append(scratch);
    };
    auto value = [&](const core::Value& v) -> bool {
        AmfResult<QByteArray> r = Amf0Encoder::encode(v, Amf0Encoder::Options{});
        if (!r)
            return false;
        u32(quint32(r->size()));
        out.append(*r);
        return true;
    };
    // Both counts are 16-bit fields: without this check, 65536 bodies would be written as a count
    // of 0.
    if (headers.size() > 0xffff || bodies.size() > 0xffff)
        return AmfResult<QByteArray>::failure(QStringLiteral("more than 65535 headers or bodies"));
    u16(version);
    u16(quint16(headers.size()));
    for (const Header& h : headers) {
        utf(h.name);
        out.append(char(h.mustUnderstand ? 1 : 0));
        if (!value(h.value))
            return AmfResult<QByteArray>::failure(QStringLiteral("header \"%1\" nests too deep").arg(h.name));
    }
    u16(quint16(bodies.size()));
    for (const Body& b : bodies) {
        utf(b.targetUri);
        utf(b.responseUri);
        if (!value(b.value))
            return AmfResult<QByteArray>::failure(QStringLiteral("body \"%1\" nests too deep").arg(b.responseUri));
    }
    return AmfResult<QByteArray>::success(std::move(out));
}

} // namespace platform::amf
