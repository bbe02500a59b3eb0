// ReadLine throughput: "readline make FILE MIB" writes a CR LF text of
// BASIC-like lines; "readline read FILE" reads it line by line through the
// library and prints the lines, the bytes of text and the seconds taken;
// "readline bare FILE" does the same with nothing but memchr and one
// std::string per line over the file already in memory: the most that any
// reader returning each line as a string can reach on this machine.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "common/errors.h"
#include "common/files.h"

namespace {

int Make(const char* path, long mebibytes) {
  static const char* const kWords[] = {"PRINT", "IF", "THEN", "GOSUB", "A$", "=", "\"Literal text\"",
                                       "CALL", "Routine%", "(", ")", ":", "REM", "FOR", "I%", "TO", "NEXT"};
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const long long target = mebibytes * 1024LL * 1024LL;
  long long written = 0;
  unsigned seed = 12345;
  std::string line;
  while (written < target) {
    line.clear();
    seed = seed * 1103515245u + 12345u;
    const unsigned words = (seed >> 16) % 12;  // 0 to 11 words: empty lines too
    for (unsigned i = 0; i < words; ++i) {
      seed = seed * 1103515245u + 12345u;
      if (i > 0) line += ' ';
      line += kWords[(seed >> 16) % (sizeof kWords / sizeof kWords[0])];
    }
    line += "\r\n";
    out << line;
    written += static_cast<long long>(line.size());
  }
  return out ? 0 : 1;
}

enum class Into { NewText, ReusedText, View };

// One loop for each way, so that no way pays for the choice among them.
template <Into into>
int Read(const char* path) {
  const auto begin = std::chrono::steady_clock::now();
  dos::OpenFile(path, 1, dos::OpenMode::Input);
  if (dos::LastError() != 0) {
    std::fprintf(stderr, "cannot open %s: %s\n", path, dos::ErrorMessage(dos::LastError()).c_str());
    return 1;
  }
  long long lines = 0, bytes = 0;
  std::string line;
  while (!dos::AtEnd(1)) {
    if constexpr (into == Into::NewText) {
      bytes += static_cast<long long>(dos::ReadLine(1).size());
    } else if constexpr (into == Into::ReusedText) {
      dos::ReadLine(1, line);
      bytes += static_cast<long long>(line.size());
    } else {
      bytes += static_cast<long long>(dos::ReadLineView(1).size());
    }
    ++lines;
    if (dos::LastError() != 0 && dos::LastError() != 62) {  // a failed read, not the end of the text
      std::fprintf(stderr, "cannot read %s: %s\n", path, dos::ErrorMessage(dos::LastError()).c_str());
      return 1;
    }
  }
  dos::CloseFile({1});
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  std::printf("%lld %lld %.4f\n", lines, bytes, seconds);
  return 0;
}

[[gnu::noinline]] std::string BareLine(const char*& at, const char* end) {
  const char* cr = static_cast<const char*>(std::memchr(at, '\r', static_cast<size_t>(end - at)));
  if (cr == nullptr) cr = end;
  std::string line(at, cr);
  at = cr + 2 < end ? cr + 2 : end;
  return line;
}

int Bare(const char* path) {
  std::ifstream in(path, std::ios::binary);
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto begin = std::chrono::steady_clock::now();
  long long lines = 0, bytes = 0;
  for (const char *at = data.data(), *end = at + data.size(); at < end; ++lines)
    bytes += static_cast<long long>(BareLine(at, end).size());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  std::printf("%lld %lld %.4f\n", lines, bytes, seconds);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "make") return Make(argv[2], std::atol(argv[3]));
  if (argc == 3 && std::string(argv[1]) == "read") return Read<Into::NewText>(argv[2]);
  if (argc == 3 && std::string(argv[1]) == "reuse") return Read<Into::ReusedText>(argv[2]);
  if (argc == 3 && std::string(argv[1]) == "view") return Read<Into::View>(argv[2]);
  if (argc == 3 && std::string(argv[1]) == "bare") return Bare(argv[2]);
  std::fprintf(stderr, "usage: readline make FILE MIB | readline read|reuse|view FILE | readline bare FILE\n");
  return 2;
}
