#include "cross_reference.h"

#include <algorithm>
#include <new>

#include "common/console.h"
#include "common/files.h"
#include "common/text.h"

namespace basxref {

namespace {

// The labels of one key in one scope form a group: a reference counts for
// all of them at once, so that labels defined again and again cost no more
// than one. A group is known by its first label, whose count holds the
// group's references until CrossReference; the index of groups holds those
// first labels alone (4 bytes a slot), their keys read from their names.
constexpr uint32_t kNoGroup = UINT32_MAX;

// The label's text as its key reads it (LabelKey without a copy): a line
// number without its leading zeros, an alphanumeric label without its
// colon, compared in upper case.
std::string_view KeyText(std::string_view name) {
  if (!name.empty() && name[0] >= '0' && name[0] <= '9') {
    const size_t first = name.find_first_not_of('0');
    return first == std::string_view::npos ? name.substr(name.size() - 1) : name.substr(first);
  }
  if (!name.empty() && name.back() == ':') name.remove_suffix(1);
  return name;
}

bool SameKey(std::string_view name, std::string_view key) {
  const std::string_view text = KeyText(name);
  if (text.size() != key.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (dos::UpperChar(text[i]) != key[i]) return false;
  return true;
}

uint64_t GroupHash(int32_t scope, std::string_view keyText) {
  return UpperHash(keyText, static_cast<uint32_t>(scope));
}

// The slot of the group of key in scope, or the free slot where it goes.
size_t GroupSlot(const Module& module, std::string_view key, int32_t scope) {
  const size_t mask = module.groupSlots.size() - 1;
  for (size_t at = GroupHash(scope, key) & mask;; at = (at + 1) & mask) {
    const uint32_t first = module.groupSlots[at];
    if (first == kNoGroup) return at;
    const Label& label = module.labels[first];
    if (label.scope == scope && SameKey(module.LabelName(label), key)) return at;
  }
}

void PlaceGroup(Module& module, uint32_t first) {
  const Label& label = module.labels[first];
  const size_t mask = module.groupSlots.size() - 1;
  size_t at = GroupHash(label.scope, KeyText(module.LabelName(label))) & mask;
  while (module.groupSlots[at] != kNoGroup) at = (at + 1) & mask;
  module.groupSlots[at] = first;
}

// Makes the index of groups, or makes it larger, from the labels.
void IndexGroups(Module& module, size_t slots) {
  module.groupSlots.assign(slots, kNoGroup);
  for (size_t i = 0; i < module.labels.size(); ++i)
    if (module.labels[i].group == i) PlaceGroup(module, static_cast<uint32_t>(i));
}

// The first label of the group of key in scope, or kNoGroup.
uint32_t FindGroup(const Module& module, std::string_view key, int32_t scope) {
  if (module.groupSlots.empty()) return kNoGroup;
  return module.groupSlots[GroupSlot(module, key, scope)];
}

// The main module's index is made again when a later module's RUN needs it.
Module& MainModule(Basxref& state) {
  Module& main = state.modules[0];
  if (main.groupSlots.empty() && !main.labels.empty()) {
    size_t slots = 16;
    while (slots < main.groups * 2) slots *= 2;
    IndexGroups(main, slots);
  }
  return main;
}

// QuickBASIC looks for these at module level even from inside a procedure
// (ON ERROR and the event traps, RESTORE of DATA, RUN); RESUME from a
// handler at module level. Counting them there as well only keeps labels.
bool AlsoAtModuleLevel(ReferenceKind kind) {
  return kind == ReferenceKind::TrapGoto || kind == ReferenceKind::TrapGosub ||
         kind == ReferenceKind::Restore || kind == ReferenceKind::Resume || kind == ReferenceKind::Run;
}

// Counts the reference for the labels of the key in one scope; true when
// there is such a label.
bool Count(Module& target, std::string_view key, int32_t scope, int from, const Place& place, bool listing) {
  const uint32_t group = FindGroup(target, key, scope);
  if (group == kNoGroup) return false;
  int32_t& references = target.labels[group].count;
  if (references < INT32_MAX) ++references;
  if (listing) target.groupReferencePlaces.push_back({group, {from, place}});
  return true;
}

std::string_view StatementWord(ReferenceKind kind) {
  switch (kind) {
    case ReferenceKind::Goto: return "GOTO";
    case ReferenceKind::Gosub: return "GOSUB";
    case ReferenceKind::TrapGoto: return "ON ... GOTO";
    case ReferenceKind::TrapGosub: return "ON ... GOSUB";
    case ReferenceKind::Then: return "THEN";
    case ReferenceKind::Else: return "ELSE";
    case ReferenceKind::Restore: return "RESTORE";
    case ReferenceKind::Resume: return "RESUME";
    case ReferenceKind::Return: return "RETURN";
    case ReferenceKind::Run: return "RUN";
  }
  return "GOTO";
}

// A reference that reaches no label is worth a word, unless it need not
// name one: ON ERROR GOTO 0 and RESUME 0 name no line, and a name alone
// after THEN or ELSE may call a SUB.
bool WarnsWhenMissing(ReferenceKind kind, std::string_view key) {
  const bool number = !key.empty() && key[0] >= '0' && key[0] <= '9';
  if (key == "0" && (kind == ReferenceKind::TrapGoto || kind == ReferenceKind::Resume)) return false;
  if (!number && (kind == ReferenceKind::Then || kind == ReferenceKind::Else)) return false;
  return true;
}

}  // namespace

void AddToGroup(Module& module, size_t index) {
  if (index >= kNoGroup) throw std::bad_alloc();  // beyond what memory can hold
  Label& label = module.labels[index];
  label.group = kNoGroup;  // not in the index yet, when it is made larger
  if ((module.groups + 1) * 2 > module.groupSlots.size())
    IndexGroups(module, module.groupSlots.empty() ? 16 : module.groupSlots.size() * 2);
  const size_t at = GroupSlot(module, KeyText(module.LabelName(label)), label.scope);
  if (module.groupSlots[at] == kNoGroup) {
    module.groupSlots[at] = static_cast<uint32_t>(index);
    label.group = static_cast<uint32_t>(index);
    label.count = 0;
    ++module.groups;
  } else {
    label.group = module.groupSlots[at];
  }
}

bool CountAtOnce(Basxref& state, int m, std::string_view key, ReferenceKind kind, int32_t scope,
                 const Place& place) {
  // The listing gives each label's references in the order they stand.
  if (state.listing) return false;
  Module& module = state.modules[static_cast<size_t>(m - 1)];
  // A label seen already is there at the end too; one not seen yet may
  // still come, so the reference waits.
  if (FindGroup(module, key, scope) == kNoGroup) return false;
  const bool moduleLevelToo = scope != 0 && AlsoAtModuleLevel(kind);
  if (moduleLevelToo && FindGroup(module, key, 0) == kNoGroup) return false;
  Count(module, key, scope, m, place, false);
  if (moduleLevelToo) Count(module, key, 0, m, place, false);
  if (kind == ReferenceKind::Run && m != 1) Count(MainModule(state), key, 0, m, place, false);
  return true;
}

void CountReferences(Basxref& state, int m) {
  Module& module = state.modules[static_cast<size_t>(m - 1)];
  std::string number;
  for (const Reference& reference : module.references) {
    std::string_view key;
    if (reference.IsNumber()) {
      number = std::to_string(reference.key);
      key = number;
    } else {
      key = CountedAt(module.referenceKeys, reference.key);
    }
    const ReferenceKind kind = reference.Kind();
    const Place place = reference.At();
    bool found = Count(module, key, reference.scope, m, place, state.listing);
    // A procedure without such a label of its own cannot reach one; the
    // reference still counts at module level rather than not at all.
    if (reference.scope != 0 && (!found || AlsoAtModuleLevel(kind)))
      found = Count(module, key, 0, m, place, state.listing) || found;
    // RUN starts the program over, in its main module.
    if (kind == ReferenceKind::Run && m != 1)
      found = Count(MainModule(state), key, 0, m, place, state.listing) || found;
    if (!found && WarnsWhenMissing(kind, key)) {
      std::string where = module.name;
      if (kind == ReferenceKind::Run && m != 1) where += " or " + state.modules[0].name;
      dos::WriteErrorLine("basxref: " + module.name + " " + PlaceText(module, place) + ": " +
                          std::string(StatementWord(kind)) + " " + std::string(key) + ": no label " +
                          std::string(key) + " in " + where);
    }
  }
  // Only the counts are needed from here on. RUN in a later module, which
  // reaches the main module's labels, builds its index again.
  module.references = {};
  module.referenceKeys = {};
  module.groupSlots = {};
}

namespace {

// NUMSHEAR takes a module's removable labels in order and blanks each at the
// first line from where it stands that begins with it. A label it would find
// on a wrong line, or not at all, must not be offered.
void CheckRemovals(Module& module) {
  int32_t from = 1;
  for (Label& label : module.labels) {
    if (!label.startsLine || label.keptFor != 0 || label.count >= 2) continue;
    if (!label.beginsItsLine) {
      label.keptFor |= kKeptNotSeparated;
    } else if (label.earlierLine >= from) {
      label.keptFor |= kKeptEarlierLine;
    } else {
      from = label.ReadLine() + 1;
    }
  }
}

std::string BaseName(std::string_view upper) {
  if (!upper.empty() && std::string_view("%&!#$@").find(upper.back()) != std::string_view::npos)
    upper.remove_suffix(1);
  return std::string(upper);
}

// A name that a SUB, FUNCTION or DEF FN defines counts for it, in whatever
// module it is used; it is no variable then.
void CountProcedureNames(Basxref& state) {
  TextIndex procedures;
  for (size_t i = 0; i < state.procedures.size(); ++i) {
    bool added = false;
    procedures.FindOrAdd(BaseName(dos::UpperCase(state.procedures[i].name)), static_cast<int32_t>(i), added);
  }
  if (procedures.Size() == 0) return;
  for (Module& module : state.modules) {
    for (Name& name : module.names) {
      const int32_t* found = procedures.Find(BaseName(dos::UpperCase(name.name)));
      if (found == nullptr || name.constant) continue;
      state.procedures[static_cast<size_t>(*found)].count += name.count;
      name.count = 0;
    }
  }
}

// A module that another one (or itself) includes is read there too, and
// references there count for that reading's labels, not for the module's.
void KeepIncludedModules(Basxref& state) {
  for (const Module& including : state.modules) {
    for (const std::string& include : including.includes) {
      for (Module& module : state.modules) {
        if (module.keptFor != 0 || !dos::SameFile(include, module.name)) continue;
        module.keptFor = kKeptForProblem;
        module.keptReason = "the module is included by " + including.name;
      }
    }
  }
}

}  // namespace

int16_t RecordedCount(int32_t count, bool kept) {
  if (kept && count < 2) count = 2;
  return static_cast<int16_t>(std::clamp<int32_t>(count, INT16_MIN, INT16_MAX));
}

void CrossReference(Basxref& state) {
  KeepIncludedModules(state);
  for (Module& module : state.modules) {
    // A group's first label comes before the others of its group.
    for (size_t i = 0; i < module.labels.size(); ++i) {
      Label& label = module.labels[i];
      label.count = label.group == i ? std::min(label.count, INT32_MAX - 1) + 1 : module.labels[label.group].count;
      label.keptFor |= module.keptFor;
    }
    CheckRemovals(module);
  }
  for (Module& module : state.modules) module.groupSlots = {};
  CountProcedureNames(state);
}

}  // namespace basxref
