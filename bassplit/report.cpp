/*
 * Turns the counters and left-out texts gathered in Bassplit into finished sentences and prints
 * nothing itself. ReportLines fixes their order: the record counts, the texts left out, those
 * beyond the numbered lines, then the /L listing. The first line is present even when all counts
 * are zero, which lets ReportSplit put its head in front of front() without a test. The state is
 * only read, so the pass over the source must be complete before the call.
 */
#include "report.h"

namespace bassplit {

namespace {

constexpr size_t kLinesShown = 10;

std::string Count(int32_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string Place(int32_t line, int32_t column) {
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// otherLine and otherColumn have a meaning only for the reasons that print them. For OtherPlace an
// otherLine of 0 says that there is no other place to name.
std::string Why(const LeftOutText& text) {
  switch (text.reason) {
    case LeftOutText::Reason::OtherPlace:
      if (text.otherLine == 0) return "REJOIN would not find it";
      return "REJOIN would take it from " + Place(text.otherLine, text.otherColumn);
    case LeftOutText::Reason::NoClosingQuote:
      return "it has no closing quote and the line goes on";
    case LeftOutText::Reason::LineGoesOn:
      return "the line goes on behind it";
    case LeftOutText::Reason::QuoteInComment:
      return "it holds a double quote";
    case LeftOutText::Reason::LineFeed:
      return "it holds a line feed";
    case LeftOutText::Reason::RealignElsewhere:
      return "a new length would make REJOIN move the text at " + Place(text.otherLine, text.otherColumn);
    case LeftOutText::Reason::JoinsRem:
      return "a longer text would make REJOIN join the REM at " + Place(text.otherLine, text.otherColumn) +
             " to the word before it";
  }
  return {};
}

// "in lines 14, 20 and 31", the first few only.
std::string LinesOf(const std::vector<LeftOutText>& texts) {
  std::vector<int32_t> lines;
  bool more = false;
  for (const LeftOutText& text : texts) {
    // Tested before the limit: a second text in the tenth line must not count as "more".
    if (!lines.empty() && lines.back() == text.line) continue;
    if (lines.size() == kLinesShown) {
      more = true;
      break;
    }
    lines.push_back(text.line);
  }
  std::string list = lines.size() == 1 ? "in line " : "in lines ";
  for (size_t i = 0; i < lines.size(); ++i) {
    // With more lines to follow, " and " is saved for "and more", so the last number shown gets a
    // comma too.
    if (i > 0) list += i + 1 == lines.size() && !more ? " and " : ", ";
    list += std::to_string(lines[i]);
  }
  if (more) list += " and more";
  return list;
}

}  // namespace

std::string LeftOutLine(const LeftOutText& text) {
  return "  " + Place(text.line, text.column) + (text.literal ? ", literal: " : ", comment: ") + Why(text);
}

std::vector<std::string> ReportLines(const Bassplit& state) {
  std::vector<std::string> lines;
  std::string written = Count(state.literalRecords, "literal", "literals") + " and " +
                        Count(state.commentRecords, "comment", "comments");
  if (state.passingRecords > 0)
    written += ", and " + Count(state.passingRecords, "literal", "literals") + " passed on the way";
  lines.push_back(written + ".");
  if (!state.leftOut.empty()) {
    std::string left = Count(static_cast<int32_t>(state.leftOut.size()), "text", "texts") +
                       " left out, " + LinesOf(state.leftOut) + ".";
    if (!state.options.listLeftOut) left += "  /L tells why.";
    lines.push_back(left);
  }
  // These texts are only counted and have no entry in leftOut, so the /L listing below does not
  // show them.
  if (state.beyondLastLine > 0)
    lines.push_back(Count(state.beyondLastLine, "text", "texts") + " left out from line " +
                    std::to_string(state.firstLineBeyond) +
                    " on: REJOIN's records reach only the first 32767 lines.");
  if (state.options.listLeftOut && !state.leftOut.empty()) {
    lines.push_back("Left out, as REJOIN could not put them back in their place:");
    for (const LeftOutText& text : state.leftOut) lines.push_back(LeftOutLine(text));
  }
  return lines;
}

}  // namespace bassplit
