#include "common/system.h"

#include <cstdlib>

#include "common/dos_names.h"
#include "common/errors.h"
#include "common/file_table.h"
#include "common/host.h"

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

enum class StartAs { Program, CommandProcessor };

uint16_t Start(std::string_view programFile, std::string_view tail, StartAs as) {
  const names::Resolved resolved = names::Resolve(programFile);
  if (resolved.kind != names::Resolved::Kind::Path) return 2;
  // The child must see what was written so far, and may change any file.
  FlushAllFiles();
  names::DropCache();
  const uint16_t result = as == StartAs::CommandProcessor ? host::SpawnCommandProcessor(resolved.path, tail)
                                                         : host::SpawnWithTail(resolved.path, tail);
  names::DropCache();
  // What was read ahead of files still open may have changed meanwhile.
  for (FileSlot& slot : TheFileTable().slots) DropReadAhead(slot);
  return result;
}
}  // namespace

void StartProgram(int argc, char** argv) {
  host::OpenStandardStreams();
  host::SetArguments(argc, argv);
}

void EndProgram(int exitCode) {
  DiscardAllReplacements();
  for (FileSlot& slot : TheFileTable().slots)
    if (slot.open && !slot.isNull) {
      FlushAllFiles();
      break;
    }
  host::Exit(exitCode);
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

uint16_t RunProgram(std::string_view programFile, std::string_view tail) {
  return Start(programFile, tail, StartAs::Program);
}

uint16_t RunCommandProcessor(std::string_view tail) {
  std::string processor;
  if (!host::GetEnvironment("COMSPEC", processor) || processor.empty())
    processor = host::DefaultCommandProcessor();
  return Start(processor, tail, StartAs::CommandProcessor);
}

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
