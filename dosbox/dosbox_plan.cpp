// Offers: MakePlan, Configuration, OuterBatch, DriverBatch, JobBatch,
// EnvironmentFixes, CommandBatch, BatchCopy, BatchNamedBy, TailLength,
// ParseExitCode, IsShortName.
#include "dosbox/dosbox_plan.h"

#include <algorithm>
#include <cstdlib>

namespace dos::dosbox {

namespace {

// Z: is DOSBox's own drive.
constexpr char kLastLetter = 'Y';

std::string UpperAscii(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return result;
}

// In a batch file "%" starts a variable; "%%" is a percent sign.
std::string EscapePercent(std::string_view text) {
  std::string result;
  for (char c : text) {
    result += c;
    if (c == '%') result += '%';
  }
  return result;
}

bool HoldsLineBreak(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\x1A\0", 4)) != std::string_view::npos;
}

// One of the characters outside double quotes: there DOSBox's command
// processor takes them as redirection.
bool HoldsUnquoted(std::string_view text, std::string_view characters) {
  bool quoted = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    else if (!quoted && characters.find(c) != std::string_view::npos) return true;
  }
  return false;
}

std::vector<std::string> Components(std::string_view path) {
  std::vector<std::string> parts;
  size_t from = 0;
  while (from <= path.size()) {
    size_t end = path.find('/', from);
    if (end == std::string_view::npos) end = path.size();
    if (end > from) parts.emplace_back(path.substr(from, end - from));
    from = end + 1;
  }
  return parts;
}

// The path of `path` below `directory` ("" when it is the directory itself);
// false when it is not inside it.
bool Below(const std::string& path, const std::string& directory, std::string& rest) {
  std::string root = directory;
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  if (path == root) {
    rest.clear();
    return true;
  }
  const std::string prefix = root == "/" ? root : root + "/";
  if (path.compare(0, prefix.size(), prefix) != 0) return false;
  rest = path.substr(prefix.size());
  return true;
}

// The DOS path ("\SUB\FILE") of a host path under the mount that holds it
// most closely, when every component on the way is a short name.
bool DosPathOf(const std::vector<Mount>& mounts, const std::string& path, char& letter,
               std::string& dosPath) {
  size_t best = 0;
  bool found = false;
  for (const Mount& mount : mounts) {
    std::string rest;
    if (!Below(path, mount.directory, rest) || (found && mount.directory.size() <= best)) continue;
    const std::vector<std::string> parts = Components(rest);
    if (!std::all_of(parts.begin(), parts.end(), [](const std::string& p) { return IsShortName(p); }))
      continue;
    std::string joined;
    for (const std::string& part : parts) joined += "\\" + UpperAscii(part);
    letter = mount.letter;
    dosPath = joined.empty() ? "\\" : joined;
    best = mount.directory.size();
    found = true;
  }
  return found;
}

bool LetterTaken(const std::vector<Mount>& mounts, char letter) {
  return std::any_of(mounts.begin(), mounts.end(), [letter](const Mount& m) { return m.letter == letter; });
}

// The first free letter from C upwards, or 0.
char FreeLetterUpwards(const std::vector<Mount>& mounts, char taken = 0) {
  for (char letter = 'C'; letter <= kLastLetter; ++letter)
    if (!LetterTaken(mounts, letter) && letter != taken) return letter;
  return 0;
}

std::string Directory(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string TempName(char drive, std::string_view name) {
  return std::string(1, drive) + ":\\" + std::string(name);
}

// The lines after a command that write ERRORLEVEL into RC: IF ERRORLEVEL n
// holds for every level of n and above, so the levels are tried downwards.
// Every line starts with "@" so that nothing is echoed whatever ECHO says.
std::string ExitCodeLines(char tempDrive) {
  const std::string rc = TempName(tempDrive, "RC");
  std::string lines;
  for (int level = 255; level >= 1; --level)
    lines += "@IF ERRORLEVEL " + std::to_string(level) + " GOTO QBRC" + std::to_string(level) + "\r\n";
  lines += "@ECHO 0 >" + rc + "\r\n@GOTO QBRCEND\r\n";
  for (int level = 255; level >= 1; --level)
    lines += ":QBRC" + std::to_string(level) + "\r\n@ECHO " + std::to_string(level) + " >" + rc +
             "\r\n@GOTO QBRCEND\r\n";
  lines += ":QBRCEND\r\n";
  return lines;
}

}  // namespace

bool IsShortName(std::string_view name) {
  static constexpr std::string_view kRefused = " \"*+,./:;<=>?[\\]|";
  const size_t dot = name.find('.');
  const std::string_view stem = name.substr(0, dot);
  const std::string_view extension = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
  if (stem.empty() || stem.size() > 8 || extension.size() > 3) return false;
  if (dot != std::string_view::npos && extension.empty()) return false;
  for (std::string_view part : {stem, extension})
    for (char c : part)
      if (static_cast<unsigned char>(c) < 0x21 || kRefused.find(c) != std::string_view::npos) return false;
  return true;
}

Plan MakePlan(const Request& request) {
  Plan plan;
  for (const Mount& drive : request.drives) {
    if (drive.letter < 'A' || drive.letter > kLastLetter || LetterTaken(plan.mounts, drive.letter)) continue;
    plan.mounts.push_back(drive);
  }
  for (const Mount& mount : plan.mounts)
    if (mount.directory.find('"') != std::string::npos || HoldsLineBreak(mount.directory)) {
      plan.failure = "the folder of drive " + std::string(1, mount.letter) +
                     ": has a name DOSBox cannot mount";
      return plan;
    }
  if (request.currentDirectory.find('"') != std::string::npos || HoldsLineBreak(request.currentDirectory)) {
    plan.failure = "the current folder has a name DOSBox cannot mount";
    return plan;
  }

  // The current folder: inside a drive when DOS can name the way there, else
  // a drive of its own.
  if (!DosPathOf(plan.mounts, request.currentDirectory, plan.currentDrive, plan.currentDirectory)) {
    plan.currentDrive = FreeLetterUpwards(plan.mounts);
    if (plan.currentDrive == 0) {
      plan.failure = "no drive letter is left for the current folder";
      return plan;
    }
    plan.mounts.push_back({plan.currentDrive, request.currentDirectory});
    plan.currentDirectory = "\\";
  }

  std::string programName;
  if (!request.program.empty()) {
    const std::string base = BaseName(request.program);
    if (!IsShortName(base)) {
      plan.failure = "\"" + base + "\" is not a DOS file name (8 characters, a dot and 3 more)";
      return plan;
    }
    char letter = 0;
    std::string dosPath;
    if (request.mode == Mode::Batch) {
      // Run from a copy on the temporary drive.
    } else if (DosPathOf(plan.mounts, request.program, letter, dosPath)) {
      programName = std::string(1, letter) + ":" + dosPath;
    } else {
      const std::string directory = Directory(request.program);
      if (directory.find('"') != std::string::npos || HoldsLineBreak(directory)) {
        plan.failure = "its folder has a name DOSBox cannot mount";
        return plan;
      }
      letter = FreeLetterUpwards(plan.mounts);
      if (letter == 0) {
        plan.failure = "no drive letter is left for its folder";
        return plan;
      }
      plan.mounts.push_back({letter, directory});
      programName = std::string(1, letter) + ":\\" + UpperAscii(base);
    }
  }

  char temp = 0;
  for (char letter = kLastLetter; letter >= 'C' && temp == 0; --letter)
    if (!LetterTaken(plan.mounts, letter)) temp = letter;
  if (temp == 0) {
    plan.failure = "no drive letter is left for DOSBox's temporary drive";
    return plan;
  }
  plan.tempDrive = temp;
  std::sort(plan.mounts.begin(), plan.mounts.end(),
            [](const Mount& a, const Mount& b) { return a.letter < b.letter; });

  if (HoldsLineBreak(request.tail)) {
    plan.failure = "the command holds a line end or a control character that DOS cannot take";
    return plan;
  }
  if (request.mode != Mode::Batch && !programName.empty() && TailLength(request.tail) > kLongestTail) {
    plan.failure = "its command tail is " + std::to_string(TailLength(request.tail)) +
                   " characters long (with the blank before it), and DOS passes at most " +
                   std::to_string(kLongestTail) +
                   " (a program that reads a response file, such as LINK @FILE, takes the rest there)";
    return plan;
  }
  for (const std::string& variable : request.environment)
    if (!HoldsLineBreak(variable)) plan.environment.push_back(EscapePercent(variable));
  const std::string tail = EscapePercent(request.tail);
  switch (request.mode) {
    case Mode::Program:
      plan.command = EscapePercent(programName) + (tail.empty() ? "" : " " + tail);
      break;
    case Mode::Batch:
      plan.batchName = UpperAscii(BaseName(request.program));
      plan.command = TempName(temp, "B\\" + plan.batchName) + (tail.empty() ? "" : " " + tail);
      break;
    case Mode::CommandLine:
      plan.command = programName.empty() ? tail : EscapePercent(programName) + (tail.empty() ? "" : " " + tail);
      break;
  }
  return plan;
}

std::string Configuration(const Plan& plan, const std::string& tempDirectory, std::string_view startBatch) {
  // No window, no sound, no devices the program does not need, full speed.
  std::string text =
      "[sdl]\nfullscreen=false\noutput=surface\nwaitonerror=false\n"
      "[dosbox]\nmachine=svga_s3\nmemsize=16\n"
      "[render]\nframeskip=10\n"
      "[cpu]\ncore=auto\ncycles=max\n"
      "[mixer]\nnosound=true\n"
      "[midi]\nmpu401=none\nmididevice=none\n"
      "[sblaster]\nsbtype=none\n"
      "[gus]\ngus=false\n"
      "[speaker]\npcspeaker=false\ntandy=off\ndisney=false\n"
      "[joystick]\njoysticktype=none\n"
      "[serial]\nserial1=disabled\nserial2=disabled\nserial3=disabled\nserial4=disabled\n"
      "[dos]\nxms=true\nems=true\numb=true\nkeyboardlayout=none\n"
      "[ipx]\nipx=false\n"
      "[autoexec]\n@ECHO OFF\n";
  for (const Mount& mount : plan.mounts)
    text += "MOUNT " + std::string(1, mount.letter) + " \"" + EscapePercent(mount.directory) + "\"\n";
  text += "MOUNT " + std::string(1, plan.tempDrive) + " \"" + EscapePercent(tempDirectory) + "\"\n";
  for (const std::string& variable : plan.environment) text += "SET " + variable + "\n";
  text += std::string(1, plan.currentDrive) + ":\n";
  text += "CD " + EscapePercent(plan.currentDirectory) + "\n";
  text += TempName(plan.tempDrive, startBatch) + "\n";
  // Reached only when the batch file could not be run.
  text += "EXIT\n";
  return text;
}

namespace {

// The command with its redirections and the lines that catch its exit code.
std::string CommandLines(const Plan& plan, bool input) {
  const char t = plan.tempDrive;
  if (!plan.batchName.empty()) return "CALL " + plan.command + "\r\n" + ExitCodeLines(t);
  // The command runs in a command processor of its own, so that the
  // redirections hold for everything it starts.
  return "Z:\\COMMAND.COM /C " + TempName(t, "CMD.BAT") + " <" + (input ? TempName(t, "IN") : std::string("NUL")) +
         " >" + TempName(t, "OUT") + "\r\n";
}

// The variables that SET's output (NAME=value lines) lists, names in upper
// case.
std::vector<std::pair<std::string, std::string>> Variables(std::string_view listing) {
  std::vector<std::pair<std::string, std::string>> variables;
  size_t from = 0;
  while (from < listing.size()) {
    size_t end = std::min(listing.find('\n', from), listing.size());
    std::string_view line = listing.substr(from, end - from);
    from = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const size_t equals = line.find('=');
    if (equals == 0 || equals == std::string_view::npos) continue;
    variables.emplace_back(UpperAscii(line.substr(0, equals)), std::string(line.substr(equals + 1)));
  }
  return variables;
}

}  // namespace

std::string OuterBatch(const Plan& plan, bool input) {
  return "@ECHO OFF\r\n" + CommandLines(plan, input) + "ECHO done >" + TempName(plan.tempDrive, "DONE") +
         "\r\nEXIT\r\n";
}

std::string DriverBatch(char tempDrive) {
  const std::string drive(1, tempDrive);
  // Every line starts with "@": a command may have turned ECHO on.
  return "@ECHO OFF\r\n@SET >" + TempName(tempDrive, "BASE") + "\r\n:WAIT\r\n@" + drive +
         ":\r\n@Z:\\RESCAN >NUL\r\n@IF NOT EXIST " + TempName(tempDrive, "GO") + " GOTO WAIT\r\n@DEL " +
         TempName(tempDrive, "GO") + "\r\n@CALL " + TempName(tempDrive, "JOB.BAT") + "\r\n@ECHO OFF\r\n@SET >" +
         TempName(tempDrive, "ENV") + "\r\n@ECHO done >" + TempName(tempDrive, "DONE") + "\r\n@GOTO WAIT\r\n";
}

std::string JobBatch(const Plan& plan, const std::vector<Mount>& mounts, bool input,
                     const std::vector<std::string>& environmentFixes) {
  std::string job = "@ECHO OFF\r\n";
  for (const std::string& fix : environmentFixes)
    if (!HoldsLineBreak(fix)) job += "SET " + EscapePercent(fix) + "\r\n";
  // A drive's current folder is DOS's, not a command processor's: a CD in
  // any earlier command holds until it is undone here. RESCAN also leaves
  // ERRORLEVEL at 0, as a fresh DOSBox has it.
  for (const Mount& mount : mounts) job += std::string(1, mount.letter) + ":\r\nZ:\\RESCAN >NUL\r\nCD \\\r\n";
  job += std::string(1, plan.currentDrive) + ":\r\nCD " + EscapePercent(plan.currentDirectory) + "\r\n";
  return job + CommandLines(plan, input);
}

std::vector<std::string> EnvironmentFixes(std::string_view base, std::string_view now) {
  const auto wanted = Variables(base);
  const auto found = Variables(now);
  // SET puts a changed variable last: from the first difference on, every
  // variable is removed and set again, so that the order is DOSBox's too.
  size_t same = 0;
  while (same < wanted.size() && same < found.size() && wanted[same] == found[same]) ++same;
  std::vector<std::string> fixes;
  for (size_t i = same; i < found.size(); ++i) fixes.push_back(found[i].first + "=");
  for (size_t i = same; i < wanted.size(); ++i) fixes.push_back(wanted[i].first + "=" + wanted[i].second);
  return fixes;
}

std::string CommandBatch(const Plan& plan) {
  return "@ECHO OFF\r\n" + plan.command + "\r\n" + ExitCodeLines(plan.tempDrive);
}

namespace {

// The first word of the text from `from` on: it ends at a blank, a
// redirection or a character that ends a command name for DOS.
std::string_view WordAt(std::string_view text, size_t from) {
  const size_t end = std::min(text.find_first_of(" \t\r<>|=,;+", from), text.size());
  return text.substr(from, end - from);
}

}  // namespace

std::string BatchNamedBy(std::string_view line) {
  size_t first = line.find_first_not_of(" \t@");
  if (first == std::string_view::npos || line[first] == ':') return {};
  std::string_view word = WordAt(line, first);
  if (UpperAscii(word) == "CALL") {
    first = line.find_first_not_of(" \t", first + word.size());
    if (first == std::string_view::npos) return {};
    word = WordAt(line, first);
  }
  if (word.empty() || word.find_first_of("%*?\"") != std::string_view::npos) return {};
  const std::string dot = word.find('.') == std::string_view::npos ? std::string() : UpperAscii(word.substr(word.rfind('.')));
  if (!dot.empty() && dot != ".BAT") return {};
  return std::string(word);
}

std::string BatchCopy(std::string_view userBatch, const BatchCopies& copies) {
  const std::string_view text = userBatch.substr(0, userBatch.find('\x1A'));
  const char t = copies.tempDrive;
  const std::string output = ">>" + TempName(t, "OUT");
  const std::string input = "<" + (copies.input ? TempName(t, "IN") : std::string("NUL"));
  std::string copy;
  size_t from = 0;
  while (from < text.size()) {
    size_t end = text.find('\n', from);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(from, end - from));
    from = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t first = line.find_first_not_of(" \t@");
    if (first == std::string::npos || line[first] == ':') {
      copy += line + "\r\n";
      continue;
    }
    if (UpperAscii(WordAt(line, first)) == "EXIT") line = line.substr(0, first) + "GOTO QBEXIT";
    if (const std::string named = BatchNamedBy(line); !named.empty())
      for (const auto& [word, copyName] : copies.names)
        if (word == UpperAscii(named)) {
          const size_t at = UpperAscii(line).find(word, first);
          line.replace(at, named.size(), TempName(t, "B\\" + copyName));
          break;
        }
    copy += line;
    if (!HoldsUnquoted(line, ">")) copy += output;
    if (!HoldsUnquoted(line, "<")) copy += input;
    copy += "\r\n";
  }
  return copy + ":QBEXIT\r\n";
}

size_t TailLength(std::string_view tail) {
  // DOSBox takes "<", ">" and ">>" with the name after them out of the line,
  // and "|" ends it.
  size_t length = 0;
  bool quoted = false;
  for (size_t i = 0; i < tail.size(); ++i) {
    const char c = tail[i];
    if (c == '"') quoted = !quoted;
    if (!quoted && c == '|') break;
    if (!quoted && (c == '<' || c == '>')) {
      while (i + 1 < tail.size() && (tail[i + 1] == '>' || tail[i + 1] == ' ' || tail[i + 1] == '\t')) ++i;
      while (i + 1 < tail.size() && tail[i + 1] != ' ' && tail[i + 1] != '\t' && tail[i + 1] != '<' &&
             tail[i + 1] != '>' && tail[i + 1] != '|')
        ++i;
      continue;
    }
    ++length;
  }
  return length == 0 ? 0 : length + 1;
}

bool ParseExitCode(std::string_view text, int& code) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  int value = 0;
  size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 4) {
    value = value * 10 + (text[i] - '0');
    ++i;
    ++digits;
  }
  if (digits == 0 || value > 255) return false;
  code = value;
  return true;
}

}  // namespace dos::dosbox
