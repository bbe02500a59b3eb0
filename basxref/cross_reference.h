// Counting: every reference is given to the label it reaches, and every
// label that NUMSHEAR must not remove gets a count of at least 2.
#pragma once
#include "program.h"

namespace basxref {

// After every module is read: the references of each module are counted
// for its labels, procedure names are told from other names, and the
// labels that are not safe to remove are marked (Label::keptFor).
void CrossReference(Basxref& state);

// What the database gives as a label's Count: its count, at least 2 when it
// is kept, at most 32767 (a 16-bit count must never wrap round below 2).
int16_t RecordedCount(int32_t count, bool kept);

}  // namespace basxref
