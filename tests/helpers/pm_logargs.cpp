// A stand-in for the programs that a description file runs (a compiler, a
// linker, the command processor): prints the name it was started under and
// each argument in <>, so a case shows how it was started. For an argument
// "@file" it also prints the file's lines. Under the name NAME (BC for
// BC.EXE) it ends with the exit code in PM_EXIT_NAME and, when PM_TOUCH_NAME
// names a file, writes that file as its output.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace {

std::string StemOf(std::string path) {
  const size_t slash = path.find_last_of("/\\");
  if (slash != std::string::npos) path.erase(0, slash + 1);
  std::string stem = path.substr(0, path.find('.'));
  for (char& c : stem) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return stem;
}

std::string ShownName(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// PM_MASK_DIGITS=1: a run of digits in the last component of an "@" file
// name shows as "<n>", since a numbered name comes from the clock.
std::string Masked(const std::string& argument) {
  if (!std::getenv("PM_MASK_DIGITS")) return argument;
  const size_t last = argument.find_last_of("/\\");
  const size_t from = last == std::string::npos ? 0 : last + 1;
  std::string result = argument.substr(0, from);
  for (size_t i = from; i < argument.size();) {
    if (std::isdigit(static_cast<unsigned char>(argument[i]))) {
      while (i < argument.size() && std::isdigit(static_cast<unsigned char>(argument[i]))) ++i;
      result += "<n>";
    } else {
      result += argument[i++];
    }
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string stem = StemOf(argv[0]);
  std::string line = ShownName(argv[0]);
  for (int i = 1; i < argc; ++i) line += " <" + Masked(argv[i]) + ">";
  std::cout << line << '\n';
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.size() < 2 || argument[0] != '@') continue;
    std::string path = argument.substr(1);
    for (char& c : path)
      if (c == '\\') c = '/';
    std::ifstream file(path, std::ios::binary);
    if (!file) {
      std::cout << "  (no file " << Masked(argument.substr(1)) << ")\n";
      continue;
    }
    std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (char c : content) {
      if (c == '\r') std::cout << "\\r";
      else if (c == '\n') std::cout << "\\n\n";
      else std::cout << c;
    }
  }
  std::cout.flush();
  if (const char* touch = std::getenv(("PM_TOUCH_" + stem).c_str())) {
    std::ofstream output(touch, std::ios::binary | std::ios::trunc);
    output << "made by " << stem << "\r\n";
  }
  const char* code = std::getenv(("PM_EXIT_" + stem).c_str());
  return code ? std::atoi(code) : 0;
}
