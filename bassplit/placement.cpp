// Which texts of a line get a record, checked against REJOIN's searches.
//   PlanLine  the records of one line, in file order, and the texts left out
//   IsWanted  whether a text is one the user asked for
#include "placement.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace bassplit {

namespace {

constexpr size_t kNone = std::string_view::npos;

// A record is one line of the split file, so its text cannot hold a line
// end. A text never spans physical lines (that is told apart), and the
// library ends a line at a lone LF too; should a line ever hold one, its
// text stays out of the split file rather than break it.
bool HoldsLineFeed(const SourceLine& line, std::string_view text) {
  return line.hasLineFeed && text.find('\n') != kNone;
}

LeftOutText LeftOut(const SourceLine& line, const LineText& text, LeftOutText::Reason reason,
                    size_t other = kNone) {
  LeftOutText left;
  left.literal = text.IsLiteral();
  const SourcePlace at = PlaceOf(line, text);
  left.line = at.line;
  left.column = at.column;
  left.reason = reason;
  if (other != kNone) {
    const SourcePlace there = PlaceOf(line, other);
    left.otherLine = there.line;
    left.otherColumn = there.column;
  }
  return left;
}

// Places the first `count` literals in order from the start of the line;
// returns REJOIN's SearchPos behind the last one placed.
size_t PlaceLiterals(const SourceLine& line, const std::vector<LineText>& texts,
                     const std::vector<size_t>& literals, size_t count, const SplitOptions& options,
                     LinePlan& plan) {
  const std::string_view text = line.text;
  size_t searchPos = 0;
  for (size_t i = 0; i < count; ++i) {
    const LineText& literal = texts[literals[i]];
    const bool wanted = IsWanted(literal, options);
    const size_t open = RejoinLiteralOpen(text, searchPos);
    // Opened at the literal's own quote, REJOIN closes it at the literal's
    // closing quote, the next one; only an unclosed one needs a look.
    const size_t close = open != literal.start ? kNone
                         : literal.closed      ? literal.end
                                               : RejoinLiteralClose(text, open);
    LeftOutText::Reason reason{};
    bool fits = false;
    if (open != literal.start) {
      reason = LeftOutText::Reason::OtherPlace;
    } else if (!literal.closed && (close != kNone || literal.end != text.size())) {
      reason = LeftOutText::Reason::NoClosingQuote;
    } else if (HoldsLineFeed(line, literal.Text(text))) {
      reason = LeftOutText::Reason::LineFeed;
    } else {
      fits = true;
    }
    if (!fits) {
      if (wanted) plan.leftOut.push_back(LeftOut(line, literal, reason, open));
      continue;
    }
    plan.records.push_back({literals[i], !wanted});
    searchPos = close == kNone ? text.size() + 1 : close + 1;
  }
  return searchPos;
}

// Whether REJOIN puts the comment in its place from searchPos on; the
// reason when it does not.
bool CommentFits(const SourceLine& line, const LineText& comment, size_t searchPos,
                 LeftOutText::Reason& reason, size_t& other) {
  const std::string_view text = line.text;
  other = kNone;
  if (comment.end != text.size()) {
    reason = LeftOutText::Reason::LineGoesOn;
    return false;
  }
  const std::string_view body = comment.Text(text);
  if (body.find('"') != kNone) {
    reason = LeftOutText::Reason::QuoteInComment;
    return false;
  }
  if (HoldsLineFeed(line, body)) {
    reason = LeftOutText::Reason::LineFeed;
    return false;
  }
  const size_t start = RejoinCommentStart(text, searchPos);
  if (start != comment.start) {
    reason = LeftOutText::Reason::OtherPlace;
    other = start;
    return false;
  }
  return true;
}

}  // namespace

bool IsWanted(const LineText& text, const SplitOptions& options) {
  if (text.IsLiteral())
    return options.literals && static_cast<int64_t>(text.end - text.start - 1) >= options.minLength;
  return options.comments && !text.metacommand;
}

namespace {

// The records of the line; the texts left out in the order found.
void PlanTexts(const SourceLine& line, const std::vector<LineText>& texts, const SplitOptions& options,
               LinePlan& plan) {
  std::vector<size_t>& literals = plan.literals;
  literals.clear();
  const LineText* comment = nullptr;  // the one at the end of the logical line
  size_t commentIndex = 0;
  size_t wantedLiterals = 0;  // literals up to the last one asked for
  for (size_t i = 0; i < texts.size(); ++i) {
    const LineText& text = texts[i];
    if (text.IsLiteral()) {
      literals.push_back(i);
      if (IsWanted(text, options)) wantedLiterals = literals.size();
    } else if (text.end == line.text.size()) {
      comment = &text;
      commentIndex = i;
    } else if (IsWanted(text, options)) {
      // A comment record replaces all to the end of the logical line.
      plan.leftOut.push_back(LeftOut(line, text, LeftOutText::Reason::LineGoesOn));
    }
  }
  const size_t commentsGoingOn = plan.leftOut.size();
  size_t searchPos = PlaceLiterals(line, texts, literals, wantedLiterals, options, plan);
  if (comment == nullptr || !IsWanted(*comment, options)) return;

  LeftOutText::Reason reason{};
  size_t other = kNone;
  if (CommentFits(line, *comment, searchPos, reason, other)) {
    plan.records.push_back({commentIndex, false});
    return;
  }
  if (reason == LeftOutText::Reason::OtherPlace && wantedLiterals < literals.size()) {
    // A literal not asked for may hide the comment start (an apostrophe in
    // it): with records for all literals REJOIN searches behind them.
    LinePlan passing;
    searchPos = PlaceLiterals(line, texts, literals, literals.size(), options, passing);
    LeftOutText::Reason passingReason{};
    size_t passingOther = kNone;
    if (CommentFits(line, *comment, searchPos, passingReason, passingOther)) {
      passing.leftOut.insert(passing.leftOut.begin(), plan.leftOut.begin(),
                             plan.leftOut.begin() + static_cast<std::ptrdiff_t>(commentsGoingOn));
      plan = std::move(passing);
      plan.records.push_back({commentIndex, false});
      return;
    }
  }
  plan.leftOut.push_back(LeftOut(line, *comment, reason, other));
}

bool IsNameCharacter(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return std::isalnum(u) != 0 || std::string_view(".$%&!#").find(c) != kNone;
}

// When the literals change length REJOIN moves the comment back: it puts
// blanks in front of it or takes blanks away, finding it as it finds a
// comment record's place. Where that is no comment (a REM inside a word,
// an apostrophe in a literal behind), blanks would go into the middle of
// the code; where it is a REM right behind a word (THEN REM), taking the
// blanks away would join the two. Such a line's literals get no records.
void GuardRealignment(const SourceLine& line, const std::vector<LineText>& texts, LinePlan& plan) {
  const std::string_view text = line.text;
  size_t searchPos = 0;
  size_t start = kNone;
  for (const PlannedRecord& record : plan.records) {
    const LineText& piece = texts[record.text];
    if (piece.IsLiteral()) {
      searchPos = piece.closed ? piece.end + 1 : text.size() + 1;
    } else {
      start = piece.start;  // the comment REJOIN finds is the new one, here
    }
  }
  if (searchPos == 0) return;
  if (start == kNone) start = RejoinCommentStart(text, searchPos);
  if (start == kNone) return;
  bool isComment = false;
  for (const LineText& piece : texts) isComment = isComment || (!piece.IsLiteral() && piece.start == start);
  LeftOutText::Reason reason = LeftOutText::Reason::RealignElsewhere;
  if (isComment) {
    if (text[start] == '\'') return;
    size_t before = start;
    while (before > 0 && text[before - 1] == ' ') --before;
    if (before == 0 || !IsNameCharacter(text[before - 1])) return;
    reason = LeftOutText::Reason::JoinsRem;
  }
  for (const PlannedRecord& record : plan.records) {
    if (texts[record.text].IsLiteral() && !record.passing)
      plan.leftOut.push_back(LeftOut(line, texts[record.text], reason, start));
  }
  std::erase_if(plan.records, [&](const PlannedRecord& record) { return texts[record.text].IsLiteral(); });
  // Without them REJOIN looks for the comment from the start of the line.
  if (!plan.records.empty()) {
    const LineText& comment = texts[plan.records.front().text];
    const size_t found = RejoinCommentStart(text, 0);
    if (found != comment.start) {
      plan.leftOut.push_back(LeftOut(line, comment, LeftOutText::Reason::OtherPlace, found));
      plan.records.clear();
    }
  }
}

}  // namespace

void PlanLine(const SourceLine& line, const std::vector<LineText>& texts, const SplitOptions& options,
              LinePlan& plan) {
  plan.records.clear();
  plan.leftOut.clear();
  PlanTexts(line, texts, options, plan);
  GuardRealignment(line, texts, plan);
  std::stable_sort(plan.leftOut.begin(), plan.leftOut.end(), [](const LeftOutText& a, const LeftOutText& b) {
    return a.line != b.line ? a.line < b.line : a.column < b.column;
  });
}

}  // namespace bassplit
