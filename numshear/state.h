// The program-wide state of NUMSHEAR: the object database it reads (its
// name, the one argument), the module pass under way and the text of the
// current module; its file numbers; the way it stops. main owns the one
// instance and hands it down.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "objectdb/object_database.h"

namespace numshear {

constexpr int kDatabaseRecords = 1;  // symbol records, read at computed positions
constexpr int kModuleFile = 2;
constexpr int kDatabaseList = 3;  // the symbol list, read in sequence

constexpr int32_t kBlockSize = 16384;              // a block of the text buffer
constexpr int32_t kBlockText = kBlockSize - 2;     // what is left after its used count

// The module's new text: lines with CR LF, each whole inside one block.
struct TextBuffer {
  int32_t blockCount = 0;  // may be 0 or -1 when memory is short
  int32_t currentBlock = 1;
  std::vector<std::string> blocks;  // allocated as they are first needed
  std::string lineEnd = "\r\n";  // the module's own, which its rewrite keeps
};

struct Numshear {
  std::string databaseName;
  int16_t moduleCount = 0;
  int32_t namesOffset = 0;
  int16_t entryCount = 0;
  int32_t recordsOffset = 0;
  int32_t listOffset = 0;
  std::vector<std::string> moduleNames;  // module k is moduleNames[k - 1]

  // The module pass: a field whose read fails keeps its previous bytes.
  int32_t entryIndex = 1;
  std::string listEntry = std::string(objectdb::kListEntrySize, '\0');
  std::string record = std::string(objectdb::kRecordSize, '\0');

  TextBuffer text;
  int64_t capacity = 0;  // in 64 bits, as the lengths it is compared with
  int exitCode = 0;
};

// Writes the program's stop message as one line (on standard output, and on
// standard error too where the screen would not show it) and ends the
// program with exit code 1.
[[noreturn]] void StopProgram(std::string_view message);

// A name as the messages show it: between a grave accent and an apostrophe.
std::string Quoted(std::string_view name);

// A failed read of the module or the database (not its end): whatever was
// read cannot be trusted, so the program stops before it changes anything
// more (dos::IsReadFailure tells it from the end). The message, on standard
// error, names the file and the error.
[[noreturn]] void StopOnReadError(std::string_view name);

}  // namespace numshear
