// What tests of several programs need around whole text files: reading and
// writing them, a temporary folder, and the lines a DOS text file holds.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace text_files {

inline std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteAll(const std::filesystem::path& path, const std::string& data) {
  std::ofstream(path, std::ios::binary) << data;
}

// A fresh folder under the temporary one, removed with all in it.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The text as the programs read it: up to a Ctrl-Z, lines ending at CR
// (with the LF after it, if any) or at a lone LF.
inline std::vector<std::string> PhysicalLines(const std::string& source) {
  const std::string text = source.substr(0, source.find('\x1a'));
  std::vector<std::string> lines;
  std::string line;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\r' && text[at] != '\n') {
      line += text[at];
      continue;
    }
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
    lines.push_back(line);
    line.clear();
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The lines as the programs write them: each with CR LF.
inline std::string NormalForm(const std::vector<std::string>& lines, const std::string& lineEnd = "\r\n") {
  std::string result;
  for (const std::string& line : lines) result += line + lineEnd;
  return result;
}

// The line end a rewritten file keeps: the source's first one, an LF alone
// giving LF lines, anything else CR LF.
inline std::string FirstLineEnd(const std::string& source) {
  const size_t at = source.find_first_of("\r\n\x1a");
  return at != std::string::npos && source[at] == '\n' ? "\n" : "\r\n";
}

}  // namespace text_files
