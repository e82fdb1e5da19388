#pragma once
// The encoder's string reference table: finds a text sent before, or adds it as the next
// index. A payload of a few hundred thousand short texts makes this the encoder's hottest
// path, so it is an open-addressing table that keeps each text's hash next to its index:
// a probe compares texts only when their hashes match. The hash is seeded per process.
#include <QHashFunctions>
#include <QString>
#include <cstring>
#include <vector>

namespace platform::amf {

class TextTable {
public:
    // The index `text` was added under, or -1 after adding it as the next index.
    int findOrAdd(const QString& text)
    {
        if ((_texts.size() + 1) * 2 > _slots.size())
            grow();
        const quint64 h = hashOf(text);
        const size_t mask = _slots.size() - 1;
        for (size_t i = size_t(h) & mask;; i = (i + 1) & mask) {
            Slot& slot = _slots[i];
            if (slot.index < 0) {
                slot = Slot{quint32(h), qint32(_texts.size())};
                _texts.push_back(text);
                return -1;
            }
            if (slot.hash == quint32(h) && _texts[size_t(slot.index)] == text)
                return slot.index;
        }
    }

    int size() const { return int(_texts.size()); }

    void clear()
    {
        _slots.clear();
        _texts.clear();
    }

private:
    struct Slot {
        quint32 hash;
        qint32 index;  // -1: empty
    };

    void grow()
    {
        std::vector<Slot> old = std::move(_slots);
        _slots.assign(old.empty() ? 256 : old.size() * 2, Slot{0, -1});
        const size_t mask = _slots.size() - 1;
        for (const Slot& s : old) {
            if (s.index < 0)
                continue;
            // Positions come from the low 32 bits, which the slot keeps.
            size_t i = size_t(s.hash) & mask;
            while (_slots[i].index >= 0)
                i = (i + 1) & mask;
            _slots[i] = s;
        }
    }

    // A multiply-mix hash over 8-byte chunks of the UTF-16 data, finished as 64-bit murmur.
    static quint64 hashOf(const QString& text)
    {
        static const quint64 seed = quint64(QHashSeed::globalSeed()) | 1;
        const char* p = reinterpret_cast<const char*>(text.constData());
        qsizetype n = text.size() * qsizetype(sizeof(QChar));
        quint64 h = seed ^ (quint64(n) * 0x9e3779b97f4a7c15ULL);
        for (; n >= 8; p += 8, n -= 8) {
            quint64 k;
            std::memcpy(&k, p, 8);
            h = (h ^ (k * 0xff51afd7ed558ccdULL)) * 0xc4ceb9fe1a85ec53ULL;
            h ^= h >> 29;
        }
        if (n > 0) {
            quint64 k = 0;
            std::memcpy(&k, p, size_t(n));
            h = (h ^ (k * 0xff51afd7ed558ccdULL)) * 0xc4ceb9fe1a85ec53ULL;
        }
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ULL;
        h ^= h >> 33;
        return h;
    }

    std::vector<Slot> _slots;
    std::vector<QString> _texts;
};

} // namespace platform::amf
