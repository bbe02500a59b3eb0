#include "cross_reference.h"

#include <algorithm>

#include "common/console.h"
#include "common/files.h"
#include "common/text.h"

namespace basxref {

namespace {

// The labels of one key in one scope form a group: a reference counts for
// all of them at once, so that labels defined again and again cost no
// more than one.
// The key of a group: the scope, seven bits a byte (most scopes take one),
// then the label's key.
void GroupKey(int32_t scope, std::string_view key, std::string& text) {
  text.clear();
  auto bits = static_cast<uint32_t>(scope);
  for (; bits >= 0x80; bits >>= 7) text += static_cast<char>((bits & 0x7F) | 0x80);
  text += static_cast<char>(bits);
  text.append(key);
}

// Builds the main module's index again, with the same groups, when a later
// module's RUN needs it.
void GroupLabels(Module& module) {
  module.groupIndex.Reserve(module.labels.size());
  std::string key;
  int32_t groups = 0;
  for (Label& label : module.labels) {
    GroupKey(label.scope, LabelKey(module.LabelName(label)), key);
    bool added = false;
    label.group = static_cast<uint32_t>(module.groupIndex.FindOrAdd(key, groups, added));
    if (added) ++groups;
  }
  module.groupReferences.resize(static_cast<size_t>(groups));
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
bool Count(Module& target, std::string_view key, int32_t scope, int from, const Place& place, bool listing,
           std::string& groupKey) {
  GroupKey(scope, key, groupKey);
  const int32_t* group = target.groupIndex.Find(groupKey);
  if (group == nullptr) return false;
  int32_t& references = target.groupReferences[static_cast<size_t>(*group)];
  if (references < INT32_MAX) ++references;
  if (listing) target.groupReferencePlaces.push_back({static_cast<uint32_t>(*group), {from, place}});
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

bool HasGroup(const Module& module, std::string_view key, int32_t scope, std::string& groupKey) {
  GroupKey(scope, key, groupKey);
  return module.groupIndex.Find(groupKey) != nullptr;
}

Module& MainModule(Basxref& state) {
  Module& main = state.modules[0];
  if (main.groupIndex.Size() == 0 && !main.labels.empty()) GroupLabels(main);
  return main;
}

}  // namespace

void AddToGroup(Module& module, Label& label) {
  std::string key;
  GroupKey(label.scope, LabelKey(module.LabelName(label)), key);
  bool added = false;
  label.group = static_cast<uint32_t>(
      module.groupIndex.FindOrAdd(key, static_cast<int32_t>(module.groupReferences.size()), added));
  if (added) module.groupReferences.push_back(0);
}

bool CountAtOnce(Basxref& state, int m, std::string_view key, ReferenceKind kind, int32_t scope,
                 const Place& place) {
  // The listing gives each label's references in the order they stand.
  if (state.listing) return false;
  Module& module = state.modules[static_cast<size_t>(m - 1)];
  std::string groupKey;
  // A label seen already is there at the end too; one not seen yet may
  // still come, so the reference waits.
  if (!HasGroup(module, key, scope, groupKey)) return false;
  const bool moduleLevelToo = scope != 0 && AlsoAtModuleLevel(kind);
  if (moduleLevelToo && !HasGroup(module, key, 0, groupKey)) return false;
  Count(module, key, scope, m, place, false, groupKey);
  if (moduleLevelToo) Count(module, key, 0, m, place, false, groupKey);
  if (kind == ReferenceKind::Run && m != 1) Count(MainModule(state), key, 0, m, place, false, groupKey);
  return true;
}

void CountReferences(Basxref& state, int m) {
  Module& module = state.modules[static_cast<size_t>(m - 1)];
  std::string groupKey;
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
    bool found = Count(module, key, reference.scope, m, place, state.listing, groupKey);
    // A procedure without such a label of its own cannot reach one; the
    // reference still counts at module level rather than not at all.
    if (reference.scope != 0 && (!found || AlsoAtModuleLevel(kind)))
      found = Count(module, key, 0, m, place, state.listing, groupKey) || found;
    // RUN starts the program over, in its main module.
    if (kind == ReferenceKind::Run && m != 1)
      found = Count(MainModule(state), key, 0, m, place, state.listing, groupKey) || found;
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
  module.groupIndex = {};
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
    for (Label& label : module.labels) {
      label.count = std::min(module.groupReferences[label.group], INT32_MAX - 1) + 1;
      label.keptFor |= module.keptFor;
    }
    CheckRemovals(module);
  }
  for (Module& module : state.modules) module.groupIndex = {};
  CountProcedureNames(state);
}

}  // namespace basxref
