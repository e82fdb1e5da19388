/*
 * Defines the descriptor through which timing notes are read, written, copied and observed.
 */
#include "PosTimingPluNote.h"

namespace orvalen::entity {

ORVALEN_DEFINE_RECORD(PosTimingPluNote, "entity", "com.orvalen.entity.PosTimingPluNote", ORVALEN_POSTIMINGPLUNOTE_FIELDS, .observable = true)

} // namespace orvalen::entity
