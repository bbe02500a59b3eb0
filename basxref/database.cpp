#include "database.h"

#include <algorithm>
#include <functional>

#include "common/errors.h"
#include "common/files.h"
#include "common/replacement.h"
#include "cross_reference.h"

namespace basxref {

namespace {

constexpr std::string_view kSignature = "XrfDataBase\x1A";

// Little-endian numbers and texts, handed on in pieces of a fixed size so
// that the file is never whole in memory.
class ByteWriter {
 public:
  explicit ByteWriter(const std::function<void(std::string_view)>& put) : put_(put) { bytes_.reserve(kPiece); }
  void Int16(int16_t value) {
    const auto bits = static_cast<uint16_t>(value);
    bytes_ += static_cast<char>(bits & 0xFF);
    bytes_ += static_cast<char>(bits >> 8);
    Spill();
  }
  void Int32(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes_ += static_cast<char>((bits >> shift) & 0xFF);
    Spill();
  }
  void Text(std::string_view text) {
    bytes_.append(text);
    Spill();
  }
  // The text cut or padded with blanks to exactly size bytes.
  void Padded(std::string_view text, size_t size) {
    text = text.substr(0, std::min(text.size(), size));
    bytes_.append(text);
    bytes_.append(size - text.size(), ' ');
    Spill();
  }
  void Flush() {
    if (!bytes_.empty()) put_(bytes_);
    bytes_.clear();
  }

 private:
  static constexpr size_t kPiece = 64 * 1024;
  void Spill() {
    if (bytes_.size() >= kPiece) Flush();
  }

  const std::function<void(std::string_view)>& put_;
  std::string bytes_;
};

struct Record {
  std::string_view name;
  int16_t kind;
  int32_t line;
  int16_t module;
  int32_t fullCount;
  int16_t count;
  uint16_t flags;
  int16_t scope;
};

void WriteRecord(ByteWriter& out, const Record& record) {
  out.Padded(record.name, kNameLength);
  out.Int16(record.kind);
  out.Int32(record.line);
  out.Int16(record.module);
  out.Int32(record.fullCount);
  out.Int16(record.count);
  out.Int16(static_cast<int16_t>(record.flags));
  out.Int16(record.scope);
}

int16_t Clamp16(int64_t value) { return static_cast<int16_t>(std::clamp<int64_t>(value, 0, INT16_MAX)); }
int32_t Clamp32(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, 0, INT32_MAX)); }

// Every record in list order: the labels of each module's own file in line
// order first, as NUMSHEAR needs them, then the other kinds.
void ForEachRecord(const Basxref& state, const std::function<void(const Record&)>& take) {
  for (size_t m = 0; m < state.modules.size(); ++m) {
    const Module& module = state.modules[m];
    for (const Label& label : module.labels) {
      if (label.InInclude()) continue;
      take({module.LabelName(label), kKindLabel, label.place.line, Clamp16(static_cast<int64_t>(m) + 1),
            label.count, RecordedCount(label.count, label.keptFor != 0), label.keptFor, Clamp16(label.scope)});
    }
  }
  for (const Procedure& procedure : state.procedures)
    take({procedure.name, kKindProcedure, procedure.place.line, Clamp16(procedure.module), procedure.count,
          RecordedCount(procedure.count, false), static_cast<uint16_t>(procedure.kind), Clamp16(procedure.ordinal)});
  for (int16_t kind : {kKindConstant, kKindName}) {
    for (size_t m = 0; m < state.modules.size(); ++m) {
      for (const Name& name : state.modules[m].names) {
        if (name.count == 0 || name.constant != (kind == kKindConstant)) continue;
        take({name.name, kind, name.place.line, Clamp16(static_cast<int64_t>(m) + 1), name.count,
              RecordedCount(name.count, false), 0, Clamp16(name.place.file)});
      }
    }
  }
  for (size_t m = 0; m < state.modules.size(); ++m) {
    const Module& module = state.modules[m];
    for (const Label& label : module.labels) {
      if (!label.InInclude()) continue;
      take({module.LabelName(label), kKindIncludedLabel, label.place.line, Clamp16(static_cast<int64_t>(m) + 1),
            label.count, RecordedCount(label.count, true), label.keptFor, Clamp16(label.place.file)});
    }
  }
}

// The whole file, piece by piece.
void PutDatabase(const Basxref& state, const std::function<void(std::string_view)>& put) {
  std::string names;
  for (const Module& module : state.modules) {
    std::string field;
    ModuleNameField(module.name, field);
    names += field;
    names += "\r\n";
  }
  size_t records = 0;
  size_t labelEntries = 0;
  ForEachRecord(state, [&](const Record& record) {
    ++records;
    if (record.kind == kKindLabel) ++labelEntries;
  });
  const size_t recordsOffset = kHeaderSize + names.size();
  const size_t listOffset = recordsOffset + records * kRecordSize;

  ByteWriter out(put);
  out.Text(kSignature);
  out.Int16(Clamp16(static_cast<int64_t>(state.modules.size())));
  out.Int32(static_cast<int32_t>(kHeaderSize));
  out.Int16(kFormatVersion);
  out.Int32(Clamp32(static_cast<int64_t>(names.size())));
  // NUMSHEAR reads this many entries; the labels all come first, so only
  // entries of other kinds can be beyond it.
  out.Int16(Clamp16(static_cast<int64_t>(records)));
  out.Int32(Clamp32(static_cast<int64_t>(recordsOffset)));
  out.Int32(Clamp32(static_cast<int64_t>(records)));
  out.Int32(Clamp32(static_cast<int64_t>(listOffset)));
  out.Int32(Clamp32(static_cast<int64_t>(records)));
  out.Int32(Clamp32(static_cast<int64_t>(labelEntries)));
  out.Int16(0);
  out.Text(names);
  ForEachRecord(state, [&](const Record& record) { WriteRecord(out, record); });
  for (size_t n = 1; n <= records; ++n) out.Int32(Clamp32(static_cast<int64_t>(n)));
  out.Flush();
}

}  // namespace

bool ModuleNameField(std::string_view name, std::string& field) {
  const bool quote = name.empty() || name.find_first_of(",\r\n") != std::string_view::npos ||
                     name.front() == ' ' || name.front() == '"';
  if (!quote) {
    field.assign(name);
    return true;
  }
  if (name.find('"') != std::string_view::npos) return false;
  field = "\"";
  field += name;
  field += '"';
  return true;
}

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
    const int16_t error = dos::LastError();
    dos::CloseFile({kDatabaseFile});
    StopProgram("Cannot write " + name + ": " + dos::ErrorMessage(error));
  });
  if (!dos::CommitReplacements({kDatabaseFile})) StopOnFile("write", name);
}

}  // namespace basxref
