#pragma once
// Adds named members to an ordered member list while decoding, keeping names unique (the
// last value wins). Small lists are searched; past a few dozen members a hash takes over, so
// a hostile object with many members cannot make decoding quadratic.
#include "platform/core/Value.h"

#include <QHash>
#include <QString>
#include <utility>
#include <vector>

namespace platform::amf {

class PropertyIndex {
public:
    void set(std::vector<std::pair<QString, core::Value>>& members, const QString& name, core::Value value)
    {
        if (members.size() < LinearLimit) {
            for (auto& m : members) {
                if (m.first == name) {
                    m.second = std::move(value);
                    return;
                }
            }
            members.emplace_back(name, std::move(value));
            return;
        }
        if (_index.isEmpty())
            for (size_t i = 0; i < members.size(); ++i)
                _index.insert(members[i].first, i);
        auto it = _index.constFind(name);
        if (it != _index.constEnd()) {
            members[*it].second = std::move(value);
            return;
        }
        _index.insert(name, members.size());
        members.emplace_back(name, std::move(value));
    }

private:
    static constexpr size_t LinearLimit = 48;
    QHash<QString, size_t> _index;
};

} // namespace platform::amf
