// DOS names on the host: case, separators, drives, the NUL device,
// wildcards, delete and rename, and DOS dates of files.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <utime.h>

#include <ctime>
#include <string>

#include "common/dos_names.h"
#include "common/files.h"
#include "fixture.h"

namespace {

using common_test::TempDirTest;
using dos::OpenMode;

// Fixture for names given in DOS form. Tests lay out files under their exact host names, then
// reach them through the library with other spellings and check both LastError and what is left on
// the host. Relative names of both kinds start in the test's own directory, Dir().
class DosNames : public TempDirTest {
 protected:
  // The text of a DOS file, or "<error N>".
  static std::string ReadDos(const std::string& name) {
    // Number 9 keeps this helper clear of number 1, which the tests open themselves. A successful
    // open must set LastError back to 0, since an error left by an earlier case would otherwise be
    // returned here as this file's.
    dos::OpenFile(name, 9, OpenMode::Input);
    if (dos::LastError() != 0) return "<error " + std::to_string(dos::LastError()) + ">";
    // One line is the whole text, as the files read through this helper are written with a single
    // line.
    std::string text = dos::ReadLine(9);
    dos::CloseFile({9});
    return text;
  }
  static std::string Backslashed(std::string path) {
    for (char& c : path)
      if (c == '/') c = '\\';
    return path;
  }
};

TEST_F(DosNames, ComponentsMatchWithoutRegardToCase) {
  std::filesystem::create_directories("Sub/deeper");
  WriteHostFile("Sub/deeper/Data.Txt", "deep");
  WriteHostFile("README.txt", "readme");
  // Both spellings exist: the exact one wins, else the first in byte order.
  WriteHostFile("TWO.TXT", "upper");
  WriteHostFile("two.txt", "lower");
  struct Case {
    const char* name;
    const char* text;
  };
  // Error 53 means that the directory was found but not the file; 76 means that a step of the path
  // is no directory, be it missing (NOSUCH) or a plain file (DATA.TXT\X). "Two.Txt" matches
  // neither spelling exactly, so "TWO.TXT" wins: 'W' is 0x57 and 'w' is 0x77.
  const Case cases[] = {
      {"readme.TXT", "readme"},
      {"SUB\\DEEPER\\DATA.TXT", "deep"},
      {"sub/Deeper\\data.txt", "deep"},
      {".\\SUB\\..\\sub\\deeper\\DATA.TXT", "deep"},
      {"SUB\\\\DEEPER\\DATA.TXT", "deep"},
      {"TWO.TXT", "upper"},
      {"two.txt", "lower"},
      {"Two.Txt", "upper"},
      {"SUB\\DATA.TXT", "<error 53>"},
      {"NOSUCH\\DATA.TXT", "<error 76>"},
      {"SUB\\DEEPER\\DATA.TXT\\X", "<error 76>"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadDos(c.name), c.text) << c.name;
}

TEST_F(DosNames, RootedNamesStartAtTheHostRoot) {
  WriteHostFile("ROOTED.TXT", "rooted");
  // Dir() is absolute, so the backslashed form begins with a backslash, which must stand for the
  // host's root and not for some drive's directory.
  EXPECT_EQ(ReadDos(Backslashed(Dir()) + "\\rooted.txt"), "rooted");
  EXPECT_EQ(ReadDos(Dir() + "/ROOTED.TXT"), "rooted");
}

TEST_F(DosNames, ANewFileKeepsTheNameAsGiven) {
  std::filesystem::create_directory("out");
  // The directory part is matched to the existing "out", while the last part, which matches
  // nothing, is created letter for letter. A second directory "OUT" would mean that the path had
  // been used without matching.
  dos::OpenFile("OUT\\NewFile.Txt", 1, OpenMode::Output);
  ASSERT_EQ(dos::LastError(), 0);
  dos::CloseFile({1});
  EXPECT_TRUE(HostExists("out/NewFile.Txt"));
  EXPECT_FALSE(HostExists("OUT"));
}

TEST_F(DosNames, DrivesComeFromTheEnvironment) {
  std::filesystem::create_directories("drive/Src");
  WriteHostFile("drive/Src/Prog.Bas", "on the drive");
  // X gets a directory, Q is unset and E is set but empty. The last two must act alike, as drives
  // that do not exist, with error 68.
  SetEnvironment("DOS_DRIVE_X", Dir() + "/drive");
  SetEnvironment("DOS_DRIVE_Q", std::nullopt);
  SetEnvironment("DOS_DRIVE_E", "");
  struct Case {
    const char* name;
    const char* text;
  };
  // "X:SRC" without a backslash after the colon gives the same file as "X:\SRC". A missing file on
  // a drive that exists is still 53, not 68.
  const Case cases[] = {
      {"X:\\SRC\\PROG.BAS", "on the drive"},
      {"x:/src/prog.bas", "on the drive"},
      {"X:SRC\\PROG.BAS", "on the drive"},
      {"X:\\PROG.BAS", "<error 53>"},
      {"Q:\\PROG.BAS", "<error 68>"},
      {"q:PROG.BAS", "<error 68>"},
      {"E:\\PROG.BAS", "<error 68>"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadDos(c.name), c.text) << c.name;

  dos::OpenFile("X:\\SRC\\NEW.BA$", 1, OpenMode::Output);
  EXPECT_EQ(dos::LastError(), 0);
  dos::CloseFile({1});
  EXPECT_TRUE(HostExists("drive/Src/NEW.BA$"));

  EXPECT_TRUE(dos::FileExists("X:\\SRC\\*.BAS"));
  EXPECT_FALSE(dos::FileExists("Q:\\*.*"));
  dos::DeleteFile("Q:\\PROG.BAS");
  EXPECT_EQ(dos::LastError(), 68);
  // The source is fine and only the target's drive is missing, so the error must come before
  // anything is moved; the file is checked to be still in place.
  dos::RenameFile("X:\\SRC\\PROG.BAS", "Q:\\PROG.BAS");
  EXPECT_EQ(dos::LastError(), 68);
  EXPECT_TRUE(HostExists("drive/Src/Prog.Bas"));
  EXPECT_FALSE(dos::CreateNewFile("Q:\\NEW.TMP"));
  EXPECT_EQ(dos::LastError(), 68);
}

TEST_F(DosNames, TheNullDeviceIsNeverAPath) {
  struct stat before {};
  ASSERT_EQ(stat("/dev/null", &before), 0);
  WriteHostFile("KEEP.TXT", "keep");
  // The last part of the path decides, in either case and with or without an extension. "sub" does
  // not exist here, yet "sub\Nul.Bas" gives 75 and not the 76 of a missing directory, so the
  // device is recognised before the path is looked up.
  for (const char* name : {"NUL", "nul", "NUL.TXT", "sub\\Nul.Bas", "/dev/NUL", "\\DEV\\NUL"}) {
    dos::DeleteFile(name);
    EXPECT_EQ(dos::LastError(), 75) << name;
    dos::RenameFile(name, "MOVED.TXT");
    EXPECT_EQ(dos::LastError(), 75) << name;
    // The device as a target is refused too; otherwise KEEP.TXT could be moved over the host's
    // null device or turned into a file named NUL.
    dos::RenameFile("KEEP.TXT", name);
    EXPECT_EQ(dos::LastError(), 75) << name;
  }
  struct stat after {};
  ASSERT_EQ(stat("/dev/null", &after), 0);
  EXPECT_TRUE(S_ISCHR(after.st_mode));
  // Being a character device is not enough: the same device number and inode show that the node is
  // the one from before and not a replacement.
  EXPECT_EQ(after.st_rdev, before.st_rdev);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_FALSE(HostExists("MOVED.TXT"));
  EXPECT_EQ(ReadHostFile("KEEP.TXT"), "keep");
}

TEST_F(DosNames, DevicesAreNeverDeletedOrRenamed) {
  // A device node of our own, so that a fault can do no harm.
  if (mknod("nuldev", S_IFCHR | 0666, makedev(1, 3)) != 0) GTEST_SKIP() << "cannot make a device node";
  // "NULDEV" is not the reserved name, so it is matched to the node like an ordinary file. The
  // refusal must therefore come from the kind of file found, not from its name.
  dos::DeleteFile("NULDEV");
  EXPECT_EQ(dos::LastError(), 75);
  dos::RenameFile("NULDEV", "OTHER");
  EXPECT_EQ(dos::LastError(), 75);
  struct stat info {};
  ASSERT_EQ(lstat("nuldev", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
  EXPECT_FALSE(HostExists("OTHER"));
  EXPECT_FALSE(HostExists("other"));
}

TEST_F(DosNames, WildcardsInFileExists) {
  std::filesystem::create_directories("SUB/DIR.BAS");
  std::filesystem::create_directory("ONLYDIR.BAS");
  WriteHostFile("prog.bas", "");
  WriteHostFile("NOEXT", "");
  WriteHostFile("SUB/Module.Bi", "");
  struct Case {
    const char* name;
    bool found;
  };
  // A star runs over the dot, so "P*" finds prog.bas, and ".*" also accepts a name with no
  // extension, as in "NOEXT.*". Directories never count, with or without wildcards: "SUB\*.BAS" is
  // false because only the directory DIR.BAS fits it.
  const Case cases[] = {
      {"*.BAS", true},       {"PRO?.BAS", true},   {"P*", true},         {"*.*", true},
      {"NOEXT.*", true},     {"NOEXT", true},      {"noext", true},      {"NOEX?", true},
      {"*.BI", false},       {"SUB\\*.BI", true},  {"sub/m?dule.*", true}, {"SUB\\*.BAS", false},
      {"ONLYDIR.BAS", false}, {"ONLYDIR.*", false}, {"SUB", false},        {"PROG.BA?X", false},
      {"NODIR\\*.*", false}, {"PROG.BAS", true},   {"", false},
  };
  for (const Case& c : cases) {
    dos::RecordError(2);  // FileExists starts afresh
    EXPECT_EQ(dos::FileExists(c.name), c.found) << c.name;
    EXPECT_EQ(dos::LastError(), 0) << c.name;
  }
  // The guarded form leaves LastError alone.
  dos::RecordError(2);
  // RecordError takes a host error number; 2, the host's "no such file", reads back as 53. Finding
  // that 53 afterwards shows that the call neither cleared nor replaced it, even though it
  // succeeded.
  EXPECT_TRUE(dos::GuardedFileExists("*.BAS"));
  EXPECT_EQ(dos::LastError(), 53);
}

TEST_F(DosNames, DeleteTakesOneFileAndNoWildcards) {
  WriteHostFile("a.bak", "a");
  WriteHostFile("B.BAK", "b");
  std::filesystem::create_directory("DIR.BAK");
  WriteHostFile("TARGET.TXT", "target");
  std::filesystem::create_symlink("TARGET.TXT", "LINK.BAK");
  std::filesystem::create_symlink("MISSING.TXT", "DANGLING.BAK");
  struct Case {
    const char* name;
    int16_t error;
  };
  // Wildcards are not expanded: "*.BAK" is simply a file not found, though several names would
  // fit. A directory gives 75, and the empty name counts as a bad path, 76.
  const Case cases[] = {
      {"*.BAK", 53}, {"?.BAK", 53}, {"MISSING.BAK", 53}, {"NODIR\\A.BAK", 76},
      {"DIR.BAK", 75}, {"", 76},
  };
  for (const Case& c : cases) {
    dos::DeleteFile(c.name);
    EXPECT_EQ(dos::LastError(), c.error) << c.name;
  }
  EXPECT_TRUE(HostExists("a.bak"));
  EXPECT_TRUE(HostExists("B.BAK"));
  EXPECT_TRUE(std::filesystem::is_directory("DIR.BAK"));

  dos::DeleteFile("A.BAK");
  EXPECT_EQ(dos::LastError(), 0);
  EXPECT_FALSE(HostExists("a.bak"));
  // Deleting a link removes the link itself, and its target must keep its contents.
  dos::DeleteFile("link.bak");
  EXPECT_EQ(dos::LastError(), 0);
  EXPECT_FALSE(HostExists("LINK.BAK"));
  EXPECT_EQ(ReadHostFile("TARGET.TXT"), "target");
  // The link's target does not exist, but the link does, so this has to succeed; a check that
  // followed the link would report 53.
  dos::DeleteFile("DANGLING.BAK");
  EXPECT_EQ(dos::LastError(), 0);
  EXPECT_FALSE(HostExists("DANGLING.BAK"));

  // The guarded form records nothing.
  dos::RecordError(2);
  dos::GuardedDeleteFile("B.BAK");
  EXPECT_EQ(dos::LastError(), 53);
  EXPECT_FALSE(HostExists("B.BAK"));
}

TEST_F(DosNames, RenameNeverReplaces) {
  WriteHostFile("OLD.TXT", "old");
  WriteHostFile("taken.txt", "taken");
  WriteHostFile("TAKEN.TXT", "TAKEN");
  WriteHostFile("other.txt", "other");
  std::filesystem::create_directory("SUB");
  struct Case {
    const char* from;
    const char* to;
    int16_t error;
  };
  // A target is taken if any spelling of it exists, so "Taken.Txt" and "OTHER.TXT" are refused
  // with 75. An existing directory is refused as well, and the file is not moved into it.
  // TAKEN.TXT to taken.txt fails because these are two separate files, unlike the pure change of
  // case in the next test.
  const Case cases[] = {
      {"OLD.TXT", "taken.txt", 75}, {"OLD.TXT", "Taken.Txt", 75}, {"OLD.TXT", "OTHER.TXT", 75},
      {"old.txt", "sub", 75},       {"MISSING.TXT", "NEW.TXT", 53}, {"OLD.TXT", "NODIR\\NEW.TXT", 76},
      {"NODIR\\OLD.TXT", "NEW.TXT", 76}, {"*.TXT", "NEW.TXT", 53},   {"OLD.TXT", "NEW.*", 53},
      {"TAKEN.TXT", "taken.txt", 75},
  };
  for (const Case& c : cases) {
    dos::RenameFile(c.from, c.to);
    EXPECT_EQ(dos::LastError(), c.error) << c.from << " -> " << c.to;
  }
  EXPECT_EQ(ReadHostFile("OLD.TXT"), "old");
  EXPECT_EQ(ReadHostFile("taken.txt"), "taken");
  EXPECT_EQ(ReadHostFile("TAKEN.TXT"), "TAKEN");
  EXPECT_EQ(ReadHostFile("other.txt"), "other");
  EXPECT_FALSE(HostExists("NEW.TXT"));
  EXPECT_TRUE(std::filesystem::is_empty("SUB"));
}

TEST_F(DosNames, RenameMovesAndChangesCase) {
  WriteHostFile("prog.bas", "source");
  std::filesystem::create_directory("bak");

  dos::RenameFile("PROG.BAS", "prog.bas");  // the same name: nothing to do
  EXPECT_EQ(dos::LastError(), 0);
  EXPECT_EQ(ReadHostFile("prog.bas"), "source");

  // The target matches an existing name, but that name is the source itself, so this is a change
  // of spelling and not a clash. The old spelling must be gone afterwards.
  dos::RenameFile("PROG.BAS", "Prog.Bas");
  EXPECT_EQ(dos::LastError(), 0);
  EXPECT_FALSE(HostExists("prog.bas"));
  EXPECT_EQ(ReadHostFile("Prog.Bas"), "source");

  // The target's directory is matched to "bak" without regard to case, while the new file name
  // keeps its capitals.
  dos::RenameFile("prog.bas", "BAK\\PROG.OLD");
  EXPECT_EQ(dos::LastError(), 0);
  EXPECT_EQ(ReadHostFile("bak/PROG.OLD"), "source");
  EXPECT_FALSE(HostExists("Prog.Bas"));
}

TEST_F(DosNames, DirectoryCacheSeesTheLibrarysOwnChanges) {
  dos::UseDirectoryCache(true);
  // Asking before the file exists gives the cache a chance to remember the miss, so the same
  // question after the library creates the file would expose a stale answer. The steps below do
  // the same for rename, delete and CreateNewFile.
  EXPECT_FALSE(dos::FileExists("LATER.TXT"));
  dos::OpenFile("later.txt", 1, OpenMode::Output);
  dos::CloseFile({1});
  EXPECT_TRUE(dos::FileExists("LATER.TXT"));
  dos::RenameFile("LATER.TXT", "MOVED.TXT");
  EXPECT_FALSE(dos::FileExists("LATER.TXT"));
  EXPECT_TRUE(dos::FileExists("moved.txt"));
  dos::DeleteFile("MOVED.TXT");
  EXPECT_FALSE(dos::FileExists("MOVED.TXT"));
  EXPECT_TRUE(dos::CreateNewFile("TEMP.TMP"));
  EXPECT_TRUE(dos::FileExists("temp.tmp"));
  // "temp.tmp" in another case is the file just made, so it is not new and the call must fail.
  EXPECT_FALSE(dos::CreateNewFile("Temp.Tmp"));
  // The same answers as without the cache for directories and dead links.
  std::filesystem::create_directory("DIR.TMP");
  std::filesystem::create_symlink("NOWHERE", "DEAD.TMP");
  dos::UseDirectoryCache(true);
  EXPECT_FALSE(dos::FileExists("DIR.TMP"));
  EXPECT_FALSE(dos::FileExists("dead.tmp"));
  // TEMP.TMP from above still exists, so the wildcard has a real file to find besides the
  // directory and the dead link.
  EXPECT_TRUE(dos::FileExists("*.TMP"));
  dos::DosStamp stamp;
  EXPECT_FALSE(dos::FindFileStamp("DEAD.TMP", stamp));
}

// A name the cached listing of its directory lacks is known to be absent
// without a look at its path; an outside change seen after the cache drops
// what it knew is found again.
TEST_F(DosNames, ANameAListingLacksIsAbsentWithoutALook) {
  std::filesystem::create_directory("sub");
  WriteHostFile("HERE.TXT", "x");
  EXPECT_FALSE(dos::names::Resolve("MISSING.TXT").absentFromListing) << "no listing without the cache";
  dos::UseDirectoryCache(true);
  // The flag is set only if there was a listing to consult and the name was not in it. "SUB" is
  // listed, although it is a directory. NODIR has no listing at all, so nothing can be concluded
  // and the flag stays false.
  const struct {
    const char* name;
    bool absent;
  } cases[] = {{"MISSING.TXT", true}, {"here.txt", false}, {"SUB", false}, {"SUB\\MISSING.TXT", true},
               {"NODIR\\MISSING.TXT", false}};
  for (const auto& c : cases) EXPECT_EQ(dos::names::Resolve(c.name).absentFromListing, c.absent) << c.name;
  // An error is put in place first because the quick answer for an absent name must still reset
  // LastError, as a full search does.
  dos::RecordError(5);
  EXPECT_FALSE(dos::FileExists("MISSING.TXT"));
  EXPECT_EQ(dos::LastError(), 0);

  WriteHostFile("missing.txt", "made by another program");
  // The file was written past the library, so a kept listing may still lack it. The drop must come
  // after the write and before the next question.
  dos::names::DropCache();
  EXPECT_TRUE(dos::FileExists("MISSING.TXT"));
  EXPECT_FALSE(dos::names::Resolve("MISSING.TXT").absentFromListing);
}

// Adds file times to the fixture: SetLocalTime sets a file's time through the host, and Date and
// Time build the packed values that the library's stamps are compared with.
class FileDates : public DosNames {
 protected:
  // Sets a file's modification time to a local date and time.
  static void SetLocalTime(const std::string& path, int year, int month, int day, int hour, int minute,
                           int second) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // Minus one lets mktime work out whether summer time applies on that date. A fixed 0 would
    // shift the June cases by an hour in zones that have it.
    local.tm_isdst = -1;
    const time_t when = mktime(&local);
    utimbuf times{when, when};
    // A failed assertion leaves only this helper, not the test that called it; the test is marked
    // as failed but runs on.
    ASSERT_EQ(utime(path.c_str(), &times), 0);
  }
  // Packs the year since 1980 above four bits of month and five of day. 2021-06-15 gives 41 * 512
  // + 6 * 32 + 15 = 21199. Seven bits of year allow 1980 to 2107; other years do not fit.
  static uint16_t Date(int year, int month, int day) {
    return static_cast<uint16_t>(((year - 1980) << 9) | (month << 5) | day);
  }
  // Packs hours, minutes and half seconds, as five bits cannot hold 59. 13:45:30 gives 13 * 2048 +
  // 45 * 32 + 15 = 28079, and 13:45:31 gives the same.
  static uint16_t Time(int hour, int minute, int second) {
    return static_cast<uint16_t>((hour << 11) | (minute << 5) | (second / 2));
  }
};

TEST_F(FileDates, ModificationTimesAsDosStamps) {
  struct Case {
    int year, month, day, hour, minute, second;
    uint16_t date, time;
  };
  // Odd seconds round down to the even one. Times before 1980 become the very first stamp,
  // midnight of 1980-01-01, and lose their time of day too: noon in 1970 gives time 0. 2107 is the
  // last year that the seven bits hold.
  const Case cases[] = {
      {2021, 6, 15, 13, 45, 31, Date(2021, 6, 15), Time(13, 45, 30)},
      {2021, 6, 15, 13, 45, 30, Date(2021, 6, 15), Time(13, 45, 30)},
      {1980, 1, 1, 0, 0, 1, Date(1980, 1, 1), Time(0, 0, 0)},
      {1999, 12, 31, 23, 59, 59, Date(1999, 12, 31), Time(23, 59, 58)},
      {1979, 12, 31, 23, 59, 59, Date(1980, 1, 1), Time(0, 0, 0)},
      {1970, 1, 2, 12, 0, 0, Date(1980, 1, 1), Time(0, 0, 0)},
      {2107, 12, 31, 23, 59, 59, Date(2107, 12, 31), Time(23, 59, 58)},
  };
  for (const Case& c : cases) {
    WriteHostFile("STAMP.OBJ", "");
    // The time is set after the write, because writing the file would set it to the present.
    SetLocalTime("STAMP.OBJ", c.year, c.month, c.day, c.hour, c.minute, c.second);
    dos::DosStamp stamp;
    ASSERT_TRUE(dos::FindFileStamp("stamp.obj", stamp)) << c.year;
    EXPECT_EQ(stamp.date, c.date) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(stamp.time, c.time) << c.hour << ":" << c.minute << ":" << c.second;
  }
}

TEST_F(FileDates, WildcardsFindTheFirstFileInByteOrder) {
  // The directory sorts before both files and fits "*.OBJ", so the search has to pass over it to
  // reach C.OBJ.
  std::filesystem::create_directory("A.OBJ");
  WriteHostFile("b.obj", "");
  WriteHostFile("C.OBJ", "");
  SetLocalTime("b.obj", 2001, 2, 3, 4, 5, 6);
  SetLocalTime("C.OBJ", 2002, 2, 3, 4, 5, 6);
  dos::DosStamp stamp;
  ASSERT_TRUE(dos::FindFileStamp("*.OBJ", stamp));
  EXPECT_EQ(stamp.date, Date(2002, 2, 3));  // "C.OBJ" sorts before "b.obj"
  ASSERT_TRUE(dos::FindFileStamp("B.*", stamp));
  EXPECT_EQ(stamp.date, Date(2001, 2, 3));
  EXPECT_FALSE(dos::FindFileStamp("A.OBJ", stamp));
  // A link to nowhere is passed over, with wildcards or without.
  std::filesystem::create_symlink("NOWHERE.OBJ", "B.OBJ");
  // "B.OBJ" sorts before "b.obj" and fits the pattern, so the dead link is met first; the search
  // must go on to the real file instead of failing there.
  ASSERT_TRUE(dos::FindFileStamp("B*.OBJ", stamp));
  EXPECT_EQ(stamp.date, Date(2001, 2, 3));
  std::filesystem::create_symlink("NOWHERE.LNK", "ONLY.LNK");
  EXPECT_FALSE(dos::FileExists("ONLY.LNK"));
  EXPECT_FALSE(dos::FileExists("*.LNK"));
  EXPECT_FALSE(dos::FindFileStamp("*.LNK", stamp));
  EXPECT_FALSE(dos::FindFileStamp("*.LIB", stamp));
  EXPECT_FALSE(dos::FindFileStamp("NODIR\\*.OBJ", stamp));
}

TEST_F(FileDates, ByteOrderHoldsBeyondTheFirstEightBytes) {
  // Names alike in their first eight bytes or more, a prefix of another, and
  // bytes above 127 (after every ASCII byte), in a folder large enough to
  // be sorted the quick way.
  for (int i = 0; i < 300; ++i) WriteHostFile("FILLER" + std::to_string(i) + ".TXT", "");
  const char* const names[] = {"LONGNAMEZ.OBJ", "LONGNAME1.OBJ", "LONGNAME.OBJ", "LONGNAMES.OBJ", "LONG\xE9.OBJ"};
  // Each name gets its own year, from 2001 in the order of the list, so the date of a stamp tells
  // which file was found.
  for (int year = 2001; const char* name : names) {
    WriteHostFile(name, "");
    SetLocalTime(name, year++, 1, 1, 0, 0, 0);
  }
  dos::DosStamp stamp;
  ASSERT_TRUE(dos::FindFileStamp("LONGNAME*.OBJ", stamp));
  EXPECT_EQ(stamp.date, Date(2003, 1, 1));  // "LONGNAME.OBJ": '.' before the digits and letters
  // The question mark needs a character of its own before the dot, which rules out "LONGNAME.OBJ".
  // Of the rest, '1' sorts before 'S' and 'Z'.
  ASSERT_TRUE(dos::FindFileStamp("LONGNAME?*.OBJ", stamp));
  EXPECT_EQ(stamp.date, Date(2002, 1, 1));  // "LONGNAME1.OBJ"
  // The name with the byte 0xE9 fits too, but must sort after 'N'. Compared as signed characters
  // it would be negative, come first and give 2005.
  ASSERT_TRUE(dos::FindFileStamp("LONG*.OBJ", stamp));
  EXPECT_EQ(stamp.date, Date(2003, 1, 1));
  // Only the name with 0xE9 has exactly one byte between "LONG" and the dot, so a byte above 127
  // must match a question mark.
  ASSERT_TRUE(dos::FindFileStamp("LONG?.OBJ", stamp));
  EXPECT_EQ(stamp.date, Date(2005, 1, 1));
}

}  // namespace

namespace {

using common_test::TempDirTest;

class DosNameForms : public TempDirTest {};

TEST_F(DosNameForms, ATrailingDotMeansNoExtension) {
  WriteHostFile("PROG", "no extension");
  dos::OpenFile("prog.", 1, dos::OpenMode::Input);
  EXPECT_EQ(dos::LastError(), 0);
  EXPECT_EQ(dos::ReadLine(1), "no extension");
  dos::CloseFile({1});
  EXPECT_TRUE(dos::FileExists("PROG."));
  dos::OpenFile("NEW.", 1, dos::OpenMode::Output);
  dos::CloseFile({1});
  EXPECT_TRUE(HostExists("NEW"));
  EXPECT_FALSE(HostExists("NEW."));
  std::filesystem::create_directory("sub");
  WriteHostFile("sub/F.TXT", "in sub");
  // The dot is dropped from a directory in the middle of the path as well, so "SUB." is matched to
  // "sub".
  dos::OpenFile("SUB.\\..\\sub\\f.txt", 1, dos::OpenMode::Input);
  EXPECT_EQ(dos::LastError(), 0);
  EXPECT_EQ(dos::ReadLine(1), "in sub");
}

TEST_F(DosNameForms, ADriveWhoseDirectoryIsMissing) {
  SetEnvironment("DOS_DRIVE_M", Dir() + "/missing");
  for (dos::OpenMode mode : {dos::OpenMode::Input, dos::OpenMode::Output, dos::OpenMode::Binary}) {
    // The drive is defined, so this is a missing path, 76, and not the 68 of an unknown drive.
    // Output and Binary could create a file, but must not create the drive's directory for it.
    dos::OpenFile("M:\\FILE.TXT", 1, mode);
    EXPECT_EQ(dos::LastError(), 76);
  }
  EXPECT_FALSE(dos::FileExists("M:\\*.*"));
  EXPECT_FALSE(HostExists("missing"));
}

}  // namespace
