// Counting: every reference is given to the label it reaches, and every
// label that NUMSHEAR must not remove gets a count of at least 2.
#pragma once
#include "state.h"

namespace basxref {

// As a label is read (the module's label index): it joins the group of the
// labels of its key in its scope (Label::group).
void AddToGroup(Module& module, size_t index);

// As a reference of module m is read: counts it when the labels it reaches
// are certain already (no label read later can change them); false when it
// must wait for the end of the module.
bool CountAtOnce(Basxref& state, int m, std::string_view key, ReferenceKind kind, int32_t scope,
                 const Place& place);

// Once module m is read (the main module before it): the references that
// waited are counted for the labels they reach, and each that reaches none
// is named on standard error. Frees the references and the index of groups.
void CountReferences(Basxref& state, int m);

// After every module is read: the counts are given to the labels,
// procedure names are told from other names, and the labels that are not
// safe to remove are marked (Label::keptFor).
void CrossReference(Basxref& state);

// What the database gives as a label's Count: its count, at least 2 when it
// is kept, at most 32767 (a 16-bit count must never wrap round below 2).
int16_t RecordedCount(int32_t count, bool kept);

}  // namespace basxref
