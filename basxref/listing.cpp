/*
 * Writes the cross-reference results to the console and only reads the state it is given.
 * ReportModules prints a summary line per module; PrintListing has ListModule print a table of
 * each module's labels with the places that refer to them. KeptText puts the reasons for keeping a
 * label into words for that table. Module numbers start at 1, so using one as an index takes off
 * 1.
 */
#include "listing.h"

#include "common/console.h"
#include "common/text.h"
#include "cross_reference.h"
#include "objectdb/object_database.h"

namespace basxref {

namespace {

constexpr int32_t kNameColumn = 18;

std::string PadRight(std::string_view text, size_t width) {
  std::string padded(text);
  if (padded.size() < width) padded.append(width - padded.size(), ' ');
  return padded;
}

std::string PadLeft(const std::string& text, size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

std::string ReferenceText(const Basxref& state, int module, const ReferencePlace& reference) {
  const Module& from = state.modules[static_cast<size_t>(reference.module - 1)];
  std::string text = PlaceText(from, reference.place);
  if (reference.module != module) text += " of " + from.name;
  return text;
}

// A scope with no matching procedure in the state still gets a title, such as "procedure 3".
std::string ScopeTitle(const Basxref& state, int module, int32_t scope) {
  for (const Procedure& procedure : state.procedures) {
    if (procedure.module == module && procedure.ordinal == scope)
      return std::string(procedure.kind == 'F' ? "FUNCTION " : "SUB ") + procedure.name;
  }
  return "procedure " + std::to_string(scope);
}

void ListModule(const Basxref& state, int m) {
  const Module& module = state.modules[static_cast<size_t>(m - 1)];
  dos::WriteLine();
  dos::WriteLine("Labels of " + module.name);
  if (module.keptFor != 0) dos::WriteLine("  Every label is kept (" + module.keptReason + ").");
  if (module.labels.empty()) {
    dos::WriteLine("  (none)");
    return;
  }
  dos::WriteLine("  " + PadRight("Label", kNameColumn) + "  Line  Count  Referred to in");
  // Each group's references, in the order they were counted.
  std::vector<std::vector<const ReferencePlace*>> references(module.labels.size());
  // Collected by group, so labels that share a group each show all of its references. The vector
  // is sized by the label count, so a group number must be below that count.
  for (const auto& [group, place] : module.groupReferencePlaces) references[group].push_back(&place);
  int32_t scope = 0;
  for (size_t i = 0; i < module.labels.size(); ++i) {
    const Label& label = module.labels[i];
    // A heading appears whenever the scope differs from the previous label's, so labels must be
    // ordered by scope to get one heading per procedure. Module-level labels that come first get
    // none.
    if (label.scope != scope) {
      scope = label.scope;
      dos::WriteLine(scope == 0 ? std::string(" At module level:") : " In " + ScopeTitle(state, m, scope) + ":");
    }
    std::string referredFrom;
    for (const ReferencePlace* reference : references[label.group]) {
      if (!referredFrom.empty()) referredFrom += ", ";
      referredFrom += ReferenceText(state, m, *reference);
    }
    if (referredFrom.empty()) referredFrom = "-";
    dos::WriteLine("  " + PadRight(module.LabelName(label), kNameColumn) + PadLeft(std::to_string(label.place.line), 6) +
                   PadLeft(std::to_string(label.count), 7) + "  " + referredFrom);
    // The module's own reason already stands above the table, so only a further one calls for this
    // line. Its 18 + 17 = 35 blanks line it up with the references: 2 + 18 for the name, 6 for the
    // line, 7 for the count, 2 between.
    const uint16_t own = static_cast<uint16_t>(label.keptFor & ~module.keptFor);
    if (label.InInclude() || own != 0) dos::WriteLine(std::string(kNameColumn + 17, ' ') + "kept: " + KeptText(module, label));
  }
}

}  // namespace

std::string KeptText(const Module& module, const Label& label) {
  if (label.InInclude()) return "it is in " + module.includes[static_cast<size_t>(label.place.file - 1)];
  std::string text;
  // The bit may be a mask of several flags: in the first call either flag is enough, and the
  // shared reason is given once.
  auto add = [&](uint16_t bit, const std::string& why) {
    if ((label.keptFor & bit) == 0) return;
    if (!text.empty()) text += "; ";
    text += why;
  };
  add(kKeptForErl | kKeptForProblem, module.keptReason);
  add(kKeptNotAtLineStart, "it does not begin its line");
  add(kKeptNotSeparated, "no blank follows it");
  add(kKeptEarlierLine, "line " + std::to_string(label.earlierLine) + " begins the same way");
  add(kKeptMayContinue, "the line before may go on in its line");
  add(kKeptOnProcedureLine, "it stands on a SUB or FUNCTION line");
  add(kKeptTooLong, "it is longer than " + std::to_string(objectdb::kNameLength) + " characters");
  return text;
}

void ReportModules(const Basxref& state) {
  for (const Module& module : state.modules) {
    int32_t labels = 0;
    int32_t removable = 0;
    for (const Label& label : module.labels) {
      // Labels from include files are left out of both numbers.
      if (label.InInclude()) continue;
      ++labels;
      if (RecordedCount(label.count, label.keptFor != 0) < 2) ++removable;
    }
    std::string line = module.name + ": " + std::to_string(labels) + (labels == 1 ? " label, " : " labels, ") +
                       std::to_string(removable) + " removable";
    if (module.keptFor != 0) line += " (" + module.keptReason + ")";
    dos::WriteLine(line);
  }
}

void PrintListing(const Basxref& state) {
  for (int m = 1; m <= static_cast<int>(state.modules.size()); ++m) ListModule(state, m);
  dos::WriteLine();
}

}  // namespace basxref
