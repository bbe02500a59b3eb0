#include "macros.h"

#include <algorithm>
#include <vector>

#include "common/console.h"
#include "common/system.h"
#include "common/text.h"
#include "tokens.h"

namespace prjmaint {

namespace {

constexpr std::string_view kSpecialCharacters = "$*@<?(";

// Entry index of the name (case-insensitive), or the count when it is new.
size_t FindMacro(const MakeState& state, std::string_view name) {
  const std::string upper = dos::UpperCase(name);
  size_t index = 0;
  while (index < state.macroTable.size() && state.macroTable[index].name != upper) ++index;
  return index;
}

bool FindEnvironment(const std::vector<std::string>& block, std::string_view name, std::string& value) {
  for (const std::string& entry : block) {
    if (entry.empty()) break;
    const size_t equals = entry.find('=');
    if (equals == std::string::npos) continue;
    if (std::string_view(entry).substr(0, equals) == name) {
      value = entry.substr(equals + 1);
      return true;
    }
  }
  return false;
}

// The text that an expansion put into the line, with what produced it. A
// reference met again inside the text that it produced itself produces that
// text again, for ever -- provided the copy is followed by the same kind of
// character, the only thing outside its text that the scan looks at (a
// special character would join a run of them, the end of the line ends a
// name). Otherwise the copy is let run and compared at the next level.
struct ExpansionSpan {
  std::string source;  // "MX" for the macro X, "EX" for the variable X, "$@" for $@
  std::string shown;   // the name that a message gives
  size_t end;          // one past the span's last character
  int followedBy;      // FollowingKind of the character after it
};

enum FollowingKind { kEndOfText, kSpecialCharacter, kOtherCharacter };

// The text under expansion: the part already scanned, which only grows at
// its end, and the part still to scan, kept last character first. A
// reference replaced at the scan position then costs the length of its
// replacement, never the length of all the text behind it (which would make
// a long line with many references quadratic). Positions count from the
// start of the whole text.
class ScanText {
 public:
  explicit ScanText(std::string_view text) : rest_(text.rbegin(), text.rend()) {}

  size_t size() const { return scanned_.size() + rest_.size(); }
  char At(size_t position) const {
    if (position < scanned_.size()) return scanned_[position];
    return rest_[rest_.size() - 1 - (position - scanned_.size())];
  }
  // The first c at or after from (not before the scan position), or npos.
  size_t Find(char c, size_t from) const {
    const size_t skipped = from - scanned_.size();
    if (skipped >= rest_.size()) return std::string::npos;
    const size_t found = rest_.rfind(c, rest_.size() - 1 - skipped);
    return found == std::string::npos ? found : scanned_.size() + (rest_.size() - 1 - found);
  }
  std::string Substr(size_t from, size_t count) const {
    std::string part;
    for (size_t position = from; position < from + count && position < size(); ++position) part += At(position);
    return part;
  }
  // Replaces count characters at position (the characters before it are
  // scanned by now); the replacement is scanned next, or passed over.
  void Replace(size_t position, size_t count, std::string_view replacement, bool rescan) {
    while (scanned_.size() < position) {
      scanned_ += rest_.back();
      rest_.pop_back();
    }
    rest_.resize(rest_.size() - count);
    if (rescan) {
      rest_.append(replacement.rbegin(), replacement.rend());
    } else {
      scanned_ += replacement;
    }
  }
  std::string Take() {
    scanned_.append(rest_.rbegin(), rest_.rend());
    rest_.clear();
    return std::move(scanned_);
  }

 private:
  std::string scanned_;
  std::string rest_;  // last character first
};

int FollowingKindAt(const ScanText& text, size_t position) {
  if (position >= text.size()) return kEndOfText;
  return kSpecialCharacters.find(text.At(position)) != std::string_view::npos ? kSpecialCharacter : kOtherCharacter;
}

[[noreturn]] void StopRecursion(MakeState& state, std::string_view shown) {
  dos::WriteErrorLine("prjmaint: Macro `" + std::string(shown) + "' refers to itself!");
  StopMake(state, 1);
}

// Far beyond any line written by hand. A self-feeding definition that slips
// past the span test ends here, and so does a finite expansion of such a
// size; the message claims no loop, since it may not be one.
constexpr size_t kMaxExpandedLength = size_t{1} << 24;
constexpr long kMaxReplacements = 1000000;

[[noreturn]] void StopOverlongExpansion(MakeState& state, std::string_view shown) {
  dos::WriteErrorLine("prjmaint: Macro `" + std::string(shown) + "' expands too far!");
  StopMake(state, 1);
}

// A reference left in the text as written is most often a name forgotten
// or misspelt: it is named once a run, and the run goes on as before.
void WarnLeftAsWritten(MakeState& state, std::string_view reference, std::string_view name, bool defined) {
  if (!state.macrosWarned.insert(std::string(name)).second) return;
  const std::string why =
      defined ? "its value is empty" : "no macro or environment variable " + std::string(name) + " is defined";
  dos::WriteErrorLine("prjmaint: warning: " + std::string(reference) + " is left as written: " + why);
}

}  // namespace

void DefineMacro(MakeState& state, std::string& line, bool fromCommandLine) {
  const size_t equals = line.find('=');
  if (equals == std::string::npos) return;
  const std::string name = dos::TrimRight(dos::TrimLeft(std::string_view(line).substr(0, equals)));
  size_t index = FindMacro(state, name);
  if (index == state.macroTable.size()) {
    if (state.macroTable.size() == kMaxMacros) {
      dos::WriteErrorLine("prjmaint: Too many macros!  `" + dos::UpperCase(name) + "' is beyond the 100 allowed");
      StopMake(state, 1);
    }
    state.macroTable.push_back({dos::UpperCase(name), {}});
  } else if (!state.macroTable[index].value.empty() && state.macroTable[index].value[0] == ' ') {
    line.clear();
    return;
  }
  std::string value = dos::TrimLeft(std::string_view(line).substr(equals + 1));
  if (fromCommandLine) value.insert(0, 1, ' ');
  state.macroTable[index].value = std::move(value);
  line.clear();
}

std::string MacroValue(const MakeState& state, std::string_view name) {
  const size_t index = FindMacro(state, name);
  if (index < state.macroTable.size()) return state.macroTable[index].value;
  std::string value;
  FindEnvironment(dos::EnvironmentBlock(), name, value);
  return value;
}

void ExpandMacros(MakeState& state, std::string& line) {
  ScanText text(line);
  std::vector<ExpansionSpan> spans;
  size_t p = 0;
  long replacements = 0;
  // Taken once, when first needed: a line may look up a million names.
  std::vector<std::string> environment;
  bool environmentTaken = false;
  for (;;) {
    const size_t dollar = text.Find('$', p);
    if (dollar == std::string::npos) break;
    size_t q = dollar + 1;
    while (q < text.size() && kSpecialCharacters.find(text.At(q)) != std::string_view::npos) ++q;
    const std::string reference = text.Substr(dollar, q - dollar);

    std::string replacement;
    std::string source = reference;
    std::string shown = reference;
    // For "$(": the name as written and whether anything defines it.
    std::string name;
    bool defined = false;
    if (reference == "$$") {
      replacement = "$";
    } else if (reference == "$*") {
      replacement = BaseName(state.targetName);
    } else if (reference == "$**") {
      replacement = state.dependentsText;
    } else if (reference == "$@") {
      replacement = state.targetName;
    } else if (reference == "$<" || reference == "$??") {
      int32_t position = 1;
      replacement = NextToken(state.dependentsText, position, " \t,");
      source = "$<";
    } else if (reference == "$(") {
      // The name runs to the next ")" (or the end), which it uses up.
      const size_t close = q < text.size() ? text.Find(')', q) : std::string::npos;
      const size_t end = close == std::string::npos ? std::max(q, text.size()) : close;
      name = text.Substr(q, end - q);
      q = close == std::string::npos ? end : close + 1;
      const size_t index = FindMacro(state, name);
      if (index < state.macroTable.size()) {
        replacement = state.macroTable[index].value;
        shown = state.macroTable[index].name;
        source = "M" + shown;
        defined = true;
      } else {
        if (!environmentTaken) {
          environment = dos::EnvironmentBlock();
          environmentTaken = true;
        }
        defined = FindEnvironment(environment, name, replacement);
        shown = name;
        source = "E" + shown;
      }
    }

    if (replacement.empty()) {
      if (reference == "$(") WarnLeftAsWritten(state, text.Substr(dollar, q - dollar), name, defined);
      p = dollar + 1;
      continue;
    }
    // Spans behind the reference are over; spans that it reaches out of no
    // longer hold only their own text.
    while (!spans.empty() && spans.back().end < q) spans.pop_back();
    const bool named = reference != "$$";
    if (named) {
      for (auto span = spans.rbegin(); span != spans.rend(); ++span) {
        if (span->source != source) continue;
        if (span->followedBy == FollowingKindAt(text, q)) StopRecursion(state, shown);
        break;
      }
    }
    const size_t length = replacement.size();
    if (++replacements > kMaxReplacements || text.size() - (q - dollar) + length > kMaxExpandedLength)
      StopOverlongExpansion(state, spans.empty() ? shown : spans.front().shown);
    for (ExpansionSpan& span : spans) span.end = span.end + length - (q - dollar);
    const bool rescan = replacement.find('$') != std::string::npos;
    text.Replace(dollar, q - dollar, replacement, rescan);
    if (rescan) {
      if (named) spans.push_back({source, shown, dollar + length, FollowingKindAt(text, dollar + length)});
      p = dollar;
    } else {
      p = dollar + length;
    }
  }
  line = text.Take();
}

}  // namespace prjmaint
