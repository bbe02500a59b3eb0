#include "cross_reference.h"

#include <algorithm>

#include "common/files.h"
#include "common/text.h"

namespace basxref {

namespace {

// The labels of a module by key: the first with each key, and for every
// label the next one with the same key (in any scope).
struct LabelIndex {
  TextIndex first;
  std::vector<size_t> next;
};

constexpr size_t kNoLabel = SIZE_MAX;

LabelIndex IndexLabels(const Module& module) {
  LabelIndex index;
  index.first.Reserve(module.labels.size());
  index.next.assign(module.labels.size(), kNoLabel);
  for (size_t i = module.labels.size(); i-- > 0;) {
    bool added = false;
    int32_t& first = index.first.FindOrAdd(LabelKey(module.labels[i].name), static_cast<int32_t>(i), added);
    if (!added) {
      index.next[i] = static_cast<size_t>(first);
      first = static_cast<int32_t>(i);
    }
  }
  return index;
}

// QuickBASIC looks for these at module level even from inside a procedure
// (ON ERROR and the event traps, RESTORE of DATA, RUN); RESUME from a
// handler at module level. Counting them there as well only keeps labels.
bool AlsoAtModuleLevel(ReferenceKind kind) {
  return kind == ReferenceKind::Trap || kind == ReferenceKind::Restore ||
         kind == ReferenceKind::Resume || kind == ReferenceKind::Run;
}

// Counts the reference for the labels of the key in one scope; true when
// there is such a label.
bool Count(Module& target, const LabelIndex& index, const std::string& key, int32_t scope, int from,
           const Place& place, std::vector<size_t>& counted) {
  const int32_t* found = index.first.Find(key);
  if (found == nullptr) return false;
  bool any = false;
  for (size_t i = static_cast<size_t>(*found); i != kNoLabel; i = index.next[i]) {
    if (target.labels[i].scope != scope) continue;
    any = true;
    // One reference counts once for a label, however it was reached.
    if (std::find(counted.begin(), counted.end(), i) != counted.end()) continue;
    counted.push_back(i);
    ++target.labels[i].references;
    target.labelReferences.push_back({i, {from, place}});
  }
  return any;
}

void CountReferences(Basxref& state, const std::vector<LabelIndex>& indexes, int m) {
  Module& module = state.modules[static_cast<size_t>(m - 1)];
  const LabelIndex& index = indexes[static_cast<size_t>(m - 1)];
  std::vector<size_t> counted;
  module.labelReferences.reserve(module.labelReferences.size() + module.references.size());
  for (const Reference& reference : module.references) {
    counted.clear();
    const bool found = Count(module, index, reference.key, reference.scope, m, reference.place, counted);
    // A procedure without such a label of its own cannot reach one; the
    // reference still counts at module level rather than not at all.
    if (reference.scope != 0 && (!found || AlsoAtModuleLevel(reference.kind)))
      Count(module, index, reference.key, 0, m, reference.place, counted);
    // RUN starts the program over, in its main module.
    if (reference.kind == ReferenceKind::Run && m != 1) {
      std::vector<size_t> none;
      Count(state.modules[0], indexes[0], reference.key, 0, m, reference.place, none);
    }
  }
}

// NUMSHEAR takes a module's removable labels in order and blanks each at the
// first line from where it stands that begins with it. A label it would find
// on a wrong line, or not at all, must not be offered.
void CheckRemovals(Module& module) {
  int32_t from = 1;
  for (Label& label : module.labels) {
    if (label.readLine == 0 || label.keptFor != 0 || label.count >= 2) continue;
    if (!label.beginsItsLine) {
      label.keptFor |= kKeptNotSeparated;
    } else if (label.earlierLine >= from) {
      label.keptFor |= kKeptEarlierLine;
    } else {
      from = label.readLine + 1;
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
  std::vector<LabelIndex> indexes;
  for (const Module& module : state.modules) indexes.push_back(IndexLabels(module));
  for (int m = 1; m <= static_cast<int>(state.modules.size()); ++m) CountReferences(state, indexes, m);
  for (Module& module : state.modules) {
    for (Label& label : module.labels) {
      label.count = std::min(label.references, INT32_MAX - 1) + 1;
      label.keptFor |= module.keptFor;
    }
    CheckRemovals(module);
  }
  CountProcedureNames(state);
}

}  // namespace basxref
