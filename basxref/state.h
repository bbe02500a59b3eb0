// BASXREF's program-wide state: its arguments (the modules named, the
// module lists, the listing switch, the database to write), what was read in
// each module, its file numbers and the way it stops. main owns the one
// instance and hands it down.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "scanner.h"
#include "text_index.h"

namespace basxref {

constexpr int kListFile = 1;
constexpr int kModuleFile = 1;
constexpr int kFirstIncludeFile = 2;
constexpr int kIncludeDepth = 8;  // files 2 to 9
constexpr int kDatabaseFile = 10;

// Where a text stands: file 0 is the module's own file, file k its k-th
// include file; lines are the library's text lines, counted from 1.
struct Place {
  int32_t file = 0;
  int32_t line = 0;
};

// Why a label is kept whatever its count. The first two hold for every
// label of a module; the others for one label.
enum KeptFor : uint16_t {
  kKeptForErl = 1,             // the module uses ERL, which compares line numbers
  kKeptForProblem = 2,         // the module holds a construct that is not understood
  kKeptNotAtLineStart = 4,     // the label does not begin its line
  kKeptNotSeparated = 8,       // no blank, tab or line end follows it
  kKeptEarlierLine = 16,       // an earlier line begins with the same text
  kKeptMayContinue = 32,       // the line before may go on in its line
  kKeptOnProcedureLine = 64,   // it stands on a SUB or FUNCTION line
  kKeptTooLong = 128,          // longer than a record's name
};

// A reference as a label's list shows it: the module it stands in and where.
struct ReferencePlace {
  int module = 0;
  Place place;
};

struct Label {
  // Its text as it stands in the line ("0100", "Start:") is
  // Module::LabelName; LabelKey gives what references match.
  uint32_t nameAt = 0;  // in Module::labelNames (AppendCounted)
  int32_t scope = 0;  // 0 module level, k the module's k-th SUB or FUNCTION
  Place place;
  // NUMSHEAR's view of its line: the last line before it whose first word
  // is the same (0 for none).
  int32_t earlierLine = 0;
  // The labels of one key in one scope share their references: a group,
  // known by the index of its first label.
  uint32_t group = 0;
  // 1 for the definition and 1 for each reference; until the counts are
  // given, the group's references in its first label.
  int32_t count = 1;
  uint16_t keptFor = 0;
  // It begins its line in the module's own file (NUMSHEAR reads the same
  // text lines), and whether that line's first word is the label.
  bool startsLine = false;
  bool beginsItsLine = false;

  bool InInclude() const { return place.file != 0; }
  // Its line as NUMSHEAR reads it when it begins it, else 0.
  int32_t ReadLine() const { return startsLine ? place.line : 0; }
};

// A reference waiting for the labels of its module to be known: 16 bytes,
// for a large module holds millions.
struct Reference {
  // A line number's value, or where the key is in Module::referenceKeys
  // (AppendCounted).
  uint32_t key = 0;
  int32_t line = 0;
  int32_t scope = 0;
  uint32_t bits = 0;  // Place::file << 5 | 16 for a line number | the ReferenceKind

  static constexpr uint32_t kNumber = 16;
  Place At() const { return {static_cast<int32_t>(bits >> 5), line}; }
  ReferenceKind Kind() const { return static_cast<ReferenceKind>(bits & 0xF); }
  bool IsNumber() const { return (bits & kNumber) != 0; }
};

struct Procedure {
  std::string name;
  char kind = 'S';  // 'S' SUB, 'F' FUNCTION, 'D' DEF FN
  int module = 0;
  int32_t ordinal = 0;  // its scope number within the module (0 for DEF FN)
  Place place;
  int32_t count = 1;  // its definition and every other time its name occurs
};

// Any other name: a variable, an array, a constant, a TYPE or one of its
// elements, a parameter.
struct Name {
  std::string name;  // as first written
  bool constant = false;
  Place place;  // where it first occurs (or where CONST defines it)
  int32_t count = 0;
};

struct Module {
  std::string name;                   // as written into the database
  std::vector<std::string> includes;  // include file k is includes[k - 1]
  // In the order they were read; in pieces, so that millions of them are
  // never copied as they grow.
  std::deque<Label> labels;
  std::string labelNames;             // the text of every label (AppendCounted)
  // Only until the module's references are counted.
  std::deque<Reference> references;
  std::string referenceKeys;
  int32_t procedureCount = 0;
  int32_t lines = 0;
  // Every label kept: kKeptForErl or kKeptForProblem, and why.
  uint16_t keptFor = 0;
  std::string keptReason;
  // Until the module is read: the lines (as NUMSHEAR reads them) whose
  // first word could be taken for a label and is not the label that begins
  // them. A label that begins its line stands for its own.
  struct LineStart {
    int32_t line = 0;
    uint32_t wordAt = 0;  // in lineStartWords (AppendCounted), in upper case
  };
  std::vector<LineStart> otherLineStarts;
  std::string lineStartWords;
  TextIndex nameIndex;  // upper case -> names
  // Until the module's references are counted: the index of the label
  // groups (see cross_reference.cpp), and how many groups there are.
  std::vector<uint32_t> groupSlots;
  size_t groups = 0;
  // With a listing only: every reference counted for a group and where it
  // stands, in the order they were counted.
  std::vector<std::pair<uint32_t, ReferencePlace>> groupReferencePlaces;
  std::vector<Name> names;

  std::string_view LabelName(const Label& label) const {
    return CountedAt(labelNames, label.nameAt);
  }
};

struct Basxref {
  std::string databaseName;
  std::vector<std::string> listNames;  // the module lists read (@LIST)
  bool listing = false;  // /L
  std::vector<std::string> moduleNames;
  std::vector<Module> modules;
  std::vector<Procedure> procedures;
  // Set when a warning means that NUMSHEAR cannot do all it should.
  bool incomplete = false;
};

// Writes the message as one line and ends the program with exit code 1.
[[noreturn]] void StopProgram(std::string_view message);
// "Cannot <what> <name>: <the message of LastError>", then StopProgram.
[[noreturn]] void StopOnFile(std::string_view what, std::string_view name);

// "line 12" in the module's file, "line 3 of QB.BI" in an include file.
std::string PlaceText(const Module& module, const Place& place);

}  // namespace basxref
