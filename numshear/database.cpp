#include "database.h"

#include "common/console.h"
#include "common/errors.h"
#include "common/files.h"
#include "common/system.h"
#include "common/text.h"
#include "objectdb/object_database.h"

namespace numshear {

namespace {

constexpr int kNameLimit = 127;

// The 1-based file position of a database offset, or 0 when it lies outside
// what a file position can be (such a read fails and changes nothing).
int32_t PositionOf(int64_t offset) {
  if (offset < 0 || offset >= INT32_MAX) return 0;
  return static_cast<int32_t>(offset + 1);
}

// A DOS open with wildcards fails; on the host it would create a file of
// that very name, so such a name is not opened at all.
bool HasWildcards(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

// Opens the database as file 1 and tests its signature; file 1 stays open
// only when it is valid.
bool OpenValidDatabase(const std::string& name) {
  std::string signature(objectdb::kSignature.size(), ' ');
  if (!HasWildcards(name)) {
    dos::OpenFile(name, kDatabaseRecords, dos::OpenMode::Binary);
    if (dos::LastError() == 0) {
      dos::ReadBytes(kDatabaseRecords, signature);
      if (dos::IsReadFailure(dos::LastError())) StopOnReadError(name);
    }
  }
  if (signature == objectdb::kSignature) return true;
  dos::CloseFile({kDatabaseRecords});
  return false;
}

// A read of the database that failed (a short one is a damaged database,
// read as it stands).
void CheckDatabaseRead(const Numshear& state) {
  if (dos::IsReadFailure(dos::LastError())) StopOnReadError(state.databaseName);
}

// A header field read into its place in image; a read that fails leaves
// its bytes as they were.
void ReadHeaderField(const Numshear& state, size_t at, size_t size, bool seek, std::string& image) {
  std::string field(size, '\0');
  if (seek) {
    dos::ReadBytesAt(kDatabaseRecords, static_cast<int32_t>(at + 1), field);
  } else {
    dos::ReadBytes(kDatabaseRecords, field);
  }
  CheckDatabaseRead(state);
  image.replace(at, size, field);
}

// Only the fields NUMSHEAR needs are read: file 1 stands just after the
// signature, at the module count.
void ReadHeader(Numshear& state) {
  std::string image(objectdb::kHeaderSize, '\0');
  ReadHeaderField(state, objectdb::kModuleCountAt, 2, false, image);
  ReadHeaderField(state, objectdb::kNamesOffsetAt, 4, false, image);
  ReadHeaderField(state, objectdb::kEntryCountAt, 2, true, image);
  ReadHeaderField(state, objectdb::kRecordsOffsetAt, 4, false, image);
  ReadHeaderField(state, objectdb::kListOffsetAt, 4, true, image);
  dos::CloseFile({kDatabaseRecords});
  const objectdb::Header header = objectdb::ParseHeader(image);
  state.moduleCount = header.moduleCount;
  state.namesOffset = header.namesOffset;
  state.entryCount = header.entryCount;
  state.recordsOffset = header.recordsOffset;
  state.listOffset = header.listOffset;
}

void ReadModuleNames(Numshear& state) {
  state.moduleNames.assign(state.moduleCount > 0 ? state.moduleCount : 0, std::string());
  dos::OpenFile(state.databaseName, kDatabaseRecords, dos::OpenMode::Input);
  const int32_t position = PositionOf(state.namesOffset);
  if (position != 0) {
    dos::SeekTo(kDatabaseRecords, position);
    for (std::string& name : state.moduleNames) {
      name = dos::ReadField(kDatabaseRecords);
      CheckDatabaseRead(state);
    }
  }
  dos::CloseFile({kDatabaseRecords});
}

}  // namespace

std::string ReplaceExtension(std::string_view name, std::string_view extension) {
  const auto length = static_cast<int32_t>(name.size());
  size_t kept = name.size();
  for (int32_t position = length; position >= 1 && position >= length - 3; --position) {
    const char c = name[static_cast<size_t>(position - 1)];
    if (c == '.') {
      kept = static_cast<size_t>(position - 1);
      break;
    }
    // On the host a slash separates directories as a backslash does.
    if (c == '\\' || c == '/') break;
  }
  std::string result(name.substr(0, kept));
  result += extension;
  return result;
}

void OpenDatabase(Numshear& state) {
  dos::WriteLine("Line Number Removal Utility");
  dos::WriteLine("Copyright (C) The qbtools authors.  Free software, no warranty.");
  dos::WriteLine();
  std::string name = dos::CommandTail();
  bool nameFailed = false;
  for (;;) {
    if (name.empty()) {
      dos::WriteText("Object Database Name: ");
      name = dos::ReadConsoleLine(kNameLimit);
      if (name.empty()) {
        // An input that ended with nothing typed gave no answer at all, and
        // giving up after a name that failed is a run that did nothing.
        if (dos::AnswerMissing()) {
          dos::WriteErrorLine("numshear: no database name: standard input ended before an answer");
          dos::EndProgram(1);
        }
        if (nameFailed) {
          dos::WriteErrorLine("numshear: no object database was opened");
          dos::EndProgram(1);
        }
        dos::EndProgram(0);
      }
    }
    if (!dos::FileExists(name)) name = ReplaceExtension(name, ".ODB");
    if (!dos::FileExists(name)) {
      dos::WriteLine("Can't find - " + name);
      name.clear();
      nameFailed = true;
      continue;
    }
    if (!OpenValidDatabase(name)) {
      dos::WriteLine(name + " is not a valid Object Database!");
      name.clear();
      nameFailed = true;
      continue;
    }
    break;
  }
  state.databaseName = name;
  ReadHeader(state);
  ReadModuleNames(state);
  dos::OpenFile(name, kDatabaseRecords, dos::OpenMode::Binary);
  dos::OpenFile(name, kDatabaseList, dos::OpenMode::Binary);
}

void StartModulePass(Numshear& state, int /*module*/) {
  state.entryIndex = 1;
  const int32_t position = PositionOf(state.listOffset);
  if (position != 0) {
    dos::SeekTo(kDatabaseList, position);
  } else {
    // A list that no file position can reach gives no entries at all.
    state.entryIndex = state.entryCount + 1;
  }
}

bool NextLabel(Numshear& state, int module, std::string& label) {
  while (state.entryIndex <= state.entryCount) {
    dos::ReadBytes(kDatabaseList, state.listEntry);
    CheckDatabaseRead(state);
    const int64_t number = objectdb::Int32At(state.listEntry, 0);
    const int32_t position = PositionOf(objectdb::RecordOffset(state.recordsOffset, number));
    if (position != 0) {
      dos::ReadBytesAt(kDatabaseRecords, position, state.record);
      CheckDatabaseRead(state);
    }
    ++state.entryIndex;
    const objectdb::Record record = objectdb::ParseRecord(state.record);
    if (record.kind == objectdb::kKindLabel && record.count < 2) {
      if (record.module == module) {
        label = dos::UpperCase(dos::TrimLeft(dos::TrimRight(record.name)));
        return true;
      }
    } else if (record.kind > objectdb::kKindLabel) {
      state.entryIndex = state.entryCount + 1;
    }
  }
  return false;
}

}  // namespace numshear
