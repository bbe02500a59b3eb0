/*
 * Formats planned records into a buffer and sends that buffer to the split file. FormatRecords
 * only appends, so the caller can gather many lines before one WriteSplitText, and must call it
 * once more for the rest.
 */
#include "split_file.h"

#include "common/errors.h"
#include "common/files.h"
#include "earlier_split.h"
#include "splitfile/split_record.h"

namespace bassplit {

void FormatRecords(const SourceLine& line, const std::vector<LineText>& texts, const LinePlan& plan,
                   std::string& out) {
  for (const PlannedRecord& planned : plan.records) {
    const LineText& piece = texts[planned.text];
    const SourcePlace at = PlaceOf(line, piece);
    splitfile::Record record;
    record.number = line.number;
    record.comment = !piece.IsLiteral();
    record.text = piece.Text(line.text);
    splitfile::AppendRecord(record, {at.line, at.column, planned.passing}, out);
  }
}

int16_t WriteSplitText(Bassplit& state, std::string& out) {
  if (out.empty()) return 0;
  // The comparison needs the text before clear() empties it.
  CompareWithEarlier(state, out);
  dos::WriteFileText(kSplitFile, out, false);
  out.clear();
  return dos::LastError();
}

}  // namespace bassplit
