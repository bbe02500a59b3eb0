#include "common/system.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <new>

#include "common/console.h"
#include "common/dos_names.h"
#include "common/errors.h"
#include "common/file_table.h"
#include "common/host.h"
#include "common/text.h"

namespace dos {

namespace {

int32_t FigureFrom(const char* variable, int32_t fallback) {
  std::string value;
  if (!host::GetEnvironment(variable, value)) return fallback;
  char* end = nullptr;
  const long long figure = std::strtoll(value.c_str(), &end, 10);
  if (end == value.c_str() || figure < 0) return fallback;
  return figure > INT32_MAX ? INT32_MAX : static_cast<int32_t>(figure);
}

// What went wrong with the last run in a way its result cannot tell.
std::string g_runProblem;

// Runs a child: it must see what was written so far, and may change any file.
template <typename Run>
uint16_t AsChild(Run run) {
  FlushAllFiles();
  names::DropCache();
  const uint16_t result = run();
  names::DropCache();
  // What was read ahead of files still open may have changed meanwhile; of
  // a pipe it cannot be read again, and is all there is.
  for (FileSlot& slot : TheFileTable().slots)
    if (slot.seekable) DropReadAhead(slot);
  // What the child did to a file was asked for: a replacement made later
  // replaces the file as it is now.
  TheFileTable().firstRead.clear();
  return result;
}

enum class StartAs { Program, CommandProcessor };

uint16_t Start(std::string_view programFile, std::string_view tail, StartAs as) {
  const names::Resolved resolved = names::Resolve(programFile);
  if (resolved.kind != names::Resolved::Kind::Path) {
    g_runProblem = std::string(programFile) + " cannot be started: file not found";
    return 2;
  }
  return AsChild([&] {
    std::string notStarted;
    const uint16_t result = as == StartAs::CommandProcessor
                                ? host::SpawnCommandProcessor(resolved.path, tail, notStarted)
                                : host::SpawnWithTail(resolved.path, tail, notStarted);
    if (!notStarted.empty()) g_runProblem = std::string(programFile) + " cannot be started: " + notStarted;
    return result;
  });
}

DosRunner g_dosRunner;
std::string g_runEnding;  // how the last DOS run ended, when not by itself

bool IsDosProgram(std::string_view programFile) {
  return g_dosRunner.isDosProgram != nullptr && g_dosRunner.isDosProgram(programFile);
}

// The result word of a run of a DOS program or line, as a started
// program's would be.
template <typename Runner>
uint16_t RunDosWith(Runner runner) {
  return AsChild([&] {
    DosRunResult run = runner();
    g_runProblem = std::move(run.problem);
    g_runEnding = std::move(run.ending);
    return run.result;
  });
}

uint16_t RunDos(const DosCommand& command) {
  return RunDosWith([&] { return g_dosRunner.run(command); });
}

// The command processor named without a folder is looked for along PATH,
// as a shell would; a DOS name with a folder or drive is used as it is.
std::string ProcessorFile(const std::string& processor) {
  if (processor.find_first_of("/\\:") != std::string::npos) return processor;
  const std::string found = host::FindOnPath(processor);
  return found.empty() ? processor : found;
}

bool IsBatchFile(std::string_view name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || name.find_first_of("/\\:", dot) != std::string_view::npos) return false;
  if (UpperCase(name.substr(dot)) != ".BAT") return false;
  const names::Resolved resolved = names::Resolve(name);
  return resolved.kind == names::Resolved::Kind::Path && host::KindOf(resolved.path) == host::PathKind::File;
}
}  // namespace

namespace {
std::string g_programFile;  // as the program was started, for its name

[[noreturn]] void StopAbruptly(std::string_view why) {
  // What follows may need a little memory itself; failing again ends here.
  std::set_new_handler(nullptr);
  std::set_terminate(std::abort);
  DiscardAllReplacements();
  WriteErrorLine(ProgramName() + ": " + std::string(why));
  host::Exit(1);
}

[[noreturn]] void OutOfMemory() { StopAbruptly("Not enough memory"); }

[[noreturn]] void Uncaught() {
  std::string why = "stopped by an internal error";
  if (const std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::bad_alloc&) {
      why = "Not enough memory";
    } catch (const std::exception& error) {
      why += std::string(": ") + error.what();
    } catch (...) {
    }
  }
  StopAbruptly(why);
}
}  // namespace

void StartProgram(int argc, char** argv) {
  g_programFile = argc > 0 && argv[0] != nullptr ? argv[0] : "";
  host::OpenStandardStreams();
  host::SetArguments(argc, argv);
  std::set_new_handler(OutOfMemory);
  std::set_terminate(Uncaught);
}

std::string ProgramName() {
  std::string name = g_programFile;
  const size_t slash = name.find_last_of("/\\");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0 && UpperCase(name.substr(dot)) == ".EXE") name.erase(dot);
  return name;
}

void EndProgram(int exitCode) {
  DiscardAllReplacements();
  for (FileSlot& slot : TheFileTable().slots)
    if (slot.open && !slot.isNull) {
      FlushAllFiles();
      break;
    }
#ifdef QB_STOP_THROWS
  throw ProgramStop{exitCode & 0xFF};
#else
  host::Exit(exitCode);
#endif
}

void StopWithMessage(std::string_view message) {
  WriteFatalLine(message);
  EndProgram(1);
}

std::vector<std::string> EnvironmentBlock() { return host::Environment(); }

std::string_view PathListSeparator() { return host::kPathListSeparator; }

std::string EnvironmentValue(std::string_view name) {
  std::string value;
  host::GetEnvironment(name, value);
  return value;
}

bool EnvironmentHas(std::string_view name) {
  std::string value;
  return host::GetEnvironment(name, value);
}

void SetDosRunner(const DosRunner& runner) { g_dosRunner = runner; }

uint16_t RunProgram(std::string_view programFile, std::string_view tail) {
  g_runProblem.clear();
  g_runEnding.clear();
  if (IsDosProgram(programFile))
    return RunDos({DosCommandKind::Program, std::string(programFile), std::string(tail)});
  return Start(programFile, tail, StartAs::Program);
}

bool IsHostProgram(std::string_view programFile) {
  const names::Resolved resolved = names::Resolve(programFile);
  return host::kRunsFilesByBareName && resolved.kind == names::Resolved::Kind::Path &&
         host::IsExecutableFile(resolved.path);
}

namespace {
enum class QuoteStyle { Posix, Cmd };

// A program's name without its folder and its .EXE or .COM, in upper case:
// what tells which command processor it is.
std::string ProcessorKind(std::string_view processor) {
  const size_t slash = processor.find_last_of("/\\:");
  std::string base = UpperCase(slash == std::string_view::npos ? processor : processor.substr(slash + 1));
  for (std::string_view extension : {".EXE", ".COM"})
    if (base.size() > extension.size() && base.ends_with(extension)) base.resize(base.size() - extension.size());
  return base;
}

// How the command processor takes a quoted word, told by its program's base
// name; a processor of another kind is taken for the host's usual one.
QuoteStyle StyleOf(std::string_view processor) {
  const std::string base = ProcessorKind(processor);
  if (base == "CMD") return QuoteStyle::Cmd;
  for (std::string_view shell : {"SH", "BASH", "DASH", "ZSH", "KSH", "MKSH", "ASH", "YASH", "BUSYBOX"})
    if (base == shell) return QuoteStyle::Posix;
  return host::kPosixShell.empty() ? QuoteStyle::Cmd : QuoteStyle::Posix;
}

std::string CommandProcessorName() {
  std::string processor;
  if (!host::GetEnvironment("COMSPEC", processor) || processor.empty())
    processor = host::DefaultCommandProcessor();
  return processor;
}

bool Quoted(QuoteStyle style, std::string_view name, std::string& quoted) {
  if (style == QuoteStyle::Cmd) {
    // Inside double quotes cmd.exe still expands %NAME%, and a quote or a
    // line end would end the word: such a name is refused, not guessed at.
    if (name.find_first_of("\"%\r\n") != std::string_view::npos) return false;
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_.:\\/-";
    quoted = name.empty() || name.find_first_not_of(kPlain) != std::string_view::npos
                 ? "\"" + std::string(name) + "\""
                 : std::string(name);
    return true;
  }
  constexpr std::string_view kPlain =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_@%+=:,./-";
  if (!name.empty() && name.find_first_not_of(kPlain) == std::string_view::npos) {
    quoted = std::string(name);
    return true;
  }
  quoted = "'";
  for (char c : name) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  quoted += '\'';
  return true;
}
}  // namespace

uint16_t RunCommandProcessor(std::string_view tail, std::initializer_list<InsertedText> inserted) {
  g_runProblem.clear();
  g_runEnding.clear();
  std::string processor;
  const bool named = host::GetEnvironment("COMSPEC", processor) && !processor.empty();
  const bool commandLine = tail.size() >= 2 && tail[0] == '/' && (tail[1] == 'C' || tail[1] == 'c');
  std::string_view text = commandLine ? tail.substr(2) : std::string_view();
  if (!text.empty() && text[0] == ' ') text.remove_prefix(1);
  if (commandLine && !named && !host::kProcessorRunsBatchFiles && g_dosRunner.run != nullptr) {
    // A batch file is DOS's: DOSBox's command processor runs it.
    const size_t end = std::min(text.find_first_of(" \t"), text.size());
    const std::string word(text.substr(0, end));
    if (IsBatchFile(word))
      return RunDos({DosCommandKind::Batch, word, TrimLeft(text.substr(end))});
  }
  if (!named) processor = host::DefaultCommandProcessor();
  const QuoteStyle style = StyleOf(processor);
  processor = ProcessorFile(processor);
  // DOS's command processor has no quotes, and no host shell sees its line.
  if (IsDosProgram(processor))
    return RunDos({DosCommandKind::CommandLine, processor, std::string(tail)});

  std::string line(tail);
  std::vector<InsertedText> pieces(inserted);
  std::sort(pieces.begin(), pieces.end(),
            [](const InsertedText& a, const InsertedText& b) { return a.offset > b.offset; });
  for (const InsertedText& piece : pieces) {
    if (piece.length == 0 || piece.offset + piece.length > line.size()) continue;
    std::string name = line.substr(piece.offset, piece.length);
    // The processor looks for the file as the host spells it, not as DOS
    // matches it.
    if (const names::Resolved resolved = names::Resolve(name); resolved.kind == names::Resolved::Kind::Path)
      name = resolved.path;
    std::string quoted;
    if (!Quoted(style, name, quoted)) {
      g_runProblem = processor + " is not started: " + name +
                     " cannot be handed to it safely (a '\"', a '%' or a line end cannot be quoted for it)";
      return 5;
    }
    line.replace(piece.offset, piece.length, quoted);
  }
  // cmd.exe drops the first and the last quote of a /C line that begins
  // with one; an extra pair keeps the line's own.
  if (style == QuoteStyle::Cmd && commandLine) {
    const size_t start = line.size() > 3 && line[2] == ' ' ? 3 : 2;
    if (start < line.size() && line[start] == '"') line = line.substr(0, start) + '"' + line.substr(start) + '"';
  }
  // A line for DOSRUN runs as DOSRUN would run it, but in the DOSBox that
  // this program's DOS commands share, rather than in one started for it;
  // it still takes a DOSRUN that can be started.
  if (commandLine && g_dosRunner.runDosrunLine != nullptr && ProcessorKind(processor) == "DOSRUN") {
    const names::Resolved dosrun = names::Resolve(processor);
    std::string_view dosrunText = std::string_view(line).substr(2);
    if (!dosrunText.empty() && dosrunText[0] == ' ') dosrunText.remove_prefix(1);
    if (dosrun.kind == names::Resolved::Kind::Path && host::IsExecutableFile(dosrun.path) &&
        dosrunText.find_first_not_of(" \t") != std::string_view::npos)
      return RunDosWith([&] { return g_dosRunner.runDosrunLine(dosrunText); });
  }
  return Start(processor, line, StartAs::CommandProcessor);
}

bool CommandProcessorIsDos() {
  std::string processor;
  if (!host::GetEnvironment("COMSPEC", processor) || processor.empty()) return false;
  return ProcessorKind(processor) == "DOSRUN" || IsDosProgram(ProcessorFile(processor));
}

bool QuotedForCommandProcessor(std::string_view name, std::string& quoted) {
  return Quoted(StyleOf(CommandProcessorName()), name, quoted);
}

std::string QuotedForProgram(std::string_view name) {
  // A double quote cannot be written inside quotes of a command tail.
  if (name.find_first_of(" \t") == std::string_view::npos || name.find('"') != std::string_view::npos)
    return std::string(name);
  return "\"" + std::string(name) + "\"";
}

std::string LastRunProblem() { return g_runProblem; }

std::string LastRunEnding() { return g_runEnding; }

DosStamp Today() {
  time_t now = host::Now();
  std::string epoch;
  if (host::GetEnvironment("SOURCE_DATE_EPOCH", epoch) && !epoch.empty() && epoch.size() <= 15 &&
      epoch.find_first_not_of("0123456789") == std::string::npos)
    now = static_cast<time_t>(std::stoll(epoch));
  DosStamp stamp;
  StampOf(now, stamp);
  return stamp;
}

uint8_t TimerTick() {
  const double ticks = host::SecondsSinceLocalMidnight() * 1193180.0 / 65536.0;
  return static_cast<uint8_t>(static_cast<uint64_t>(ticks) & 0xFF);
}

int32_t LargestFreeMemory() { return FigureFrom("DOS_FREE_MEMORY", 64 * 1024 * 1024); }

int32_t FreeStringSpace() { return FigureFrom("DOS_STRING_SPACE", 131072); }

}  // namespace dos
