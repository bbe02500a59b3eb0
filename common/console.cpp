#include "common/console.h"

#include <algorithm>

#include "common/file_table.h"
#include "common/host.h"
#include "common/text.h"

namespace dos {

namespace {
struct Console {
  int32_t column = 0;
  bool inputEnded = false;
  bool answerMissing = false;  // the last line read found the end at once
  std::string typedAhead;  // terminal keys read but not yet delivered
  // A question on redirected standard output is also shown on the terminal
  // the answer comes from: the text since the last line end is kept for
  // that, and once shown, the rest of its line (the answer) follows it there.
  std::string openLine;
  bool lineOnScreen = false;    // the screen (a terminal) already shows it
  bool lineOnTerminal = false;  // shown there by us: mirror the rest
};
constexpr int kPollWaitMilliseconds = 20;
Console g_console;

bool OutputIsTerminal() { return host::IsTerminal(1); }

void LineEnded() {
  g_console.column = 0;
  g_console.openLine.clear();
  g_console.lineOnScreen = false;
  g_console.lineOnTerminal = false;
}

// Before an answer is read from the terminal: the question must be there.
void ShowQuestionOnTerminal() {
  Console& console = g_console;
  if (console.lineOnTerminal || console.lineOnScreen || console.openLine.empty()) return;
  if (OutputIsTerminal() || !host::IsTerminal(0)) return;
  host::WriteTerminal(console.openLine);
  console.lineOnTerminal = true;
}

// Function and cursor keys as the PC keyboard reports their scan codes.
std::string ExtendedKey(const std::string& sequence) {
  struct Key {
    const char* sequence;
    char scan;
  };
  static constexpr Key kKeys[] = {
      {"\033[A", 0x48},  {"\033[B", 0x50},  {"\033[C", 0x4D},  {"\033[D", 0x4B},
      {"\033[H", 0x47},  {"\033[F", 0x4F},  {"\033[1~", 0x47}, {"\033[4~", 0x4F},
      {"\033[2~", 0x52}, {"\033[3~", 0x53}, {"\033[5~", 0x49}, {"\033[6~", 0x51},
      {"\033OP", 0x3B},  {"\033OQ", 0x3C},  {"\033OR", 0x3D},  {"\033OS", 0x3E},
      {"\033[15~", 0x3F}, {"\033[17~", 0x40}, {"\033[18~", 0x41}, {"\033[19~", 0x42},
      {"\033[20~", 0x43}, {"\033[21~", 0x44},
  };
  for (const Key& key : kKeys)
    if (sequence == key.sequence) return std::string(1, '\0') + key.scan;
  return {};
}
}  // namespace

std::string CommandTail() {
  const std::string tail = host::CommandTail();
  size_t first = 0;
  while (first < tail.size() && (tail[first] == ' ' || tail[first] == '\t')) ++first;
  return tail.substr(first);
}

std::vector<std::string> CommandArguments() {
  std::vector<std::string> arguments;
  for (const std::string& argument : host::Arguments())
    if (!argument.empty()) arguments.push_back(argument);
  return arguments;
}

void WriteText(std::string_view text) {
  host::ReleaseKeyboard();  // a question's keys are over once output follows
  host::WriteStandard(1, text);
  g_console.column += static_cast<int32_t>(text.size());
  if (OutputIsTerminal()) return;
  g_console.openLine.append(text);
  if (g_console.lineOnTerminal) host::WriteTerminal(text);
}

void WriteLine(std::string_view text) {
  host::ReleaseKeyboard();
  std::string line(text);
  line += host::kLineEnd;
  host::WriteStandard(1, line);
  if (g_console.lineOnTerminal) host::WriteTerminal(line);
  LineEnded();
}

void NoteScreenShowsLine() { g_console.lineOnScreen = true; }

void WriteErrorLine(std::string_view text) {
  std::string line(text);
  line += host::kLineEnd;
  host::WriteStandard(2, line);
}

void WriteFatalLine(std::string_view text) {
  WriteLine(text);
  if (OutputIsTerminal() || host::OutputAndErrorShareFile()) return;
  WriteErrorLine(text);
}

bool AnswerMissing() { return g_console.answerMissing; }

void WriteNumber(int16_t number) { WriteLine(DecimalText(number) + " "); }

int32_t ConsoleColumn() { return g_console.column; }

std::string ReadConsoleLine(int limit) {
  host::ReleaseKeyboard();
  ShowQuestionOnTerminal();
  std::string line;
  g_console.answerMissing = false;
  for (bool first = true;; first = false) {
    const int byte = host::ReadStandardInputByte();
    if (byte < 0) {
      g_console.inputEnded = true;
      g_console.answerMissing = first;
      break;
    }
    if (byte == '\n') break;
    if (static_cast<int>(line.size()) < limit) line += static_cast<char>(byte);
  }
  // Enter from a DOS-style input file arrives as CR LF.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // The terminal's echo of Enter has ended the line there.
  g_console.lineOnTerminal = false;
  // From a file or pipe nobody saw the answer typed: it follows its
  // question, so that a log reads as a dialogue.
  if (!host::IsTerminal(0)) WriteLine(line);
  else if (!OutputIsTerminal()) WriteLine();
  else LineEnded();
  return line;
}

std::string PollKey() {
  if (!host::IsTerminal(0)) {
    if (g_console.inputEnded) return {};
    const int byte = host::ReadStandardInputByte();
    if (byte < 0) {
      g_console.inputEnded = true;
      return {};
    }
    return std::string(1, static_cast<char>(byte));
  }
  // Raw mode before the question is shown, so that no key typed in answer
  // is echoed.
  host::HoldKeyboard();
  ShowQuestionOnTerminal();
  // A short wait keeps a program that polls in a loop from spinning the CPU;
  // keys typed together are kept for the next calls.
  if (g_console.typedAhead.empty()) g_console.typedAhead = host::ReadTerminalKeys(kPollWaitMilliseconds);
  std::string& keys = g_console.typedAhead;
  if (keys.empty()) return {};
  if (keys[0] == '\0' && keys.size() > 1) {
    std::string key = keys.substr(0, 2);
    keys.erase(0, 2);
    return key;
  }
  if (keys[0] == '\033' && keys.size() > 1) {
    for (size_t length = std::min<size_t>(keys.size(), 5); length >= 2; --length) {
      const std::string extended = ExtendedKey(keys.substr(0, length));
      if (!extended.empty()) {
        keys.erase(0, length);
        return extended;
      }
    }
  }
  std::string key = keys.substr(0, 1);
  keys.erase(0, 1);
  // Raw input takes the interrupt key from the terminal; it must still end
  // the program as it does everywhere else (with the terminal's modes back).
  // A question is asked before anything is committed: what was begun goes,
  // so no leftover stands in the way of the next run.
  if (key == "\x03") {
    DiscardAllReplacements();
    host::RaiseInterrupt();
  }
  return key;
}

bool KeyboardExhausted() { return !host::IsTerminal(0) && g_console.inputEnded; }

}  // namespace dos
