#include "cross_reference.h"

#include <algorithm>

#include "common/text.h"

namespace basxref {

namespace {

using LabelIndex = std::unordered_map<std::string, std::vector<size_t>>;

std::string ScopedKey(int32_t scope, std::string_view key) {
  std::string scoped = std::to_string(scope);
  scoped += ' ';
  scoped += key;
  return scoped;
}

LabelIndex IndexLabels(const Module& module) {
  LabelIndex index;
  for (size_t i = 0; i < module.labels.size(); ++i)
    index[ScopedKey(module.labels[i].scope, module.labels[i].key)].push_back(i);
  return index;
}

// QuickBASIC looks for these at module level even from inside a procedure
// (ON ERROR and the event traps, RESTORE of DATA, RUN); RESUME from a
// handler at module level. Counting them there as well only keeps labels.
bool AlsoAtModuleLevel(ReferenceKind kind) {
  return kind == ReferenceKind::Trap || kind == ReferenceKind::Restore ||
         kind == ReferenceKind::Resume || kind == ReferenceKind::Run;
}

void Count(Module& target, const LabelIndex& index, const std::string& scopedKey, int from,
           const Place& place, std::vector<size_t>& counted) {
  const auto found = index.find(scopedKey);
  if (found == index.end()) return;
  for (size_t i : found->second) {
    // One reference counts once for a label, however it was reached.
    if (std::find(counted.begin(), counted.end(), i) != counted.end()) continue;
    counted.push_back(i);
    target.labels[i].references.push_back({from, place});
  }
}

void CountReferences(Basxref& state, const std::vector<LabelIndex>& indexes, int m) {
  Module& module = state.modules[static_cast<size_t>(m - 1)];
  const LabelIndex& index = indexes[static_cast<size_t>(m - 1)];
  std::vector<size_t> counted;
  for (const Reference& reference : module.references) {
    counted.clear();
    const std::string own = ScopedKey(reference.scope, reference.key);
    const bool found = index.count(own) != 0;
    Count(module, index, own, m, reference.place, counted);
    // A procedure without such a label of its own cannot reach one; the
    // reference still counts at module level rather than not at all.
    if (reference.scope != 0 && (!found || AlsoAtModuleLevel(reference.kind)))
      Count(module, index, ScopedKey(0, reference.key), m, reference.place, counted);
    // RUN starts the program over, in its main module.
    if (reference.kind == ReferenceKind::Run && m != 1) {
      std::vector<size_t> none;
      Count(state.modules[0], indexes[0], ScopedKey(0, reference.key), m, reference.place, none);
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
    const auto lines = module.lineStarts.find(dos::UpperCase(label.name));
    int32_t first = 0;
    if (lines != module.lineStarts.end()) {
      const auto at = std::lower_bound(lines->second.begin(), lines->second.end(), from);
      if (at != lines->second.end()) first = *at;
    }
    if (first == label.readLine) {
      from = label.readLine + 1;
    } else if (first != 0 && first < label.readLine) {
      label.keptFor |= kKeptEarlierLine;
      label.earlierLine = first;
    } else {
      label.keptFor |= kKeptNotSeparated;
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
  std::unordered_map<std::string, size_t> procedures;
  for (size_t i = 0; i < state.procedures.size(); ++i)
    procedures.emplace(BaseName(dos::UpperCase(state.procedures[i].name)), i);
  if (procedures.empty()) return;
  for (Module& module : state.modules) {
    for (Name& name : module.names) {
      const auto found = procedures.find(BaseName(dos::UpperCase(name.name)));
      if (found == procedures.end() || name.constant) continue;
      state.procedures[found->second].count += name.count;
      name.count = 0;
    }
  }
}

}  // namespace

int16_t RecordedCount(int32_t count, bool kept) {
  if (kept && count < 2) count = 2;
  return static_cast<int16_t>(std::clamp<int32_t>(count, INT16_MIN, INT16_MAX));
}

void CrossReference(Basxref& state) {
  std::vector<LabelIndex> indexes;
  for (const Module& module : state.modules) indexes.push_back(IndexLabels(module));
  for (int m = 1; m <= static_cast<int>(state.modules.size()); ++m) CountReferences(state, indexes, m);
  for (Module& module : state.modules) {
    for (Label& label : module.labels) {
      label.count = static_cast<int32_t>(std::min<size_t>(label.references.size(), INT32_MAX - 1)) + 1;
      label.keptFor |= module.keptFor;
    }
    CheckRemovals(module);
  }
  CountProcedureNames(state);
}

}  // namespace basxref
