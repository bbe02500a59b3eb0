#include "split_file.h"

#include <algorithm>
#include <charconv>

#include "common/errors.h"
#include "common/files.h"
#include "earlier_split.h"

namespace bassplit {

namespace {

char* PutNumber(char* at, int32_t number) {
  return std::to_chars(at, at + 11, number).ptr;
}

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

int16_t WriteSplitText(Bassplit& state, std::string& out) {
  if (out.empty()) return 0;
  CompareWithEarlier(state, out);
  dos::WriteFileText(kSplitFile, out, false);
  out.clear();
  return dos::LastError();
}

}  // namespace bassplit
