/*
 * Turns the counted modules, labels, procedures and names into the bytes of the object database:
 * header, module names, records, then a list of record numbers. PutDatabase lays the file out and
 * passes it through ByteWriter to a callback, which either gathers it in a string or writes it to
 * disk. ForEachRecord walks the state twice, once to count and once to write, so the state must
 * not change between the passes. CrossReference has to run first, since the records take their
 * counts and keep marks from it.
 */
#include "database.h"

#include <algorithm>
#include <functional>

#include "common/errors.h"
#include "common/files.h"
#include "common/replacement.h"
#include "objectdb/object_database.h"
#include "cross_reference.h"
#include "file_names.h"

namespace basxref {

namespace {

using objectdb::Record;

// The bytes, handed on in pieces of a fixed size so that the file is never
// whole in memory.
class ByteWriter {
 public:
  // Only a reference to put is kept, so the function must outlive the writer, as PutDatabase's own
  // parameter does.
  explicit ByteWriter(const std::function<void(std::string_view)>& put) : put_(put) { bytes_.reserve(kPiece); }
  void PutHeader(const objectdb::Header& header) {
    objectdb::AppendHeader(header, bytes_);
    Spill();
  }
  void PutRecord(const Record& record) {
    objectdb::AppendRecord(record, bytes_);
    Spill();
  }
  void Int32(int32_t value) {
    objectdb::AppendInt32(value, bytes_);
    Spill();
  }
  void Text(std::string_view text) {
    bytes_.append(text);
    Spill();
  }
  // Spill leaves anything short of a full piece in the buffer, so this must be called once more at
  // the end or the tail of the file is lost.
  void Flush() {
    if (!bytes_.empty()) put_(bytes_);
    bytes_.clear();
  }

 private:
  static constexpr size_t kPiece = 64 * 1024;
  // The size is checked after the append, so a piece can run past 64 KiB by the length of the last
  // item; a long text is never split.
  void Spill() {
    if (bytes_.size() >= kPiece) Flush();
  }

  const std::function<void(std::string_view)>& put_;
  std::string bytes_;
};

// Values outside the range stick at its ends instead of wrapping: 40000 becomes 32767 and -1
// becomes 0.
int16_t Clamp16(int64_t value) { return static_cast<int16_t>(std::clamp<int64_t>(value, 0, INT16_MAX)); }
int32_t Clamp32(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, 0, INT32_MAX)); }

// Every record in list order: the labels of each module's own file in line
// order first, as NUMSHEAR needs them, then the other kinds.
void ForEachRecord(const Basxref& state, const std::function<void(const Record&)>& take) {
  for (size_t m = 0; m < state.modules.size(); ++m) {
    const Module& module = state.modules[m];
    for (const Label& label : module.labels) {
      if (label.InInclude()) continue;
      // The count goes in twice, in full and as NUMSHEAR's 16-bit value: a kept label with count 1
      // gives 1 and 2, one with count 40000 gives 40000 and 32767.
      take({module.LabelName(label), objectdb::kKindLabel, label.place.line, Clamp16(static_cast<int64_t>(m) + 1),
            label.count, RecordedCount(label.count, label.keptFor != 0), label.keptFor, Clamp16(label.scope)});
    }
  }
  for (const Procedure& procedure : state.procedures)
    take({procedure.name, objectdb::kKindProcedure, procedure.place.line, Clamp16(procedure.module), procedure.count,
          RecordedCount(procedure.count, false), static_cast<uint16_t>(procedure.kind), Clamp16(procedure.ordinal)});
  for (int16_t kind : {objectdb::kKindConstant, objectdb::kKindName}) {
    for (size_t m = 0; m < state.modules.size(); ++m) {
      for (const Name& name : state.modules[m].names) {
        // CountProcedureNames sets a name's count to 0 once its uses are credited to a procedure,
        // so such a name gets no record of its own.
        if (name.count == 0 || name.constant != (kind == objectdb::kKindConstant)) continue;
        take({name.name, kind, name.place.line, Clamp16(static_cast<int64_t>(m) + 1), name.count,
              RecordedCount(name.count, false), 0, Clamp16(name.place.file)});
      }
    }
  }
  for (size_t m = 0; m < state.modules.size(); ++m) {
    const Module& module = state.modules[m];
    for (const Label& label : module.labels) {
      if (!label.InInclude()) continue;
      // Passing true records at least 2 for a label from an included file, whatever its keptFor
      // says.
      take({module.LabelName(label), objectdb::kKindIncludedLabel, label.place.line, Clamp16(static_cast<int64_t>(m) + 1),
            label.count, RecordedCount(label.count, true), label.keptFor, Clamp16(label.place.file)});
    }
  }
}

// The whole file, piece by piece.
void PutDatabase(const Basxref& state, const std::function<void(std::string_view)>& put) {
  std::string names;
  for (const Module& module : state.modules) {
    std::string field;
    objectdb::ModuleNameField(NameBesideDatabase(module.name, state.databaseName), field);
    names += field;
    names += "\r\n";
  }
  // The header stands first and holds offsets that depend on the number of records, so they are
  // counted before any byte is put out.
  size_t records = 0;
  size_t labelEntries = 0;
  ForEachRecord(state, [&](const Record& record) {
    ++records;
    if (record.kind == objectdb::kKindLabel) ++labelEntries;
  });
  const size_t recordsOffset = objectdb::kHeaderSize + names.size();
  const size_t listOffset = recordsOffset + records * objectdb::kRecordSize;

  ByteWriter out(put);
  objectdb::Header header;
  header.moduleCount = Clamp16(static_cast<int64_t>(state.modules.size()));
  header.namesOffset = static_cast<int32_t>(objectdb::kHeaderSize);
  header.version = objectdb::kFormatVersion;
  header.namesLength = Clamp32(static_cast<int64_t>(names.size()));
  // NUMSHEAR reads this many entries; the labels all come first, so only
  // entries of other kinds can be beyond it.
  header.entryCount = Clamp16(static_cast<int64_t>(records));
  header.recordsOffset = Clamp32(static_cast<int64_t>(recordsOffset));
  header.recordCount = Clamp32(static_cast<int64_t>(records));
  header.listOffset = Clamp32(static_cast<int64_t>(listOffset));
  header.listLength = Clamp32(static_cast<int64_t>(records));
  header.labelEntries = Clamp32(static_cast<int64_t>(labelEntries));
  out.PutHeader(header);
  out.Text(names);
  ForEachRecord(state, [&](const Record& record) { out.PutRecord(record); });
  // The list names the records by number from 1 in the order written, so three records give 1, 2,
  // 3.
  for (size_t n = 1; n <= records; ++n) out.Int32(Clamp32(static_cast<int64_t>(n)));
  out.Flush();
}

}  // namespace

std::string BuildDatabase(const Basxref& state) {
  std::string bytes;
  PutDatabase(state, [&](std::string_view piece) { bytes.append(piece); });
  return bytes;
}

void WriteDatabase(const Basxref& state) {
  const std::string& name = state.databaseName;
  // Under a new name until it is whole on the disk: a failure leaves an
  // older database as it was.
  dos::OpenReplacement(name, kDatabaseFile);
  if (dos::LastError() != 0) StopOnFile("write", name);
  PutDatabase(state, [&](std::string_view piece) {
    dos::WriteBytes(kDatabaseFile, piece);
    if (dos::LastError() == 0) return;
    // The error is taken before the file is closed, so the message tells of the failed write
    // whatever closing does to LastError.
    const int16_t error = dos::LastError();
    dos::CloseFile({kDatabaseFile});
    StopProgram("Cannot write " + name + ": " + dos::ErrorMessage(error));
  });
  if (!dos::CommitReplacements({kDatabaseFile})) StopOnFile("write", name);
}

}  // namespace basxref
