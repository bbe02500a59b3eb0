// Each test runs in a fresh temporary directory of its own, with every file
// number closed before and after, and the environment variables it touches
// put back afterwards.
#pragma once
#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "common/errors.h"
#include "common/files.h"

namespace common_test {

// The text with each LF made the host's line end on standard output and
// standard error (CR LF on Windows).
inline std::string HostLines(std::string text) {
#ifdef _WIN32
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) text.insert(at, 1, '\r');
#endif
  return text;
}

// Points a standard stream at a file for the duration of a test.
class Redirect {
 public:
  Redirect(int stream, const std::string& path, int flags) : stream_(stream) {
    saved_ = dup(stream);
    const int fd = open(path.c_str(), flags, 0644);
    dup2(fd, stream);
    close(fd);
  }
  ~Redirect() {
    dup2(saved_, stream_);
    close(saved_);
  }
  Redirect(const Redirect&) = delete;
  Redirect& operator=(const Redirect&) = delete;

 private:
  int stream_;
  int saved_;
};

class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/unit_common.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    previous_ = std::filesystem::current_path();
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    dos::CloseFile();
  }

  void TearDown() override {
    dos::CloseFile();
    dos::UseDirectoryCache(false);
    for (const auto& [name, value] : savedEnvironment_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
    (void)chdir(previous_.string().c_str());
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  // Sets (or, with nullopt, removes) a variable until the test ends.
  void SetEnvironment(const std::string& name, std::optional<std::string> value) {
    if (!savedEnvironment_.count(name)) {
      const char* old = getenv(name.c_str());
      savedEnvironment_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) setenv(name.c_str(), value->c_str(), 1);
    else unsetenv(name.c_str());
  }

  static void WriteHostFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
  }

  static std::string ReadHostFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  static bool HostExists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
  }

  const std::string& Dir() const { return dir_; }

 private:
  std::string dir_;
  std::filesystem::path previous_;
  std::map<std::string, std::optional<std::string>> savedEnvironment_;
};

}  // namespace common_test
