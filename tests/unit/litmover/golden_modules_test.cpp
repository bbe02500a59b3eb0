// The object modules that the golden cases expect, read back: each must be a
// sound module whose names, segment length and literal table agree with the
// include file and the rewritten source expected beside it. This keeps a
// hand-edited or wrongly accepted golden module from passing unnoticed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "omf_reader.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2)
    lines.push_back(text.substr(from, end - from));
  return lines;
}

// The literals of an include file, entry 1 first; false when a line is not
// what the writer puts there.
bool IncludeLiterals(const std::string& text, const std::string& base,
                     std::vector<std::string>& literals) {
  const std::vector<std::string> lines = Lines(text);
  if (lines.size() < 5) return false;
  for (size_t i = 5; i < lines.size(); ++i) {
    const std::string head = base + "CS$( " + std::to_string(i - 4) + ") = \"";
    const std::string& line = lines[i];
    if (line.compare(0, head.size(), head) != 0 || line.size() < head.size() + 1 ||
        line.back() != '"')
      return false;
    literals.push_back(line.substr(head.size(), line.size() - head.size() - 1));
  }
  // Without literals the array has one empty element; the comment counts.
  if (literals.empty())
    return lines[3] == "Redim Shared " + base + "CS$(1 to  1)  'the number of strings replaced: 0";
  return lines[3] == "Redim Shared " + base + "CS$(1 to  " + std::to_string(literals.size()) +
                         ")  'the number of strings replaced";
}

TEST(GoldenModules, AgreeWithTheirIncludeFilesAndSources) {
  const fs::path cases = LITMOVER_CASES;
  if (!fs::is_directory(cases)) GTEST_SKIP() << "no golden cases at " << cases;
  int checked = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(cases)) {
    const fs::path path = entry.path();
    if (!entry.is_regular_file() || path.extension() != ".OB$") continue;
    if (path.parent_path().filename() != "out") continue;
    SCOPED_TRACE(path.string());
    const std::string base = path.stem().string();

    omftest::Module module;
    ASSERT_EQ(omftest::ReadModule(Contents(path), module), "");
    ASSERT_EQ(module.segments.size(), 1u);
    ASSERT_EQ(module.publics.size(), 1u);
    ASSERT_GE(module.data.size(), 2u);
    std::string lower = base;
    for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    EXPECT_EQ(module.name, lower + ".ASM");
    EXPECT_EQ(module.segments[0].name, base + "_TEXT");
    EXPECT_EQ(module.publics[0].name, base + "CS");

    // The table as linked: entries one after the other from offset 40.
    std::string table;
    for (size_t i = 1; i < module.data.size(); ++i) {
      ASSERT_EQ(module.data[i].offset, 40 + table.size());
      table += module.data[i].data;
    }
    std::vector<std::string> fromTable;
    for (size_t at = 0; at < table.size();) {
      const size_t length = static_cast<uint8_t>(table[at]);
      ASSERT_LE(at + 1 + length, table.size()) << "an entry runs past the table";
      fromTable.push_back(table.substr(at + 1, length));
      at += 1 + length;
    }
    EXPECT_EQ(module.segments[0].length, 41 + table.size());
    const std::string& code = module.data[0].data;
    ASSERT_EQ(code.size(), 41u);
    EXPECT_EQ(static_cast<size_t>(static_cast<uint8_t>(code[9]) | static_cast<uint8_t>(code[10]) << 8),
              fromTable.size());

    // The include file beside it lists the same literals in the same order.
    const fs::path include = path.parent_path() / (base + ".BI$");
    if (fs::exists(include)) {
      std::vector<std::string> fromInclude;
      ASSERT_TRUE(IncludeLiterals(Contents(include), base, fromInclude));
      EXPECT_EQ(fromInclude, fromTable);
    }
    // Every call in the rewritten source names an entry of the table.
    const fs::path target = path.parent_path() / (base + ".BA$");
    if (fs::exists(target)) {
      const std::string text = Contents(target);
      const std::string call = " " + base + "CS$(";
      for (size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
        const size_t number = std::stoul(text.substr(at + call.size()));
        EXPECT_GE(number, 1u);
        EXPECT_LE(number, fromTable.size());
      }
    }
    ++checked;
  }
  EXPECT_GT(checked, 0) << "no golden module found";
}

}  // namespace
