#pragma once
// Line groups per bill, looked up by account number (the last match wins). Nothing fills it.
#include "dto/LocalPluDto.h"

#include "platform/collections/ObservableList.h"

#include <memory>

namespace orvalen::localdb {

class LocalMenu {
public:
    LocalMenu() = delete;
    using Groups = platform::collections::ObservableList<std::shared_ptr<dto::LocalPluDto>>;
    static std::shared_ptr<Groups> list()
    {
        static const std::shared_ptr<Groups> groups = Groups::create();
        return groups;
    }
};

} // namespace orvalen::localdb
