#pragma once
// The bill the cart would be bound to. Nothing assigns one, so every cart is sent or held
// through the table map; a successful send or hold sets it back to none.
#include "entity/PosMaster.h"

#include <memory>

namespace orvalen::localdb {

class LocalMaster {
public:
    LocalMaster() = delete;
    static inline std::shared_ptr<entity::PosMaster> posmaster;
};

} // namespace orvalen::localdb
