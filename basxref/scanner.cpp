/*
 * Splits a line of BASIC into words, numbers and punctuation and works out from them which label
 * it defines and which it refers to. ScanLine cuts the tokens and hands them to Word, Number and
 * Other, which share expect_, a note of what the next token would mean; EndStatement settles what
 * is still open. A name that only the next token can explain waits in pendingThen_ or
 * pendingConst_ for ResolvePending. This state can run on into a continued line, so one Scanner
 * must get the lines of a source in order.
 */
#include "scanner.h"

#include <algorithm>

#include "common/text.h"
#include "keywords.h"

namespace basxref {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameChar(char c) { return dos::IsLetter(c) || IsDigit(c) || c == '.'; }
bool IsTypeSuffix(char c) {
  return c == '%' || c == '&' || c == '!' || c == '#' || c == '$' || c == '@';
}
bool HasSuffix(std::string_view word) { return !word.empty() && IsTypeSuffix(word.back()); }

void UpperInto(std::string_view text, std::string& upper) {
  upper.assign(text);
  for (char& c : upper) c = dos::UpperChar(c);
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!IsDigit(c)) return false;
  return true;
}

// A keyword run together with a line number, as older sources write it
// ("GOTO100", "THEN200"): the number is counted as a reference. Returns
// false with the kind set when the word begins so but goes on otherwise
// ("THEN100ELSE200"), which no reading can be sure of.
bool SplitRunTogether(std::string_view upper, std::string_view word, std::string_view& digits,
                      ReferenceKind& kind, bool& unsure) {
  struct Prefix {
    std::string_view text;
    ReferenceKind kind;
  };
  static constexpr Prefix kPrefixes[] = {
      {"GOTO", ReferenceKind::Goto},       {"GOSUB", ReferenceKind::Gosub},
      {"THEN", ReferenceKind::Then},       {"ELSE", ReferenceKind::Else},
      {"RESTORE", ReferenceKind::Restore}, {"RESUME", ReferenceKind::Resume},
      {"RETURN", ReferenceKind::Return},   {"RUN", ReferenceKind::Run},
  };
  unsure = false;
  for (const Prefix& p : kPrefixes) {
    if (upper.size() <= p.text.size() || !upper.starts_with(p.text) || !IsDigit(word[p.text.size()]))
      continue;
    // For "GOTO100" the rest after 4 characters is "100", all digits. The digits view points into
    // word, and it and the kind are set only when the result is true; "THEN100ELSE200" sets
    // nothing but unsure.
    if (AllDigits(word.substr(p.text.size()))) {
      digits = word.substr(p.text.size());
      kind = p.kind;
      return true;
    }
    unsure = true;
  }
  return false;
}

}  // namespace

// Lets one object serve line after line; the views must go too, as they point into the line
// before.
void LineFindings::Clear() {
  continues = mayContinue = hasLabel = labelIndented = erl = hasInclude = false;
  label = {};
  references.clear();
  problem.clear();
  include.clear();
  procedure = ProcedureEvent::None;
  procedureKind = 0;
  procedureName = {};
  constants.clear();
  names.clear();
  heldNames.clear();
}

// "0100" gives "100", "000" gives "0" and "Start:" gives "START", so different spellings of one
// label match.
std::string LabelKey(std::string_view label) {
  if (!label.empty() && IsDigit(label[0])) {
    const size_t first = label.find_first_not_of('0');
    return first == std::string_view::npos ? std::string("0") : std::string(label.substr(first));
  }
  if (!label.empty() && label.back() == ':') label.remove_suffix(1);
  std::string key;
  UpperInto(label, key);
  return key;
}

void Scanner::StartStatement() {
  atStart_ = true;
  inOn_ = inConst_ = afterGo_ = false;
  expect_ = Expect::None;
}

void Scanner::Problem(LineFindings& f, std::string_view what) {
  if (f.problem.empty()) f.problem = what;
}

void Scanner::AddReference(LineFindings& f, std::string_view label, ReferenceKind kind) {
  f.references.push_back({LabelKey(label), kind});
}

// Runs before a new token takes effect, so kind_ still belongs to the THEN or ELSE before the
// name. "THEN Done" at the end of a line refers to Done, while "THEN X = 5" makes X a held name.
// Pending names are copies, because a continued line may settle them when the text they came from
// is no longer there.
void Scanner::ResolvePending(LineFindings& f, bool endsStatement, bool isEquals) {
  if (!pendingThen_.empty()) [[unlikely]] {
    // "THEN name" then the statement's end: a label (or a SUB called
    // without CALL; counting it only keeps a label).
    if (endsStatement) AddReference(f, pendingThen_, kind_);
    else f.heldNames.push_back(pendingThen_);
    pendingThen_.clear();
  }
  // In "CONST A = B + 1" the "=" after A makes it a constant, and the "+" after B makes B an
  // ordinary name.
  if (!pendingConst_.empty()) [[unlikely]] {
    if (isEquals) f.constants.push_back(pendingConst_);
    else f.heldNames.push_back(pendingConst_);
    pendingConst_.clear();
  }
}

void Scanner::EndStatement(LineFindings& f) {
  ResolvePending(f, true, false);
  // Must be checked before StartStatement resets expect_. It catches a bare "GOTO" as well as a
  // list that ends in a comma, "ON X GOTO 10,".
  if (expect_ == Expect::Label) Problem(f, "a GOTO or GOSUB without a line label or number");
  inData_ = false;
  StartStatement();
}

Scanner::Action Scanner::Word(std::string_view word, LineFindings& f) {
  // Cutting at 64 characters cannot turn a word into a keyword, since FindKeyword turns down
  // anything over 16. Names and labels are stored from word, which is uncut.
  const size_t length = std::min(word.size(), sizeof upperBuffer_);
  for (size_t i = 0; i < length; ++i) upperBuffer_[i] = dos::UpperChar(word[i]);
  upper_ = std::string_view(upperBuffer_, length);
  const Keyword keyword = FindKeyword(upper_);
  // ELSE closes the statement before it: in "IF X THEN Done ELSE 200" Done is a label.
  ResolvePending(f, keyword == Keyword::Else, false);
  // Copied before it is cleared, because SUB, DATA, REM and the like count only as a statement's
  // first word. That keeps EXIT SUB and DECLARE SUB from beginning a procedure.
  bool start = atStart_;
  atStart_ = false;
  const bool goTo = afterGo_ && (keyword == Keyword::To || keyword == Keyword::Sub);
  afterGo_ = false;

  switch (expect_) {
    case Expect::Label:
      expect_ = Expect::LabelMore;
      if (HasSuffix(word)) Problem(f, "a GOTO or GOSUB without a line label or number");
      else AddReference(f, word, kind_);
      return Action::Go;
    case Expect::OptionalLabel:
      expect_ = Expect::None;
      // In "RESUME NEXT" or "RETURN ELSE 200" the keyword is no label; it leaves this switch and
      // is handled below like a word met anywhere else.
      if (keyword == Keyword::None && !HasSuffix(word)) {
        AddReference(f, word, kind_);
        return Action::Go;
      }
      break;
    case Expect::ThenTarget:
      expect_ = Expect::None;
      if (keyword == Keyword::None && !HasSuffix(word)) {
        pendingThen_.assign(word);
        return Action::Go;
      }
      start = true;
      break;
    case Expect::ProcedureName:
      expect_ = Expect::None;
      f.procedure = ProcedureEvent::Begins;
      f.procedureKind = procedureKind_;
      f.procedureName = word;
      return Action::Go;
    case Expect::EndWhat:
      expect_ = Expect::None;
      if (keyword == Keyword::Sub || keyword == Keyword::Function) {
        f.procedure = ProcedureEvent::Ends;
        return Action::Go;
      }
      break;
    case Expect::DefName:
      expect_ = Expect::None;
      // "DEF FNArea" begins a procedure of kind 'D'; "DEF SEG" goes on as an ordinary statement.
      if (upper_.starts_with("FN")) {
        f.procedure = ProcedureEvent::Begins;
        f.procedureKind = 'D';
        f.procedureName = word;
        return Action::Go;
      }
      break;
    case Expect::LabelMore:
    case Expect::None:
      expect_ = Expect::None;
      break;
  }

  // "GO TO" and "GO SUB" in two words act like GOTO and GOSUB. This comes before the keyword
  // switch, where TO and SUB do not lead to a label.
  if (goTo) {
    const bool go = keyword == Keyword::To;
    kind_ = inOn_ ? (go ? ReferenceKind::TrapGoto : ReferenceKind::TrapGosub)
                  : (go ? ReferenceKind::Goto : ReferenceKind::Gosub);
    expect_ = Expect::Label;
    return Action::Go;
  }
  switch (keyword) {
    case Keyword::None: {
      std::string_view digits;
      ReferenceKind kind;
      bool unsure = false;
      if (SplitRunTogether(upper_, word, digits, kind, unsure)) {
        AddReference(f, digits, kind);
        return Action::Go;
      }
      if (unsure) Problem(f, "a keyword run together with a line number and more");
      if (upper_ == "GO") afterGo_ = true;
      if (inConst_) pendingConst_.assign(word);
      else f.names.push_back(word);
      return Action::Go;
    }
    case Keyword::Goto:
    case Keyword::Gosub: {
      const bool go = keyword == Keyword::Goto;
      kind_ = inOn_ ? (go ? ReferenceKind::TrapGoto : ReferenceKind::TrapGosub)
                    : (go ? ReferenceKind::Goto : ReferenceKind::Gosub);
      expect_ = Expect::Label;
      return Action::Go;
    }
    case Keyword::Then:
    case Keyword::Else:
      kind_ = keyword == Keyword::Then ? ReferenceKind::Then : ReferenceKind::Else;
      expect_ = Expect::ThenTarget;
      // THEN and ELSE open a new statement within the line: a GOTO after them no longer belongs to
      // an ON, and a REM or DATA after them is a first word again.
      inOn_ = inConst_ = false;
      atStart_ = true;
      return Action::Go;
    case Keyword::Restore:
    case Keyword::Resume:
    case Keyword::Return:
    case Keyword::Run:
      kind_ = keyword == Keyword::Restore  ? ReferenceKind::Restore
              : keyword == Keyword::Resume ? ReferenceKind::Resume
              : keyword == Keyword::Return ? ReferenceKind::Return
                                           : ReferenceKind::Run;
      expect_ = Expect::OptionalLabel;
      return Action::Go;
    case Keyword::Erl:
      f.erl = true;
      return Action::Go;
    default:
      break;
  }
  if (!start) return Action::Go;
  switch (keyword) {
    case Keyword::Rem:
      return Action::Comment;
    case Keyword::Data:
      return Action::Data;
    case Keyword::Sub:
    case Keyword::Function:
      // The name may come only on a continued line, so the kind is kept in the Scanner until Word
      // meets it.
      procedureKind_ = keyword == Keyword::Sub ? 'S' : 'F';
      expect_ = Expect::ProcedureName;
      break;
    case Keyword::End:
      expect_ = Expect::EndWhat;
      break;
    case Keyword::Def:
      expect_ = Expect::DefName;
      break;
    case Keyword::On:
      inOn_ = true;
      break;
    case Keyword::Const:
      inConst_ = true;
      break;
    default:
      break;
  }
  return Action::Go;
}

void Scanner::Number(bool plainDigits, std::string_view text, LineFindings& f) {
  ResolvePending(f, false, false);
  atStart_ = afterGo_ = false;
  switch (expect_) {
    case Expect::Label:
      expect_ = Expect::LabelMore;
      if (plainDigits) AddReference(f, text, kind_);
      else Problem(f, "a GOTO or GOSUB without a line label or number");
      return;
    case Expect::OptionalLabel:
    case Expect::ThenTarget:
      expect_ = Expect::None;
      // A number that is not plain digits is passed over here without a problem, unlike after
      // GOTO. "RESUME 0" counts as a reference to label 0.
      if (plainDigits) AddReference(f, text, kind_);
      return;
    default:
      expect_ = Expect::None;
  }
}

void Scanner::Other(char c, LineFindings& f) {
  ResolvePending(f, false, c == '=');
  atStart_ = afterGo_ = false;
  // In "ON X GOTO 10, 20" the comma after 10 asks for another label, so 20 is counted too;
  // anything else that arrives here ends the list.
  if (c == ',' && expect_ == Expect::LabelMore) {
    expect_ = Expect::Label;
    return;
  }
  if (expect_ == Expect::Label) Problem(f, "a GOTO or GOSUB without a line label or number");
  expect_ = Expect::None;
}

void Scanner::Comment(std::string_view text, LineFindings& f) {
  size_t at = 0;
  while (at < text.size() && IsBlank(text[at])) ++at;
  // The comment's first non-blank character must be "$", but $INCLUDE itself may come later, after
  // another metacommand.
  if (at >= text.size() || text[at] != '$') return;
  std::string upper;
  UpperInto(text, upper);
  size_t found = upper.find("$INCLUDE", at);
  if (found == std::string::npos) return;
  f.hasInclude = true;
  at = found + 8;
  while (at < text.size() && IsBlank(text[at])) ++at;
  size_t close = std::string_view::npos;
  if (at < text.size() && text[at] == ':') {
    ++at;
    while (at < text.size() && IsBlank(text[at])) ++at;
    if (at < text.size() && text[at] == '\'') close = text.find('\'', at + 1);
  }
  // For "$INCLUDE: 'A.BI'" the quotes are at 10 and 15, so the 4 characters from 11 on are taken.
  // Positions found in upper fit text because upper-casing keeps the length. Without a pair of
  // quotes the name stays empty.
  const std::string name =
      close == std::string_view::npos ? std::string() : dos::TrimRight(dos::TrimLeft(text.substr(at + 1, close - at - 1)));
  if (name.empty()) Problem(f, "a $INCLUDE metacommand that names no file");
  else f.include = name;
}

void Scanner::ScanLabel(std::string_view line, size_t& at, LineFindings& f) {
  size_t from = 0;
  while (from < line.size() && IsBlank(line[from])) ++from;
  size_t end = from;
  if (from < line.size() && IsDigit(line[from])) {
    while (end < line.size() && IsDigit(line[end])) ++end;
  } else if (from < line.size() && dos::IsLetter(line[from])) {
    while (end < line.size() && IsNameChar(line[end])) ++end;
    // A name is a label only with the colon right behind it, and not if it is a keyword: "BEEP:"
    // is a statement. Returning here leaves at unchanged, so the same text is then scanned as
    // code. A number needs no colon.
    if (end >= line.size() || line[end] != ':') return;
    std::string upper;
    UpperInto(line.substr(from, end - from), upper);
    if (IsKeyword(upper)) return;
    ++end;  // the colon is part of what stands there
  } else {
    return;
  }
  f.hasLabel = true;
  f.label = line.substr(from, end - from);
  f.labelIndented = from > 0;
  at = end;
}

void Scanner::ScanLine(std::string_view line, LineFindings& f) {
  f.Clear();
  size_t at = 0;
  // A continued line is not searched for a label and keeps expect_, inOn_ and the pending names,
  // so that "GOTO _" finds its label on the next line.
  if (continued_) {
    f.continues = true;
  } else {
    f.mayContinue = mayContinueNext_;
    inData_ = false;
    StartStatement();
    ScanLabel(line, at, f);
  }
  continued_ = mayContinueNext_ = false;
  const size_t n = line.size();
  bool underscoreBeforeComment = false;
  while (at < n) {
    const char c = line[at];
    if (inData_) {
      // DATA ends at a colon outside a quoted item; an apostrophe is data.
      if (c == ':') {
        inData_ = false;
        StartStatement();
      } else if (c == '"' && dataItemStart_) {
        // A quote opens a quoted item only where the item starts; further on it is an ordinary
        // character, and a colon after it still ends DATA.
        const size_t close = line.find('"', at + 1);
        at = close == std::string_view::npos ? n : close;
        dataItemStart_ = false;
      } else if (c == ',') {
        dataItemStart_ = true;
      } else if (!IsBlank(c)) {
        dataItemStart_ = false;
      }
      ++at;
      continue;
    }
    if (IsBlank(c)) {
      ++at;
      continue;
    }
    if (c == '"') {
      // Passed on like punctuation, so that a string ends a label list and RUN "X" is not left
      // waiting for a label.
      Other(c, f);
      const size_t close = line.find('"', at + 1);
      at = close == std::string_view::npos ? n : close + 1;
      continue;
    }
    if (c == '\'') {
      // "_ ' note": whether the line goes on is not certain either.
      const size_t before = line.find_last_not_of(" \t", at == 0 ? 0 : at - 1);
      underscoreBeforeComment = at > 0 && before != std::string_view::npos && line[before] == '_';
      Comment(line.substr(at + 1), f);
      break;
    }
    if (c == '_' && line.find_first_not_of(" \t", at + 1) == std::string_view::npos) {
      continued_ = true;
      break;
    }
    if (dos::IsLetter(c)) {
      size_t end = at;
      while (end < n && IsNameChar(line[end])) ++end;
      if (end < n && IsTypeSuffix(line[end])) ++end;
      const Action action = Word(line.substr(at, end - at), f);
      at = end;
      if (action == Action::Comment) {
        Comment(line.substr(at), f);
        break;
      }
      if (action == Action::Data) {
        inData_ = true;
        dataItemStart_ = true;
      }
      continue;
    }
    if (IsDigit(c) || (c == '.' && at + 1 < n && IsDigit(line[at + 1]))) {
      size_t end = at;
      while (end < n && IsDigit(line[end])) ++end;
      // Where a label may stand, digits run into a word ("100ELSE") are the
      // label and the word goes on by itself.
      if (end > at && end < n && dos::IsLetter(line[end]) &&
          (expect_ == Expect::Label || expect_ == Expect::OptionalLabel || expect_ == Expect::ThenTarget)) {
        // In "THEN 100ELSE 200" this stops after 100. The loop below would take "100ELSE" as one
        // number that is not plain, and the reference would be lost.
        Number(true, line.substr(at, end - at), f);
        at = end;
        continue;
      }
      bool plain = true;
      // A fraction, an exponent or a type suffix makes it no line number.
      while (end < n && (IsNameChar(line[end]) || IsTypeSuffix(line[end]) ||
                         ((line[end] == '+' || line[end] == '-') && end > at &&
                          (line[end - 1] == 'E' || line[end - 1] == 'e' || line[end - 1] == 'D' ||
                           line[end - 1] == 'd')))) {
        plain = false;
        ++end;
      }
      Number(plain, line.substr(at, end - at), f);
      at = end;
      continue;
    }
    if (c == '&' && at + 1 < n && IsNameChar(line[at + 1])) {
      size_t end = at + 1;
      while (end < n && (IsNameChar(line[end]) || IsTypeSuffix(line[end]))) ++end;
      // "&HFF" is taken whole, so HFF does not end up among the names.
      Number(false, line.substr(at, end - at), f);
      at = end;
      continue;
    }
    if (c == ':') {
      EndStatement(f);
      ++at;
      continue;
    }
    // Punctuation in the middle of a statement changes nothing but this.
    if (expect_ == Expect::None && c != ',' && c != '=' && pendingThen_.empty() && pendingConst_.empty()) {
      atStart_ = afterGo_ = false;
      ++at;
      continue;
    }
    Other(c, f);
    ++at;
  }
  // The statement stays open: EndStatement would settle a pending name too early, or report a GOTO
  // whose label is still to come.
  if (continued_) return;
  // A "_" that ends a comment, a literal or DATA: whether the line goes on
  // is not certain, so the next line is read as code but its label is
  // never taken as certain.
  const size_t last = line.find_last_not_of(" \t");
  mayContinueNext_ = (last != std::string_view::npos && line[last] == '_') || underscoreBeforeComment;
  // Settles a name left after THEN, so "IF X THEN Done" counts Done here. It also clears inData_,
  // so DATA does not carry over even when the line ends in "_".
  EndStatement(f);
}

}  // namespace basxref
