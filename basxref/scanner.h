// What one physical line of a BASIC source says about line labels: the
// label that begins it, the references in it, ERL, $INCLUDE, where a SUB or
// FUNCTION begins or ends, and the other names. The scanner keeps the
// state that a continued line (a trailing "_") carries into the next one.
//
// It reads the source as QuickBASIC does where that is certain, and errs on
// the side of seeing a reference where it is not: a reference too many only
// keeps a label, one too few would let it be removed.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace basxref {

enum class ReferenceKind : uint8_t {
  Goto,
  Gosub,
  // GOTO or GOSUB of an ON statement: ON ERROR, an event trap, ON expr
  TrapGoto,
  TrapGosub,
  Then,
  Else,
  Restore,
  Resume,
  Return,
  Run,
};

struct FoundReference {
  std::string key;  // see LabelKey
  ReferenceKind kind;
};

enum class ProcedureEvent : uint8_t { None, Begins, Ends };

struct LineFindings {
  // This line goes on from the one before (a trailing "_" in code).
  bool continues = false;
  // The line before ended in "_" inside a comment, a literal or DATA, so it
  // may go on in this one: a label here is not certain to be one.
  bool mayContinue = false;

  bool hasLabel = false;
  std::string_view label;  // as it stands in the line: "0100", "Start:"
  bool labelIndented = false;

  std::vector<FoundReference> references;
  bool erl = false;
  std::string problem;  // the first construct that is not understood
  bool hasInclude = false;
  std::string include;  // the file of a $INCLUDE metacommand

  ProcedureEvent procedure = ProcedureEvent::None;
  char procedureKind = 0;  // 'S' SUB, 'F' FUNCTION, 'D' DEF FN
  std::string_view procedureName;
  std::vector<std::string> constants;  // names that CONST defines
  std::vector<std::string_view> names;      // every other identifier
  std::vector<std::string> heldNames;       // the same, when held over from the line before

  void Clear();
};

// What references match: a line number without its leading zeros, or an
// alphanumeric label in upper case without its colon.
std::string LabelKey(std::string_view label);

class Scanner {
 public:
  // One physical line without its line end; findings are cleared first.
  // The views in findings point into line.
  void ScanLine(std::string_view line, LineFindings& findings);

 private:
  enum class Expect : uint8_t {
    None,
    Label,      // after GOTO or GOSUB, and after a comma of its list
    LabelMore,  // after a label of such a list
    OptionalLabel,
    ThenTarget,
    ProcedureName,
    EndWhat,
    DefName,
  };
  enum class Action : uint8_t { Go, Comment, Data };

  void StartStatement();
  void EndStatement(LineFindings& f);
  void ResolvePending(LineFindings& f, bool endsStatement, bool isEquals);
  void AddReference(LineFindings& f, std::string_view label, ReferenceKind kind);
  void Problem(LineFindings& f, std::string_view what);
  Action Word(std::string_view word, LineFindings& f);
  void Number(bool plainDigits, std::string_view text, LineFindings& f);
  void Other(char c, LineFindings& f);
  void Comment(std::string_view text, LineFindings& f);
  void ScanLabel(std::string_view line, size_t& at, LineFindings& f);

  // Carried from one physical line to the next.
  bool continued_ = false;
  bool mayContinueNext_ = false;
  bool inData_ = false;
  bool dataItemStart_ = false;
  // The statement under way.
  bool atStart_ = true;
  bool inOn_ = false;
  bool inConst_ = false;
  bool afterGo_ = false;
  Expect expect_ = Expect::None;
  ReferenceKind kind_ = ReferenceKind::Goto;
  char procedureKind_ = 0;
  std::string pendingThen_;  // an identifier after THEN or ELSE: a label if the statement ends
  std::string pendingConst_;
  // The word being looked at in upper case, as far as it can matter.
  char upperBuffer_[64];
  std::string_view upper_;
};

}  // namespace basxref
