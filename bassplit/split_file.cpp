#include "split_file.h"

#include <algorithm>
#include <charconv>

#include "common/errors.h"
#include "common/files.h"

namespace bassplit {

namespace {

char* PutNumber(char* at, int32_t number) {
  return std::to_chars(at, at + 11, number).ptr;
}

// The new file's name: the split file's with its last character replaced,
// or numbered ones when that is taken (a file left by a run that died).
std::string NewName(std::string_view splitName, int attempt) {
  std::string name(splitName.substr(0, splitName.size() - 1));
  if (attempt == 0) return name + "$";
  name.back() = '$';
  if (attempt < 10) return name + static_cast<char>('0' + attempt);
  return name + static_cast<char>('A' + attempt - 10);
}

constexpr int kNameAttempts = 36;

}  // namespace

void FormatRecords(const SourceLine& line, const std::vector<LineText>& texts, const LinePlan& plan,
                   std::string& out) {
  const std::string_view text = line.text;
  // Everything in front of the text, built in place: numbers and marks.
  char head[64];
  char* const numbered = PutNumber(head, line.number);
  *numbered = ' ';
  numbered[1] = '@';
  for (const PlannedRecord& record : plan.records) {
    const LineText& piece = texts[record.text];
    const SourcePlace at = PlaceOf(line, piece);
    char* end = PutNumber(numbered + 2, at.line);
    *end++ = ',';
    end = PutNumber(end, at.column);
    if (piece.IsLiteral()) {
      const std::string_view mark = record.passing ? " pass \"" : " \"";
      end = std::copy(mark.begin(), mark.end(), end);
      out.append(head, end);
      out += piece.Text(text);
      out += "\"\r\n";
    } else {
      *end++ = ':';
      *end++ = ' ';
      out.append(head, end);
      out += piece.Text(text);
      out += "\r\n";
    }
  }
}

int16_t CreateSplitFile(std::string_view splitName, std::string& newName) {
  int16_t error = 0;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    newName = NewName(splitName, attempt);
    if (dos::CreateNewFile(newName)) {
      dos::OpenFile(newName, kSplitFile, dos::OpenMode::Output);
      return dos::LastError();
    }
    error = dos::LastError();
    // Only a name that is taken is worth another try.
    if (!dos::FileExists(newName)) return error;
  }
  return error;
}

int16_t WriteSplitText(std::string& out) {
  if (out.empty()) return 0;
  dos::WriteFileText(kSplitFile, out, false);
  out.clear();
  return dos::LastError();
}

int16_t PutSplitFileInPlace(std::string_view splitName, std::string_view newName, bool& newKept) {
  newKept = false;
  // The last collected writes reach the disk here; a full disk shows now.
  dos::CloseFile({kSplitFile});
  int16_t error = dos::LastError();
  bool oldDeleted = false;
  if (error == 0) {
    // An earlier split file keeps its spelling on disk.
    const std::string target = dos::ExistingName(splitName);
    if (dos::FileExists(target)) {
      dos::DeleteFile(target);
      error = dos::LastError();
      oldDeleted = error == 0;
    }
    if (error == 0) {
      dos::RenameFile(newName, target);
      error = dos::LastError();
    }
  }
  // With the old file gone, the new one is all there is: it stays.
  newKept = error != 0 && oldDeleted;
  if (error != 0 && !newKept) dos::DeleteFile(newName);
  return error;
}

void DiscardSplitFile(std::string_view newName) {
  dos::CloseFile({kSplitFile});
  dos::DeleteFile(newName);
}

}  // namespace bassplit
