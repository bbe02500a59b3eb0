// The plan of a run in DOSBox: drives, DOS names, the batch files and the
// settings, worked out without DOSBox.
#include "dosbox/dosbox_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dos::dosbox::BatchCopy;
using dos::dosbox::CommandBatch;
using dos::dosbox::Configuration;
using dos::dosbox::DriverBatch;
using dos::dosbox::EnvironmentFixes;
using dos::dosbox::IsShortName;
using dos::dosbox::JobBatch;
using dos::dosbox::MakePlan;
using dos::dosbox::Mode;
using dos::dosbox::Mount;
using dos::dosbox::OuterBatch;
using dos::dosbox::ParseExitCode;
using dos::dosbox::Plan;
using dos::dosbox::Request;

// Joins the mounts in the order the plan holds them, such as "C=/w D=/opt/qb45 ", with a blank
// after each, so that one comparison covers letters, folders and order.
std::string Mounts(const Plan& plan) {
  std::string text;
  for (const Mount& mount : plan.mounts) text += std::string(1, mount.letter) + "=" + mount.directory + " ";
  return text;
}

// A short name has one to eight characters, then at most one dot with one to three characters
// after it. PROGRAM1 just fits and PROGRAM12 doesn't; a dot with nothing before or after it is
// refused, as are blanks and signs such as "+", ";" and "[". Lower case and bytes above 127 pass.
TEST(DosboxPlan, ShortNames) {
  const struct {
    const char* name;
    bool shortName;
  } cases[] = {
      {"BC.EXE", true},      {"bc.exe", true},        {"PROGRAM1.BAS", true}, {"A", true},
      {"$TMP~1.B_$", true},  {"PROGRAM12.BAS", false}, {"PROG.BASIC", false}, {"PROG.", false},
      {".BAS", false},       {"", false},             {"A.B.C", false},       {"MY PROG.BAS", false},
      {"A+B.TXT", false},    {"A;B", false},          {"x[1]", false},        {"\xe9T\xe9.TXT", true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsShortName(c.name), c.shortName) << c.name;
}

TEST(DosboxPlan, DrivesForTheCurrentFolderAndTheProgram) {
  struct Case {
    const char* what;
    std::string currentDirectory;
    std::vector<Mount> drives;
    std::string program;
    std::string mounts;  // expected
    char currentDrive;
    const char* currentDirectoryDos;
    const char* command;
    char tempDrive;
  };
  // A folder inside a given drive is reached through it, in upper case: /data/src/sub with Q: on
  // /data becomes Q:\SRC\SUB. If a name on the way isn't short, the folder gets a drive of its
  // own. New letters are taken from C: upwards and the temporary drive from Y: downwards, so the
  // two meet only when nearly all are used. The mounts come out in letter order, whatever was
  // added last.
  const Case cases[] = {
      {"no drives: the folder is C:, the program in it", "/home/u/proj", {}, "/home/u/proj/BC.COM",
       "C=/home/u/proj ", 'C', "\\", "C:\\BC.COM /O", 'Y'},
      {"the folder inside a drive, with short names on the way", "/data/src/sub",
       {{'Q', "/data"}}, "/data/bin/bc.exe", "Q=/data ", 'Q', "\\SRC\\SUB", "Q:\\BIN\\BC.EXE /O", 'Y'},
      {"the closest drive wins", "/data/src", {{'Q', "/data"}, {'R', "/data/src"}}, "/data/src/BC.EXE",
       "Q=/data R=/data/src ", 'R', "\\", "R:\\BC.EXE /O", 'Y'},
      {"a long name on the way: a drive of its own", "/data/long folder/src", {{'Q', "/data"}},
       "/data/long folder/src/BC.EXE", "C=/data/long folder/src Q=/data ", 'C', "\\", "C:\\BC.EXE /O", 'Y'},
      {"C: taken: the next free letter", "/w", {{'C', "/c"}}, "/w/BC.EXE", "C=/c D=/w ", 'D', "\\",
       "D:\\BC.EXE /O", 'Y'},
      {"the program elsewhere: its folder is mounted", "/w", {}, "/opt/qb45/BC.EXE",
       "C=/w D=/opt/qb45 ", 'C', "\\", "D:\\BC.EXE /O", 'Y'},
      {"Y: taken: the temporary drive below it", "/w", {{'Y', "/y"}}, "/w/BC.EXE", "C=/w Y=/y ", 'C', "\\",
       "C:\\BC.EXE /O", 'X'},
      {"Z: is DOSBox's own and never mounted", "/w", {{'Z', "/z"}}, "/w/BC.EXE", "C=/w ", 'C', "\\",
       "C:\\BC.EXE /O", 'Y'},
      {"the root of the host", "/", {}, "/BC.EXE", "C=/ ", 'C', "\\", "C:\\BC.EXE /O", 'Y'},
  };
  for (const Case& c : cases) {
    Request request;
    request.program = c.program;
    request.tail = "/O";
    request.currentDirectory = c.currentDirectory;
    request.drives = c.drives;
    const Plan plan = MakePlan(request);
    // An empty failure marks a usable plan; the other fields are checked on that footing.
    EXPECT_EQ(plan.failure, "") << c.what;
    EXPECT_EQ(Mounts(plan), c.mounts) << c.what;
    EXPECT_EQ(plan.currentDrive, c.currentDrive) << c.what;
    EXPECT_EQ(plan.currentDirectory, c.currentDirectoryDos) << c.what;
    EXPECT_EQ(plan.command, c.command) << c.what;
    EXPECT_EQ(plan.tempDrive, c.tempDrive) << c.what;
  }
}

TEST(DosboxPlan, CommandsOfEachKind) {
  struct Case {
    Mode mode;
    std::string program;
    std::string tail;
    const char* command;
  };
  // A "%" is doubled because the command is written into a batch file, where a single one would
  // start a parameter or variable. The 125 characters of "x" make 126 with the blank before them,
  // the longest tail accepted. A batch file is run from its copy in \B on the temporary drive, not
  // from its own folder.
  const Case cases[] = {
      {Mode::Program, "/w/BC.COM", "", "C:\\BC.COM"},
      {Mode::Program, "/w/BC.COM", "PROG.BAS;", "C:\\BC.COM PROG.BAS;"},
      {Mode::Program, "/w/BC.COM", "100% \"a>b\"", "C:\\BC.COM 100%% \"a>b\""},
      // DOSBox's command processor redirects as the line says.
      {Mode::Program, "/w/SORT.COM", "< FRUIT.TXT > SORTED.TXT", "C:\\SORT.COM < FRUIT.TXT > SORTED.TXT"},
      {Mode::Program, "/w/BC.COM", std::string(125, 'x'), ""},
      {Mode::Batch, "/w/sub/build.bat", "release", "Y:\\B\\BUILD.BAT release"},
      {Mode::CommandLine, "", "copy a.bas b.bas >log", "copy a.bas b.bas >log"},
      {Mode::CommandLine, "/w/BC.EXE", "X; >LOG", "C:\\BC.EXE X; >LOG"},
  };
  for (const Case& c : cases) {
    Request request;
    request.mode = c.mode;
    request.program = c.program;
    request.tail = c.tail;
    request.currentDirectory = "/w";
    const Plan plan = MakePlan(request);
    EXPECT_EQ(plan.failure, "") << c.tail;
    // An empty expected command stands for the long tail, where only the success of the plan
    // matters.
    if (*c.command != '\0') {
      EXPECT_EQ(plan.command, c.command) << c.tail;
    }
    EXPECT_EQ(plan.batchName.empty(), c.mode != Mode::Batch) << c.tail;
  }
}

TEST(DosboxPlan, Refusals) {
  struct Case {
    Mode mode;
    std::string program;
    std::string tail;
    std::string currentDirectory;
    std::vector<Mount> drives;
    const char* failure;  // the start of it
  };
  std::vector<Mount> every;
  // A to Y are 25 letters and Z: is never given out, so neither the current folder nor anything
  // else can get a drive.
  for (char letter = 'A'; letter <= 'Y'; ++letter) every.push_back({letter, std::string("/") + letter});
  // The first tail is one character over the limit: 126 and the blank make 127. In the second the
  // redirection doesn't count, but the blank before it does: 130 + 1 + 1 = 132. Line ends, NUL and
  // the end-of-file character 1A are refused since they would break up or cut short the batch file
  // that carries the command. A quote or line end in a folder name would likewise break its quoted
  // MOUNT line.
  const Case cases[] = {
      {Mode::Program, "/w/BC.COM", std::string(126, 'x'), "/w", {},
       "its command tail is 127 characters long (with the blank before it), and DOS passes at most 126"},
      {Mode::CommandLine, "/w/BC.COM", std::string(130, 'x') + " >LOG", "/w", {}, "its command tail is 132"},
      {Mode::Program, "/w/BC.COM", "line\r\nDEL *.*", "/w", {}, "the command holds a line end"},
      {Mode::CommandLine, "", std::string("a\0b", 3), "/w", {}, "the command holds a line end"},
      {Mode::CommandLine, "", "x\x1Ay", "/w", {}, "the command holds a line end"},
      {Mode::Program, "/w/COMPILERS.COM", "", "/w", {}, "\"COMPILERS.COM\" is not a DOS file name"},
      {Mode::Program, "/w/BC.COM", "", "/w\"x", {}, "the current folder has a name DOSBox cannot mount"},
      {Mode::Program, "/o\"x/BC.COM", "", "/w", {}, "its folder has a name DOSBox cannot mount"},
      {Mode::Program, "/w/BC.COM", "", "/w", {{'Q', "/q\nMOUNT"}}, "the folder of drive Q: has a name"},
      {Mode::Program, "/w/BC.COM", "", "/w", every, "no drive letter is left for the current folder"},
  };
  for (const Case& c : cases) {
    Request request;
    request.mode = c.mode;
    request.program = c.program;
    request.tail = c.tail;
    request.currentDirectory = c.currentDirectory;
    request.drives = c.drives;
    const Plan plan = MakePlan(request);
    // rfind with position 0 can match only at the very start, so the rest of the message is free
    // to change. An empty failure doesn't match either, so a plan that wrongly succeeds is caught.
    EXPECT_EQ(plan.failure.rfind(c.failure, 0), 0u) << "[" << plan.failure << "] " << c.failure;
  }
  // Redirection is the command processor's business on a command line.
  Request line;
  line.mode = Mode::CommandLine;
  line.tail = "type a.txt > b.txt";
  line.currentDirectory = "/w";
  EXPECT_EQ(MakePlan(line).failure, "");
}

TEST(DosboxPlan, TailLengths) {
  // The length counts the blank that DOS puts before the tail, except when the tail is empty.
  // Redirections are taken out with their file names and a pipe ends the count: "A > LOG B" leaves
  // "A " and " B", four characters and the blank, so 5. A ">" inside quotes is ordinary text,
  // which makes the last row 7 + 1.
  const struct {
    const char* tail;
    size_t length;
  } cases[] = {
      {"", 0},           {"A;", 3},        {"A >LOG", 3},      {"A > LOG B", 5},
      {"<IN A>>OUT", 3}, {"A | MORE", 3},  {"\"a>b\" c", 8},
  };
  for (const auto& c : cases) EXPECT_EQ(dos::dosbox::TailLength(c.tail), c.length) << c.tail;
}

TEST(DosboxPlan, SettingsAndBatchFiles) {
  Request request;
  request.program = "/w/BC.COM";
  request.tail = "A;";
  request.currentDirectory = "/d/src";
  // The program's folder /w lies in neither drive and so gets C:, while the current folder is
  // reached as Q:\SRC.
  request.drives = {{'Q', "/d"}, {'R', "/r 100%"}};
  // The third variable holds a line end, which would put a second command into the autoexec
  // section; it is left out of the expected text below.
  request.environment = {"LIB=Q:\\LIB;R:\\", "INCLUDE=50%", "BAD=a\r\nDEL *.*"};
  const Plan plan = MakePlan(request);
  ASSERT_EQ(plan.failure, "");

  const std::string settings = Configuration(plan, "/tmp/dosrun.X/drive");
  for (const char* line : {"cycles=max\n", "nosound=true\n", "[autoexec]\n@ECHO OFF\n"})
    EXPECT_NE(settings.find(line), std::string::npos) << line;
  // The section runs to the end of the settings, so the comparison fixes every line and its order:
  // the mounts come before the change to Q:, and RUN.BAT before EXIT.
  const std::string autoexec = settings.substr(settings.find("[autoexec]"));
  EXPECT_EQ(autoexec,
            "[autoexec]\n@ECHO OFF\nMOUNT C \"/w\"\nMOUNT Q \"/d\"\nMOUNT R \"/r 100%%\"\n"
            "MOUNT Y \"/tmp/dosrun.X/drive\"\nSET LIB=Q:\\LIB;R:\\\nSET INCLUDE=50%%\nQ:\nCD \\SRC\n"
            "Y:\\RUN.BAT\nEXIT\n");

  // A second command processor runs CMD.BAT so that one redirection catches the output of
  // everything in it. DONE is written only after that processor has returned, when OUT is
  // complete.
  EXPECT_EQ(OuterBatch(plan, true),
            "@ECHO OFF\r\nZ:\\COMMAND.COM /C Y:\\CMD.BAT <Y:\\IN >Y:\\OUT\r\nECHO done >Y:\\DONE\r\nEXIT\r\n");
  // The position 40 is the 11 characters of the first line with its line end, plus the 29 of the
  // command up to the redirection. Without input the command reads from NUL.
  EXPECT_EQ(OuterBatch(plan, false).find("<NUL >Y:\\OUT"), 40u);

  const std::string command = CommandBatch(plan);
  // IF ERRORLEVEL n holds for every exit code of n or more, so the tests must run downwards;
  // starting at 1 would send every failure to QBRC1.
  EXPECT_EQ(command.rfind("@ECHO OFF\r\nC:\\BC.COM A;\r\n@IF ERRORLEVEL 255 GOTO QBRC255\r\n", 0), 0u);
  // Once the test for 1 has failed too, the code can only be 0. The jump to QBRCEND keeps each
  // branch from running on into the next and overwriting RC.
  EXPECT_NE(command.find("@IF ERRORLEVEL 1 GOTO QBRC1\r\n@ECHO 0 >Y:\\RC\r\n@GOTO QBRCEND\r\n"),
            std::string::npos);
  EXPECT_NE(command.find(":QBRC128\r\n@ECHO 128 >Y:\\RC\r\n@GOTO QBRCEND\r\n"), std::string::npos);
  EXPECT_EQ(command.substr(command.size() - 10), ":QBRCEND\r\n");
  // Every level from 255 down to 1 is tried before 0 is written.
  size_t last = 0;
  for (int level = 255; level >= 1; --level) {
    const size_t at = command.find("@IF ERRORLEVEL " + std::to_string(level) + " GOTO QBRC" + std::to_string(level) + "\r\n");
    // A level that isn't found gives npos, which is greater than any position and would pass the
    // order check, so the test stops here.
    ASSERT_NE(at, std::string::npos) << level;
    EXPECT_GT(at, last) << level;
    last = at;
  }

  // A batch file is CALLed by the first command processor, which comes back
  // from the batch files it CALLs; its lines redirect themselves.
  Request batch = request;
  batch.mode = Mode::Batch;
  batch.program = "/w/BUILD.BAT";
  const std::string outer = OuterBatch(MakePlan(batch), true);
  EXPECT_EQ(outer.rfind("@ECHO OFF\r\nCALL Y:\\B\\BUILD.BAT A;\r\n@IF ERRORLEVEL 255 GOTO QBRC255\r\n", 0), 0u);
  // A redirection on the CALL itself would have no place here: BatchCopy has already added one to
  // each line that needs it.
  EXPECT_EQ(outer.find(">Y:\\OUT"), std::string::npos);
  EXPECT_EQ(outer.substr(outer.size() - 36), ":QBRCEND\r\nECHO done >Y:\\DONE\r\nEXIT\r\n");
}

TEST(DosboxPlan, BatchCopy) {
  dos::dosbox::BatchCopies copies;
  copies.tempDrive = 'X';
  copies.input = true;
  // Each pair maps a name as a CALL gives it, in upper case, to the file name of its copy in \B on
  // the temporary drive.
  copies.names = {{"SUB", "SUB.BAT"}, {"LIB\\TWO.BAT", "QB2.BAT"}};
  // The literal is split after \x1A because the "E" of ECHO would otherwise be read as part of the
  // hex escape.
  const std::string copy = BatchCopy(
      "@ECHO OFF\r\n"
      "BC %1;\n"
      "IF ERRORLEVEL 1 GOTO FAIL\r\n"
      "COPY A B >NUL\r\n"
      "SORT <IN.TXT\r\n"
      "ECHO \"quoted >\" text\r\n"
      "call sub %1\r\n"
      "@CALL lib\\two.bat\r\n"
      "CALL OTHER\r\n"
      "\r\n"
      "  :FAIL\r\n"
      "@exit\r\n"
      "LINK @X.RSP\x1A"
      "ECHO after the end\r\n",
      copies);
  // A line gets only the redirection it lacks: COPY keeps its >NUL and gains input, SORT keeps its
  // input and gains output. Output is appended with ">>", since ">" would wipe what earlier lines
  // wrote. Called names match in any case, and OTHER, which isn't in the list, stays as it is.
  // EXIT becomes a jump to the last label, so that control returns to the caller instead of ending
  // the command processor. Text after 1A is dropped, and a lone line feed becomes a full DOS line
  // end.
  EXPECT_EQ(copy,
            "@ECHO OFF>>X:\\OUT<X:\\IN\r\n"
            "BC %1;>>X:\\OUT<X:\\IN\r\n"
            "IF ERRORLEVEL 1 GOTO FAIL>>X:\\OUT<X:\\IN\r\n"
            "COPY A B >NUL<X:\\IN\r\n"
            "SORT <IN.TXT>>X:\\OUT\r\n"
            "ECHO \"quoted >\" text>>X:\\OUT<X:\\IN\r\n"
            "call X:\\B\\SUB.BAT %1>>X:\\OUT<X:\\IN\r\n"
            "@CALL X:\\B\\QB2.BAT>>X:\\OUT<X:\\IN\r\n"
            "CALL OTHER>>X:\\OUT<X:\\IN\r\n"
            "\r\n"
            "  :FAIL\r\n"
            "@GOTO QBEXIT>>X:\\OUT<X:\\IN\r\n"
            "LINK @X.RSP>>X:\\OUT<X:\\IN\r\n"
            ":QBEXIT\r\n");
  copies.input = false;
  // With no input given, NUL takes the place of IN, so a program that reads gets an end of file
  // instead of waiting for the keyboard.
  EXPECT_EQ(BatchCopy("TYPE A\r\n", copies), "TYPE A>>X:\\OUT<NUL\r\n:QBEXIT\r\n");
}

TEST(DosboxPlan, BatchFilesNamedByALine) {
  // The name comes back as written, with or without CALL, and ends at a blank, a redirection or
  // the carriage return. A name with .EXE isn't a batch file, and %1 gives nothing because its
  // value is known only when the batch file runs.
  const struct {
    const char* line;
    const char* named;
  } cases[] = {
      {"CALL SUB", "SUB"},       {"  @call sub.bat %1", "sub.bat"}, {"SUB2 x", "SUB2"},
      {"C:\\B\\X.BAT>NUL", "C:\\B\\X.BAT"},  {"BC.EXE X;", ""}, {":LABEL", ""},
      {"CALL b9.bat\r", "b9.bat"}, {"CALL %1", ""},           {"CALL", ""},                     {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(dos::dosbox::BatchNamedBy(c.line), c.named) << c.line;
}

// One DOSBox for many commands: the driver waits for GO, each command puts
// back the drives, folders and variables before it runs as alone.
TEST(DosboxPlan, SharedDosbox) {
  Request request;
  request.program = "/w/BC.COM";
  request.tail = "A;";
  request.currentDirectory = "/d/src";
  request.drives = {{'Q', "/d"}};
  const Plan plan = MakePlan(request);
  ASSERT_EQ(plan.failure, "");
  // The third argument replaces RUN.BAT as the file that the autoexec section starts.
  const std::string settings = Configuration(plan, "/tmp/dosrun.X/drive", "DRIVER.BAT");
  EXPECT_TRUE(settings.ends_with("\nCD \\SRC\nY:\\DRIVER.BAT\nEXIT\n")) << settings;

  // Every line of the driver names its program by its full name and starts
  // with "@": a command may leave PATH or ECHO changed.
  EXPECT_EQ(DriverBatch('Y'),
            "@ECHO OFF\r\n@SET >Y:\\BASE\r\n:WAIT\r\n@Y:\r\n@Z:\\RESCAN >NUL\r\n@IF NOT EXIST Y:\\GO GOTO WAIT\r\n"
            "@DEL Y:\\GO\r\n@CALL Y:\\JOB.BAT\r\n@ECHO OFF\r\n@SET >Y:\\ENV\r\n@ECHO done >Y:\\DONE\r\n"
            "@GOTO WAIT\r\n");

  // The mounts of the DOSBox, which may hold more drives than the plan.
  const std::vector<Mount> mounts = {{'C', "/w"}, {'D', "/other"}, {'Q', "/d"}};
  // The order matters: first the variables, then every drive to its root, and only then the plan's
  // own drive and folder, which the loop over the drives would otherwise undo. The job writes no
  // DONE, as the driver does that after the CALL returns.
  EXPECT_EQ(JobBatch(plan, mounts, true, {"FOO=", "PATH=Z:\\", "P=100%"}),
            "@ECHO OFF\r\nSET FOO=\r\nSET PATH=Z:\\\r\nSET P=100%%\r\n"
            "C:\r\nZ:\\RESCAN >NUL\r\nCD \\\r\nD:\r\nZ:\\RESCAN >NUL\r\nCD \\\r\nQ:\r\nZ:\\RESCAN >NUL\r\nCD \\\r\n"
            "Q:\r\nCD \\SRC\r\nZ:\\COMMAND.COM /C Y:\\CMD.BAT <Y:\\IN >Y:\\OUT\r\n");
  Request batch = request;
  batch.mode = Mode::Batch;
  batch.program = "/w/BUILD.BAT";
  const std::string job = JobBatch(MakePlan(batch), mounts, false, {});
  // An empty list of fixes leaves no SET line at all.
  EXPECT_EQ(job.find("SET"), std::string::npos);
  EXPECT_NE(job.find("Q:\r\nCD \\SRC\r\nCALL Y:\\B\\BUILD.BAT A;\r\n@IF ERRORLEVEL 255 GOTO QBRC255\r\n"),
            std::string::npos);
  // The job ends at the label without EXIT, so control falls back to the driver's loop; EXIT
  // belongs to OuterBatch, which serves a single run.
  EXPECT_EQ(job.substr(job.size() - 10), ":QBRCEND\r\n");
}

TEST(DosboxPlan, EnvironmentPutBack) {
  // The listing as SET prints it, one variable to a line, in the order that the fixes have to
  // restore.
  const std::string base = "PATH=Z:\\\r\nCOMSPEC=Z:\\COMMAND.COM\r\nLIB=Q:\\LIB\r\n";
  // The fixes are SET arguments in the order to run them, and "NAME=" removes a variable. In the
  // third row PATH was set again and now stands last, so no line is in its old place: all three
  // are removed, then set in the order of the base. When only LIB is gone, the lines before it
  // still match and one SET at the end is enough.
  const struct {
    const char* now;
    std::vector<std::string> fixes;
  } cases[] = {
      {"PATH=Z:\\\r\nCOMSPEC=Z:\\COMMAND.COM\r\nLIB=Q:\\LIB\r\n", {}},
      // A new variable goes, and one that SET moved to the end is put back
      // where it was, with everything after it.
      {"PATH=Z:\\\r\nCOMSPEC=Z:\\COMMAND.COM\r\nLIB=Q:\\LIB\r\nFOO=1\r\n", {"FOO="}},
      {"COMSPEC=Z:\\COMMAND.COM\r\nLIB=Q:\\LIB\r\nPATH=C:\\\r\n",
       {"COMSPEC=", "LIB=", "PATH=", "PATH=Z:\\", "COMSPEC=Z:\\COMMAND.COM", "LIB=Q:\\LIB"}},
      {"PATH=Z:\\\r\nCOMSPEC=Z:\\COMMAND.COM\r\n", {"LIB=Q:\\LIB"}},
      // Names as SET shows them are upper case; a value keeps its "=".
      {"path=Z:\\\r\nCOMSPEC=Z:\\COMMAND.COM\r\nLIB=Q:\\LIB\r\nX=a=b\r\n", {"X="}},
      {"", {"PATH=Z:\\", "COMSPEC=Z:\\COMMAND.COM", "LIB=Q:\\LIB"}},
  };
  for (const auto& c : cases) EXPECT_EQ(EnvironmentFixes(base, c.now), c.fixes) << c.now;
}

TEST(DosboxPlan, ExitCodes) {
  // The batch files write the code with ECHO, which leaves a blank and a line end after the
  // digits, so blanks around the number are accepted. Only 0 to 255 counts as a code; 256, an
  // empty text or a letter is refused.
  const struct {
    const char* text;
    bool read;
    int code;
  } cases[] = {
      {"0 \r\n", true, 0}, {"255 \r\n", true, 255}, {"7", true, 7}, {"  12\r\n", true, 12},
      {"", false, -1},     {"256\r\n", false, -1}, {"x1", false, -1}, {"99999", false, -1},
  };
  for (const auto& c : cases) {
    int code = -1;
    EXPECT_EQ(ParseExitCode(c.text, code), c.read) << c.text;
    // The code is compared only after a successful read, so what it holds after a refusal is left
    // open.
    if (c.read) {
      EXPECT_EQ(code, c.code) << c.text;
    }
  }
}

}  // namespace
