/*
 * Runs tables of texts through the functions that take paths, names and numbers apart, and
 * compares each result with a value worked out by hand. The tests share no state and may run in
 * any order. Name checks come in two forms: one answers yes or no, the other returns the words for
 * the fault, where an empty text means the name is good.
 */
#include "arguments.h"

#include <gtest/gtest.h>

namespace litmover {
namespace {

// Only dots after the last "\", "/" or ":" belong to the extension, so "SRC.V2\PROG" still gets
// .BAS. StripExtension cuts at the first dot of the name part, turning "A.B.C" into "A". An empty
// name part is not refused here: "OUT\" becomes "OUT\.BAS".
TEST(PathFunctions, FileNamePartStripExtensionAddDefaultExtension) {
  struct Case {
    const char* path;
    const char* namePart;
    const char* stripped;
    const char* withBas;
  };
  const Case cases[] = {
      {"PROG", "PROG", "PROG", "PROG.BAS"},
      {"PROG.BAS", "PROG.BAS", "PROG", "PROG.BAS"},
      {"D:\\SRC\\PROG", "PROG", "D:\\SRC\\PROG", "D:\\SRC\\PROG.BAS"},
      {"D:PROG.X", "PROG.X", "D:PROG", "D:PROG.X"},
      {"..\\PROG.BAS", "PROG.BAS", "..\\PROG", "..\\PROG.BAS"},
      {"SRC.V2\\PROG", "PROG", "SRC.V2\\PROG", "SRC.V2\\PROG.BAS"},
      {"A.B.C", "A.B.C", "A", "A.B.C"},
      {"OUT\\", "", "OUT\\", "OUT\\.BAS"},
      {"X;Y", "X;Y", "X;Y", "X;Y.BAS"},
      {"/TMP/LM/TICTAC", "TICTAC", "/TMP/LM/TICTAC", "/TMP/LM/TICTAC.BAS"},
      {"LM/TICTAC.BAS", "TICTAC.BAS", "LM/TICTAC", "LM/TICTAC.BAS"},
      {"SRC.V2/PROG", "PROG", "SRC.V2/PROG", "SRC.V2/PROG.BAS"},
      {"../PROG", "PROG", "../PROG", "../PROG.BAS"},
      {"A\\B.C/D", "D", "A\\B.C/D", "A\\B.C/D.BAS"},
      {"OUT/", "", "OUT/", "OUT/.BAS"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileNamePart(c.path), c.namePart) << c.path;
    EXPECT_EQ(StripExtension(c.path), c.stripped) << c.path;
    EXPECT_EQ(AddDefaultExtension(c.path, ".BAS"), c.withBas) << c.path;
  }
}

TEST(IsValidFileName, Rules) {
  // "." and ".." are accepted as folders on the way, but not as the last part. An empty extension,
  // as in "PROG.", is allowed.
  const char* valid[] = {"PROG.BA$", "D:\\SRC\\PROG.BA$", "OUT\\PROG.OB$", "A", "NUL.BI$",
                         "C:PROG", "DIR.X\\FILE.Y", "PROG.", "\x80\xFE.TXT", "A~1!#$%&'()-@^_`{}",
                         "A/B", "/TMP/LM/TICTAC.BA$", "LM/TICTAC.BA$", "D:/SRC/P.X", "A\\B/C", "DIR.X/FILE.Y",
                         "A B", "MY PROJECT/OUT/GAME.BA$", "../P.BA$", "..\\OUT\\P.BA$", "./P.BA$",
                         ".\\P", "A/../B.X", "D:..\\P", "/HOME/U/MY PROJECT/SRC/../OUT/GAME.BA$"};
  for (const char* name : valid) EXPECT_TRUE(IsValidFileName(name)) << name;
  // The host holds longer paths than DOS's 64 characters.
  EXPECT_TRUE(IsValidFileName("/" + std::string(100, 'A') + "/" + std::string(100, 'B') + ".BA$"));
  // Among these are empty parts ("A\\B"), parts with nothing before the dot (".PROG"), a second
  // dot in a name, and drives that are not a single letter.
  const char* invalid[] = {"", "D:.BA$", "D:", "A\tB", "A\"B", "A[B", "A]B", "A*",
                           "A?", "A|B", "A<B", "A>B", "A+B", "A=B", "A;B", "A,B", "1:X", "AB:X",
                           "A\\\\B", ".PROG", "A\\.B", "A.B.C", "DIR\\", "C:\\DIR\\",
                           "A//B", "A\\/B", "A/\\B", "A/.B", "DIR/", "/", "DIR.X/F.Y.Z",
                           "A/..", "..", ".", ".../P", "A/.../P", "D:.", "A:B:C"};
  for (const char* name : invalid) EXPECT_FALSE(IsValidFileName(name)) << name;
  EXPECT_EQ(FileNameFault("A*B"), "a DOS file name cannot hold a control character or any of \" [ ] * ? | < > + = ; ,");
  EXPECT_EQ(FileNameFault("A.B.C"), "a DOS name holds at most one \".\", before its extension");
  // "OUT/.." also has two dots in its last part, yet the fault reported is the folder at the end,
  // not the number of dots.
  EXPECT_EQ(FileNameFault("OUT/.."), "the name ends with a folder, not a file");
}

TEST(BasicNameFault, OnlyNamesThatQuickBasicTakes) {
  // The suffix counts towards the limit: 37 letters and "CS$" make exactly 40. Putting one more
  // "A" in front below gives 41, the first length refused.
  const std::string longest = std::string(37, 'A') + "CS$";  // 40 characters
  const char* good[] = {"PROGCS$", "A1.2CS$", "PROG.V2CS$", "XCS", "FCS$", "FUNCS$", "prog"};
  for (const char* name : good) EXPECT_EQ(BasicNameFault(name), "") << name;
  EXPECT_EQ(BasicNameFault(longest), "");
  const char* notLetters[] = {"", "$", "MY-PROGCS$", "2FASTCS$", ".PROGCS$", "A BCS$",
                              "A$BCS$", "_PROGCS$", "\x80PROGCS$", "X;YCS$", "A~1CS$"};
  for (const char* name : notLetters)
    EXPECT_NE(BasicNameFault(name).find("begins with a letter"), std::string_view::npos) << name;
  EXPECT_NE(BasicNameFault("A" + longest).find("at most 40"), std::string_view::npos);
  // FN at the start is refused in either case, while "FCS$" and "FUNCS$" above show that an F
  // alone or FU is fine.
  for (const char* name : {"FNORDCS$", "FNCS$", "fnXCS$"})
    EXPECT_NE(BasicNameFault(name).find("FN"), std::string_view::npos) << name;
}

// Blanks are skipped even between digits, and reading stops at the first other character, so
// "12X4" is 12. Larger values keep their low 16 bits: 70000 - 65536 = 4464, and 32768 wraps to
// -32768. Text without a leading number gives 0.
TEST(IntegerValue, SignDigitsBlanksAndSixteenBits) {
  struct Case {
    const char* text;
    int16_t value;
  };
  const Case cases[] = {
      {"", 0},       {"ABC", 0},     {"5", 5},         {"  42", 42},    {"-3", -3},
      {"+7", 7},     {"1 2 3", 123}, {"12X4", 12},     {"8192", 8192},  {"32767", 32767},
      {"32768", -32768}, {"65541", 5}, {"70000", 4464}, {"-0", 0},      {"- 5", -5},
      {"3.9", 3},    {"--3", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(IntegerValue(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace litmover
