// Standard output, the keyboard from a file and the screen on standard
// error when these are not terminals.
#include <string>

#include "common/console.h"
#include "common/screen.h"
#include "fixture.h"

namespace {

using common_test::HostLines;
using common_test::Redirect;
using common_test::TempDirTest;

// Redirected streams are plain files in the test's folder, so that what was written can be read
// back.
class Console : public TempDirTest {};

// The file is read while the redirection is still open, so text held in a buffer would be missing.
// A number is written with a blank after it and, unless negative, one before it.
TEST_F(Console, OutputIsWrittenThroughAtEveryCall) {
  Redirect out(1, "stdout.txt", O_WRONLY | O_CREAT | O_TRUNC);
  dos::WriteText("abc");
  EXPECT_EQ(ReadHostFile("stdout.txt"), "abc");
  EXPECT_EQ(dos::ConsoleColumn(), 3);
  dos::WriteText("de");
  EXPECT_EQ(dos::ConsoleColumn(), 5);
  dos::WriteLine("f");
  EXPECT_EQ(dos::ConsoleColumn(), 0);
  dos::WriteLine();
  dos::WriteNumber(0);
  dos::WriteNumber(-12);
  dos::WriteNumber(32767);
  dos::WriteNumber(-32768);
  EXPECT_EQ(dos::ConsoleColumn(), 0);
  EXPECT_EQ(ReadHostFile("stdout.txt"), HostLines("abcdef\n\n 0 \n-12 \n 32767 \n-32768 \n"));
}

// Without a terminal, positions and colours are dropped. Trailing blanks are cut but the tab
// stays, and a text of blanks alone writes no line. Beep and cursor moves leave no trace, and the
// cursor is still reported at 1, 1.
TEST_F(Console, TheScreenGoesToStandardErrorAsLines) {
  Redirect out(1, "stdout.txt", O_WRONLY | O_CREAT | O_TRUNC);
  Redirect err(2, "stderr.txt", O_WRONLY | O_CREAT | O_TRUNC);
  dos::WriteScreenAt("Source File Not Found  Program terminated.   ", 25, 1, 7);
  dos::WriteScreenAt("      ", 3, 1, -1);
  dos::WriteScreenAt("", 3, 1, -1);
  dos::WriteScreenAt("  Processing: PROG.BAS\t ", 12, 5, -1);
  dos::Beep();
  dos::MoveCursor(5, 6, 0);
  dos::MoveCursor(std::nullopt, std::nullopt, 1);
  EXPECT_EQ(dos::CursorRow(), 1);
  EXPECT_EQ(dos::CursorColumn(), 1);
  EXPECT_EQ(ReadHostFile("stderr.txt"),
            HostLines("Source File Not Found  Program terminated.\n  Processing: PROG.BAS\t\n"));
  EXPECT_EQ(ReadHostFile("stdout.txt"), "");
}

// PollKey takes one character and echoes nothing. A line over the limit is cut, and its rest is
// discarded: after "second" comes "last", not " line too long". At the end of the file both calls
// return empty text instead of waiting.
TEST_F(Console, TheKeyboardFromAFile) {
  WriteHostFile("keys.txt", "yN\r\nfirst\r\nsecond line too long\nlast");
  Redirect in(0, "keys.txt", O_RDONLY);
  Redirect out(1, "stdout.txt", O_WRONLY | O_CREAT | O_TRUNC);
  EXPECT_EQ(dos::PollKey(), "y");
  EXPECT_EQ(dos::PollKey(), "N");
  EXPECT_FALSE(dos::KeyboardExhausted());
  EXPECT_EQ(dos::ReadConsoleLine(254), "");  // the rest of "yN"'s line
  EXPECT_EQ(dos::ReadConsoleLine(254), "first");
  EXPECT_EQ(dos::ReadConsoleLine(6), "second");
  EXPECT_EQ(dos::ReadConsoleLine(254), "last");
  EXPECT_EQ(dos::ReadConsoleLine(254), "");
  EXPECT_EQ(dos::ReadConsoleLine(254), "");
  EXPECT_EQ(dos::PollKey(), "");
  EXPECT_TRUE(dos::KeyboardExhausted());
  // Each answer taken follows on standard output and ends its line, so
  // that a log reads as a dialogue.
  EXPECT_EQ(ReadHostFile("stdout.txt"), HostLines("\nfirst\nsecond\nlast\n\n\n"));
  EXPECT_EQ(dos::ConsoleColumn(), 0);
}

}  // namespace
