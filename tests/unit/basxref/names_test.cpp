/*
 * Checks the helpers that work on names, counts and keys as plain values, without reading a
 * module. Tables of inputs and expected results cover which file names are accepted, how
 * extensions are completed and replaced, and how a module is named from the folder of its
 * database. The other tests cover the quoting of a name as a database field, the cap on recorded
 * counts, and the index that maps label texts to numbers. The tests share no state and can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arguments.h"
#include "cross_reference.h"
#include "database.h"
#include "objectdb/object_database.h"
#include "file_names.h"
#include "text_index.h"

namespace basxref {
namespace {

// A colon passes only after a single drive letter with something behind it: C:\QB\X.BAS is
// accepted, C: and AB:C are not. Blanks, list separators, wildcards, quotes and control characters
// are refused wherever they stand.
TEST(IsPlainFileName, AcceptsOnlyAFileName) {
  for (const char* name : {"PROG.BAS", "prog", "SRC\\UTIL.BAS", "C:\\QB\\X.BAS", "../a/b.bas", "PROG.BA$",
                           "A(1).BAS", "/home/u/x.bas"})
    EXPECT_TRUE(IsPlainFileName(name)) << name;
  for (const char* name : {"", "PROG.EXE: PROG.OBJ", "PROG.BAS PROG.BI", " PROG.BAS", "CC=cl", "X;Y",
                           "*.BAS", "@OTHER", "\"A\"", "A,B", "A+B", "C:", "AB:C", "<in", "a|b", "a\tb",
                           "a\x01"})
    EXPECT_FALSE(IsPlainFileName(name)) << name;
}

TEST(FileNames, CompleteAndReplaceExtensions) {
  struct Case {
    const char* name;
    const char* withBas;
    const char* odb;
  };
  // Only a dot after the last separator begins an extension, so SRC.V2\PROG still gets .BAS. A
  // final dot counts as an empty extension: PROG. is left alone by the first function and becomes
  // PROG.ODB in the second.
  const Case cases[] = {
      {"PROG", "PROG.BAS", "PROG.ODB"},
      {"PROG.BAS", "PROG.BAS", "PROG.ODB"},
      {"PROG.", "PROG.", "PROG.ODB"},
      {"SRC.V2\\PROG", "SRC.V2\\PROG.BAS", "SRC.V2\\PROG.ODB"},
      {"..\\PROG", "..\\PROG.BAS", "..\\PROG.ODB"},
      {"a/b.c/prog.x", "a/b.c/prog.x", "a/b.c/prog.ODB"},
      {"C:PROG", "C:PROG.BAS", "C:PROG.ODB"},
      {"PROG.DATA", "PROG.DATA", "PROG.ODB"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithDefaultExtension(c.name, ".BAS"), c.withBas) << c.name;
    EXPECT_EQ(ReplaceExtension(c.name, ".ODB"), c.odb) << c.name;
  }
}

// A comma or a leading blank forces quotes around the name. A quote inside a quoted field cannot
// be written, so a name with both a quote and a comma is refused, and so is one that begins with a
// quote.
TEST(ModuleNameField, QuotesWhatAFieldCannotHoldOtherwise) {
  std::string field;
  ASSERT_TRUE(objectdb::ModuleNameField("PROG.BAS", field));
  EXPECT_EQ(field, "PROG.BAS");
  ASSERT_TRUE(objectdb::ModuleNameField("A,B.BAS", field));
  EXPECT_EQ(field, "\"A,B.BAS\"");
  ASSERT_TRUE(objectdb::ModuleNameField(" LEAD.BAS", field));
  EXPECT_EQ(field, "\" LEAD.BAS\"");
  ASSERT_TRUE(objectdb::ModuleNameField("TRAIL.BAS ", field));
  EXPECT_EQ(field, "TRAIL.BAS ");  // an unquoted field keeps its trailing blanks
  ASSERT_TRUE(objectdb::ModuleNameField("A\"B", field));
  EXPECT_EQ(field, "A\"B");
  EXPECT_FALSE(objectdb::ModuleNameField("A\",B", field));
  EXPECT_FALSE(objectdb::ModuleNameField("\"AB", field));
}

// The flag lifts a count of 1 to 2 and leaves higher ones alone. The cap matters because 32768 in
// 16 bits would turn into -32768, which looks like an unreferenced label.
TEST(RecordedCount, NeverWrapsBelowTwo) {
  EXPECT_EQ(RecordedCount(1, false), 1);
  EXPECT_EQ(RecordedCount(1, true), 2);
  EXPECT_EQ(RecordedCount(5, true), 5);
  EXPECT_EQ(RecordedCount(32767, false), 32767);
  EXPECT_EQ(RecordedCount(32768, false), 32767);
  EXPECT_EQ(RecordedCount(70000, false), 32767);
}

TEST(TextIndex, FindsEveryKeyAmongMany) {
  TextIndex index;
  bool added = false;
  for (int i = 0; i < 50000; ++i) {
    index.FindOrAdd(std::to_string(i * 10), i, added);
    ASSERT_TRUE(added);
  }
  // Adding a key again must keep the first value: the loop below still expects 1 for "10", not 99.
  index.FindOrAdd("10", 99, added);
  EXPECT_FALSE(added);
  EXPECT_EQ(index.Size(), 50000u);
  for (int i = 0; i < 50000; ++i) {
    const int32_t* value = index.Find(std::to_string(i * 10));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(*value, i);
  }
  EXPECT_EQ(index.Find("5"), nullptr);
  // Numbers that differ only in leading zeros, or far apart, are other keys.
  EXPECT_EQ(index.Find("010"), nullptr);
  // This key has 22 digits, more than a 64-bit number can hold, and must still be a key of its
  // own.
  index.FindOrAdd("10" + std::string(20, '0'), -1, added);
  EXPECT_TRUE(added);
  // The key is already there from i = 32768, so the value -2 is dropped.
  index.FindOrAdd("327680", -2, added);  // past a block of 65,536 numbers
  EXPECT_FALSE(added);
  EXPECT_EQ(*index.Find("327680"), 32768);
  EXPECT_EQ(index.Find(""), nullptr);
  EXPECT_EQ(TextIndex().Find("x"), nullptr);
}

}  // namespace
}  // namespace basxref

namespace {

// A module's name as the database beside it records it.
TEST(FileNames, ModulesAreNamedFromTheDatabasesFolder) {
  // Folders are compared without regard to case and a leading ./ is ignored. From src, lib/X.BAS
  // becomes ../lib/X.BAS. With the database in ../up the way back would need the name of the
  // current folder, which the text does not give, so A.BAS stays as it is.
  struct Case {
    const char* module;
    const char* database;
    const char* expected;
  } cases[] = {
      {"MAIN.BAS", "MAIN.ODB", "MAIN.BAS"},
      {"src/MAIN.BAS", "src/MAIN.ODB", "MAIN.BAS"},
      {"SRC\\UTIL.BAS", "src\\MAIN.ODB", "UTIL.BAS"},
      {"lib/X.BAS", "src/MAIN.ODB", "../lib/X.BAS"},
      {"./src/MAIN.BAS", "src/MAIN.ODB", "MAIN.BAS"},
      {"UTIL.BAS", "src/MAIN.ODB", "../UTIL.BAS"},
      {"/home/me/p/src/A.BAS", "/home/me/p/src/A.ODB", "A.BAS"},
      {"/home/me/p/lib/B.BAS", "/home/me/p/src/A.ODB", "../lib/B.BAS"},
      {"C:\\P\\A.BAS", "c:\\p\\A.ODB", "A.BAS"},
      // Nothing the text alone can tell: kept as given.
      {"/abs/A.BAS", "src/A.ODB", "/abs/A.BAS"},
      {"D:\\A.BAS", "C:\\A.ODB", "D:\\A.BAS"},
      {"C:A.BAS", "C:A.ODB", "C:A.BAS"},
      {"A.BAS", "../up/A.ODB", "A.BAS"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(basxref::NameBesideDatabase(c.module, c.database), c.expected) << c.module << " " << c.database;
}

}  // namespace
