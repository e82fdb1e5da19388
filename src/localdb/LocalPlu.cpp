#include "LocalPlu.h"

namespace orvalen::localdb {

std::shared_ptr<LocalPlu::Lines> LocalPlu::list()
{
    // Made on first use: the list is an event dispatcher and needs the runtime set up.
    static const std::shared_ptr<Lines> lines = Lines::create();
    return lines;
}

} // namespace orvalen::localdb
