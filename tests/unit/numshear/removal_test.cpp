#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "common/errors.h"
#include "common/files.h"
#include "removal.h"

namespace {

using numshear::kBlockText;
using numshear::TextBuffer;

struct LabelCase {
  std::string line;
  std::string label;
  bool removed;
  std::string after;
};

TEST(RemoveLabel, BlanksALabelThatBeginsTheLine) {
  const LabelCase cases[] = {
      {"100 PRINT", "100", true, "    PRINT"},
      {"100", "100", true, ""},                       // the whole line
      {"100\tPRINT", "100", true, "   \tPRINT"},
      {"100 PRINT  ", "100", true, "    PRINT"},        // trailing blanks go
      {"100 PRINT\t", "100", true, "    PRINT\t"},      // a tab stays
      {std::string("100 X\0\0 ", 8), "100", true, "    X"},  // NULs go too
      {"loop PRINT", "LOOP", true, "     PRINT"},       // upper case compare
      {"100: PRINT", "100", false, "100: PRINT"},
      {"1000 PRINT", "100", false, "1000 PRINT"},
      {" 100 PRINT", "100", false, " 100 PRINT"},
      {"10", "100", false, "10"},
      {"", "100", false, ""},
      {"", "", false, ""},                              // not even the empty label
      {"X = 1  ", "", false, "X = 1  "},
      {" X = 1  ", "", true, " X = 1"},
  };
  for (const LabelCase& c : cases) {
    std::string line = c.line;
    EXPECT_EQ(numshear::RemoveLabel(line, c.label), c.removed) << '"' << c.line << '"';
    EXPECT_EQ(line, c.after) << '"' << c.line << '"';
  }
}

TEST(RemoveLabel, KeepsTheBytesOfTheRestOfTheLine) {
  std::string line("20 a\nb\x1A\xFF", 8);
  ASSERT_TRUE(numshear::RemoveLabel(line, "20"));
  EXPECT_EQ(line, std::string("   a\nb\x1A\xFF", 8));
}

TextBuffer Buffer(int32_t blocks) {
  TextBuffer text;
  text.blockCount = blocks;
  return text;
}

std::string Contents(const TextBuffer& text) {
  std::string all;
  for (int32_t block = 1; block <= text.currentBlock; ++block) all += text.blocks[block - 1];
  return all;
}

TEST(TextBuffer, LinesStayWholeInsideOneBlock) {
  TextBuffer text = Buffer(2);
  const std::string first(9000, 'a'), second(9000, 'b');
  ASSERT_TRUE(numshear::AppendLine(text, first));
  ASSERT_TRUE(numshear::AppendLine(text, second));
  EXPECT_EQ(text.currentBlock, 2);
  EXPECT_EQ(text.blocks[0], first + "\r\n");
  EXPECT_EQ(text.blocks[1], second + "\r\n");
  // The third line needs a block that is not there.
  EXPECT_FALSE(numshear::AppendLine(text, first));
}

TEST(TextBuffer, ALineAndItsLineEndFillABlockExactly) {
  TextBuffer text = Buffer(1);
  EXPECT_TRUE(numshear::AppendLine(text, std::string(kBlockText - 2, 'x')));
  EXPECT_EQ(text.blocks[0].size(), static_cast<size_t>(kBlockText));
  EXPECT_FALSE(numshear::AppendLine(text, ""));  // not even an empty line fits now

  TextBuffer roomy = Buffer(10);
  EXPECT_FALSE(numshear::AppendLine(roomy, std::string(kBlockText - 1, 'x')));
}

TEST(TextBuffer, NoBlocksTakeNoText) {
  for (int32_t blocks : {0, -1}) {
    TextBuffer text = Buffer(blocks);
    EXPECT_FALSE(numshear::AppendLine(text, "")) << blocks;
  }
}

TEST(TextBuffer, EmptyingStartsAgainAtTheFirstBlock) {
  TextBuffer text = Buffer(3);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(numshear::AppendLine(text, std::string(9000, 'a')));
  numshear::EmptyTextBuffer(text);
  ASSERT_TRUE(numshear::AppendLine(text, "10 PRINT"));
  ASSERT_TRUE(numshear::AppendLine(text, ""));
  EXPECT_EQ(text.currentBlock, 1);
  EXPECT_EQ(Contents(text), "10 PRINT\r\n\r\n");
}

TEST(PrepareTextBuffer, OneBlockOfTheFreeMemoryIsKeptBack) {
  struct MemoryCase {
    const char* freeMemory;
    int32_t blocks;
  };
  const MemoryCase cases[] = {
      {"0", -1}, {"16383", -1}, {"16384", 0}, {"32767", 0}, {"32768", 1}, {"67108864", 4095},
  };
  for (const MemoryCase& c : cases) {
    setenv("DOS_FREE_MEMORY", c.freeMemory, 1);
    numshear::Numshear state;
    numshear::PrepareTextBuffer(state);
    EXPECT_EQ(state.text.blockCount, c.blocks) << c.freeMemory;
    EXPECT_EQ(state.capacity, c.blocks * kBlockText) << c.freeMemory;
  }
  unsetenv("DOS_FREE_MEMORY");
}

// As the program ends: a run that read more than 256 MiB on the way to its
// stop ends with exit code 3 instead (Linux tells what a process read).
void FailWhenMuchWasRead() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long bytes = 0;
  while (io >> key >> bytes)
    if (key == "rchar:" && bytes > 256LL * 1024 * 1024) std::_Exit(3);
}

// The module, alone in a program, stops the run with "Not enough memory!";
// with readLittle, before much of it was read.
void ExpectOutOfMemory(const std::string& module, bool readLittle = false) {
  numshear::Numshear state;
  numshear::PrepareTextBuffer(state);
  state.moduleCount = 1;
  state.moduleNames = {module};
  EXPECT_EXIT(
      {
        dup2(2, 1);  // the message goes to standard output
        if (readLittle) std::atexit(FailWhenMuchWasRead);
        numshear::ProcessModule(state, 1);
        std::_Exit(0);
      },
      testing::ExitedWithCode(1), "Not enough memory!")
      << module;
}

// A line too long for the read to hold is dropped by it. Even with room for
// the whole module, the module must not be rewritten without that line.
TEST(ProcessModuleDeathTest, LineTooLongToHoldStopsBeforeTheModuleIsTouched) {
  char directory[] = "/tmp/numshear-long-XXXXXX";
  ASSERT_NE(mkdtemp(directory), nullptr);
  const std::string module = std::string(directory) + "/A.BAS";
  std::ofstream(module, std::ios::binary)
      << "100 PRINT 1\r\nREM " << std::string(64 * 1024 * 1024, 'x') << "\r\n200 END\r\n";
  setenv("DOS_FREE_MEMORY", "200000000", 1);
  ExpectOutOfMemory(module);
  unsetenv("DOS_FREE_MEMORY");
  std::remove(module.c_str());
  rmdir(directory);
}

// The bytes after the Ctrl-Z that ends a module's text: only more Ctrl-Zs,
// up to the end of the file, may be dropped by its rewrite. Runs of Ctrl-Zs
// longer than one read of them are included.
TEST(TextAfterEnd, OnlyCtrlZsMayFollowTheEndOfTheText) {
  struct TailCase {
    std::string bytes;
    bool textAfter;
  };
  const std::string many(70000, '\x1A');
  const TailCase cases[] = {
      {"10 PRINT\r\n", false},
      {"10 PRINT", false},
      {"10 PRINT\r\n\x1A", false},
      {"10 PRINT\x1A\x1A\x1A", false},
      {"10 PRINT\r\n" + many, false},
      {"10 PRINT\r\n\x1A\r\n", true},
      {"10 PRINT\x1AX", true},
      {"10 PRINT\r\n" + many + "X", true},
      {"10 PRINT\r\n\x1A" + std::string(65535, '\x1A') + std::string(1, '\0'), true},
  };
  char directory[] = "/tmp/numshear-tail-XXXXXX";
  ASSERT_NE(mkdtemp(directory), nullptr);
  const std::string module = std::string(directory) + "/A.BAS";
  for (const TailCase& c : cases) {
    std::ofstream(module, std::ios::binary | std::ios::trunc) << c.bytes;
    dos::OpenFile(module, numshear::kModuleFile, dos::OpenMode::Input);
    ASSERT_EQ(dos::LastError(), 0);
    while (!dos::AtEnd(numshear::kModuleFile)) dos::ReadLine(numshear::kModuleFile);
    EXPECT_EQ(numshear::TextAfterEnd(module), c.textAfter) << c.bytes.size() << " bytes";
    dos::CloseFile({numshear::kModuleFile});
  }
  std::remove(module.c_str());
  rmdir(directory);
}

// Modules of 2 GiB and more, as sparse files: the file table gives their
// length in 32 bits, wrapped. The stop must come before they are read
// through, and nothing may be rewritten.
TEST(ProcessModuleDeathTest, AModuleOfGigabytesStopsBeforeItIsRead) {
  struct SizeCase {
    int64_t size;
    const char* why;
  };
  const SizeCase cases[] = {
      {2'300'000'000, "a length of 2 GiB or more comes back below 0"},
      {(int64_t{1} << 32) + 1000, "a length of 4 GiB and more comes back as its rest"},
  };
  char directory[] = "/tmp/numshear-huge-XXXXXX";
  ASSERT_NE(mkdtemp(directory), nullptr);
  const std::string module = std::string(directory) + "/HUGE.BAS";
  for (const SizeCase& c : cases) {
    {
      std::ofstream file(module, std::ios::binary | std::ios::trunc);
      for (int n = 1; n <= 20000; ++n) file << n * 10 << " PRINT " << n << "\r\n";
    }
    std::error_code error;
    std::filesystem::resize_file(module, static_cast<uintmax_t>(c.size), error);
    if (error) {
      std::remove(module.c_str());
      rmdir(directory);
      GTEST_SKIP() << "no sparse file of " << c.size << " bytes here: " << error.message();
    }
    ExpectOutOfMemory(module, true);
    EXPECT_EQ(std::filesystem::file_size(module), static_cast<uintmax_t>(c.size)) << c.why;
    EXPECT_FALSE(std::filesystem::exists(std::string(directory) + "/HUGE.BAK")) << c.why;
  }
  std::remove(module.c_str());
  rmdir(directory);
}

}  // namespace
