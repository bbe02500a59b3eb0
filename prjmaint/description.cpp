/*
 * Reads the description file as physical lines, as logical lines with comments cut and
 * continuations joined, and as inference rules and target lines. The loops here ask
 * DescriptionEnded before they take a line, and a read error ends the run with a message.
 * state.commentSeen passes from ReadLogicalLine to its callers, to tell a comment line from the
 * blank line that ends a block of commands.
 */
#include "description.h"

#include "common/console.h"
#include "common/errors.h"
#include "common/files.h"
#include "common/text.h"
#include "macros.h"
#include "tokens.h"

namespace prjmaint {

void StopOnDescriptionError(MakeState& state) {
  dos::WriteErrorLine("prjmaint: " + state.descFileName + " cannot be read: " + dos::ErrorMessage(dos::LastError()));
  StopMake(state, 1);
}

bool DescriptionEnded(MakeState& state) {
  if (!state.descEnded) {
    state.descEnded = dos::AtEnd(kDescFile);
    if (dos::LastError() != 0) StopOnDescriptionError(state);
  }
  return state.descEnded;
}

std::string ReadDescriptionLine(MakeState& state) {
  std::string line = dos::ReadLine(kDescFile);
  const int16_t error = dos::LastError();
  if (dos::IsReadFailure(error)) StopOnDescriptionError(state);
  return line;
}

std::string ReadLogicalLine(MakeState& state) {
  std::string result;
  while (!DescriptionEnded(state)) {
    std::string line = dos::TrimRight(ReadDescriptionLine(state));
    const size_t hash = line.find('#');
    // Counted from 1, so that 0 can mean no comment even when "#" opens the line.
    state.commentSeen = hash == std::string::npos ? 0 : static_cast<int32_t>(hash + 1);
    if (hash != std::string::npos) line.resize(hash);
    result += line;
    if (result.empty() || result.back() != '\\') break;
    // A macro definition may end in a folder's backslash, as in DIR=C:\BIN\, which stays part of
    // the value.
    if (line.find('=') != std::string::npos) break;
    result.back() = ' ';
  }
  return result;
}

void DefineRule(MakeState& state, std::string& line) {
  if (line.empty() || line[0] != '.') return;
  const std::string text = dos::TrimRight(dos::UpperCase(line));
  const size_t secondDot = text.find('.', 1);
  // A rule needs two extensions; a line with one defines nothing, but its
  // command lines are still its own.
  const bool useful = secondDot != std::string::npos;
  if (useful && state.ruleTable.size() == kMaxRules) {
    dos::WriteErrorLine("prjmaint: Too many rules!  `" + text + "' is beyond the 100 allowed");
    StopMake(state, 1);
  }
  Rule rule;
  if (useful) {
    rule.fromExtension = text.substr(0, secondDot);
    // In ".BAS.OBJ:" the second dot is at index 4 and the colon at 8, which gives ".BAS" and
    // ".OBJ".
    const size_t colon = text.find(':');
    const size_t end = colon == std::string::npos || colon < secondDot ? text.size() : colon;
    if (colon == std::string::npos || colon > secondDot) rule.toExtension = text.substr(secondDot, end - secondDot);
  }
  std::string last;
  while (!DescriptionEnded(state)) {
    last = ReadLogicalLine(state);
    if (!last.empty()) {
      rule.commandText += last;
      // The return separates the commands for NextRuleLine, which splits the text at it.
      rule.commandText += '\r';
    } else if (state.commentSeen == 0) {
      break;
    }
  }
  if (useful) state.ruleTable.push_back(std::move(rule));
  line = last;
}

bool IsPassedOver(const std::string& line) {
  return line.empty() || line[0] == ' ' || line[0] == '\t';
}

// On true, lastLine is the closing line; with no line left to read it keeps what the caller put
// in.
bool SkipInlineBlock(MakeState& state, std::string& lastLine) {
  while (!DescriptionEnded(state)) {
    lastLine = ReadDescriptionLine(state);
    if (lastLine.find("<<") != std::string::npos) return true;
  }
  return false;
}

std::vector<std::string> SplitTargetLine(MakeState& state, const std::string& line) {
  int32_t position = 1;
  std::string name = NextToken(line, position, ":");
  // A blank after the colon means a one-letter target, as in "A: B.OBJ". Otherwise the next colon
  // ends the name: in the example below it is at index 15, so position, counted from 1, becomes
  // 17, just past it. Without one the whole line is the name.
  if (position == 3 && line.size() >= 3 && line[2] != ' ' && line[2] != '\t') {
    // "C:\BIN\PROG.EXE: ..." -- the colon after the drive letter is part of the name.
    const size_t colon = line.find(':', 2);
    name = line.substr(0, colon == std::string::npos ? line.size() : colon);
    position = static_cast<int32_t>(colon == std::string::npos ? line.size() + 1 : colon + 2);
  }
  state.targetName = dos::TrimRight(dos::TrimLeft(name));

  // The name is used as written; the rest of the line is expanded.
  std::string rest = dos::MidText(line, position);
  ExpandMacros(state, rest);
  // Kept unsplit, as FindRule takes its own tokens from it.
  state.dependentsText = dos::TrimLeft(rest);

  std::vector<std::string> dependents;
  int32_t at = 1;
  for (;;) {
    std::string dependent = dos::TrimRight(dos::TrimLeft(NextToken(rest, at, " \t,")));
    if (dependent.empty()) break;
    dependents.push_back(std::move(dependent));
  }
  return dependents;
}

}  // namespace prjmaint
