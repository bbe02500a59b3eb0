/*
 * Moves the process into a scratch folder, hands the program its arguments, and passes files in
 * and out through the dos:: file calls. EnterPrivateFolder must run first, because the other
 * functions take names relative to the current directory. Setup and write failures abort, so a
 * target never runs on a wrong input, while a failed read only yields an empty string.
 */
#include "harness.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/files.h"

namespace fuzz {

namespace {
std::string g_folder;  // the harness's own, not the program's state
}  // namespace

void EnterPrivateFolder() {
  const char* base = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset. mkdtemp overwrites the X's in place, so afterwards pattern
  // holds the real folder name.
  std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/qbfuzz.XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) {
    std::perror("fuzz: private folder");
    std::abort();
  }
  g_folder = pattern;
  // atexit takes a plain function pointer, so the lambda cannot capture and the path has to be a
  // global.
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(g_folder, ignored);
  });
  const int null = open("/dev/null", O_RDONLY);
  if (null < 0 || dup2(null, 0) < 0) {
    std::perror("fuzz: standard input");
    std::abort();
  }
  close(null);
}

void SetArguments(std::initializer_list<std::string_view> arguments) {
  std::vector<std::string> texts{"fuzz"};
  for (std::string_view argument : arguments) texts.emplace_back(argument);
  std::vector<char*> pointers;
  // Pointers are taken only once texts is complete: growing the vector would move the strings and
  // leave earlier pointers dangling.
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  dos::StartProgram(static_cast<int>(texts.size()), pointers.data());
}

void WriteInput(std::string_view name, std::string_view bytes) {
  // Opening in Binary mode keeps existing content, as ReadOutput relies on, so a shorter input
  // would otherwise keep the tail of a longer one.
  if (dos::FileExists(name)) dos::DeleteFile(name);
  const int number = dos::FreeFileNumber();
  dos::OpenFile(name, number, dos::OpenMode::Binary);
  if (dos::LastError() == 0 && !bytes.empty()) dos::WriteBytes(number, bytes);
  // Saved before CloseFile, which may set LastError itself; both results must be 0.
  const bool written = dos::LastError() == 0;
  dos::CloseFile({number});
  if (!written || dos::LastError() != 0) {
    std::fprintf(stderr, "fuzz: cannot write %.*s\n", static_cast<int>(name.size()), name.data());
    std::abort();
  }
}

std::string ReadOutput(std::string_view name) {
  if (!dos::FileExists(name)) return {};
  const int number = dos::FreeFileNumber();
  dos::OpenFile(name, number, dos::OpenMode::Binary);
  std::string bytes;
  if (dos::LastError() == 0) {
    bytes.assign(static_cast<size_t>(dos::FileLength(number)), '\0');
    if (!bytes.empty()) dos::ReadBytes(number, bytes);
    // A failed read must not pass off the zero filling as file content.
    if (dos::LastError() != 0) bytes.clear();
  }
  dos::CloseFile({number});
  return bytes;
}

}  // namespace fuzz
