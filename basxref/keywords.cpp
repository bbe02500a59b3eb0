/*
 * Tells whether an upper-case word is reserved and, for those the scanner acts on, which one it
 * is. The compiler turns the word list into a hash table: MakeTable packs each word into two
 * integers, derives a slot from them and stores a code there. FindKeyword packs its argument the
 * same way and walks on from the same slot until it meets the word or an empty slot. Both must
 * therefore use the same Pack, Slot and step to the next slot.
 */
#include "keywords.h"

#include <algorithm>
#include <array>

namespace basxref {

namespace {

// Sorted, for a binary search. Too many words here is harmless (such a
// label is only never removed); one too few could blank a statement.
constexpr std::array kKeywords = std::to_array<std::string_view>({
    "ABS", "ABSOLUTE", "ACCESS", "ALIAS", "AND", "ANY", "APPEND", "AS", "ASC", "ATN",
    "BASE", "BEEP", "BEGINTRANS", "BINARY", "BLOAD", "BOF", "BSAVE", "BYVAL",
    "CALL", "CALLS", "CASE", "CCUR", "CDBL", "CDECL", "CHAIN", "CHDIR", "CHDRIVE", "CHECKPOINT",
    "CHR$", "CINT", "CIRCLE", "CLEAR", "CLNG", "CLOSE", "CLS", "COLOR", "COM", "COMMAND$",
    "COMMITTRANS", "COMMON", "CONST", "COS", "CREATEINDEX", "CSNG", "CSRLIN", "CURDIR$",
    "CURRENCY", "CVC", "CVD", "CVDMBF", "CVI", "CVL", "CVS", "CVSMBF",
    "DATA", "DATE$", "DECLARE", "DEF", "DEFCUR", "DEFDBL", "DEFINT", "DEFLNG", "DEFSNG",
    "DEFSTR", "DELETE", "DELETEINDEX", "DELETETABLE", "DIM", "DIR$", "DO", "DOUBLE", "DRAW",
    "ELSE", "ELSEIF", "END", "ENDIF", "ENVIRON", "ENVIRON$", "EOF", "EQV", "ERASE", "ERDEV",
    "ERDEV$", "ERL", "ERR", "ERROR", "EVENT", "EXIT", "EXP",
    "FIELD", "FILEATTR", "FILES", "FIX", "FOR", "FRE", "FREEFILE", "FUNCTION",
    "GET", "GETINDEX$", "GOSUB", "GOTO", "HEX$", "IF", "IMP", "INKEY$", "INP", "INPUT",
    "INPUT$", "INSERT", "INSTR", "INT", "INTEGER", "IOCTL", "IOCTL$", "IS", "ISAM",
    "KEY", "KILL", "LBOUND", "LCASE$", "LEFT$", "LEN", "LET", "LINE", "LIST", "LOC", "LOCAL",
    "LOCATE", "LOCK", "LOF", "LOG", "LONG", "LOOP", "LPOS", "LPRINT", "LSET", "LTRIM$",
    "MID$", "MKC$", "MKD$", "MKDIR", "MKDMBF$", "MKI$", "MKL$", "MKS$", "MKSMBF$", "MOD",
    "MOVEFIRST", "MOVELAST", "MOVENEXT", "MOVEPREVIOUS",
    "NAME", "NEXT", "NOT", "OCT$", "OFF", "ON", "OPEN", "OPTION", "OR", "OUT", "OUTPUT",
    "PAINT", "PALETTE", "PCOPY", "PEEK", "PEN", "PLAY", "PMAP", "POINT", "POKE", "POS",
    "PRESERVE", "PRESET", "PRINT", "PSET", "PUT",
    "RANDOM", "RANDOMIZE", "READ", "REDIM", "REM", "RESET", "RESTORE", "RESUME", "RETRIEVE",
    "RETURN", "RIGHT$", "RMDIR", "RND", "ROLLBACK", "RSET", "RTRIM$", "RUN",
    "SADD", "SAVEPOINT", "SCREEN", "SEEK", "SEEKEQ", "SEEKGE", "SEEKGT", "SEG", "SELECT",
    "SETINDEX", "SETMEM", "SGN", "SHARED", "SHELL", "SIGNAL", "SIN", "SINGLE", "SLEEP",
    "SOUND", "SPACE$", "SPC", "SQR", "SSEG", "SSEGADD", "STACK", "STATIC", "STEP", "STICK",
    "STOP", "STR$", "STRIG", "STRING", "STRING$", "STRINGADDRESS", "STRINGASSIGN",
    "STRINGLENGTH", "STRINGRELEASE", "SUB", "SWAP", "SYSTEM",
    "TAB", "TAN", "TEXTCOMP", "THEN", "TIME$", "TIMER", "TO", "TROFF", "TRON", "TYPE",
    "UBOUND", "UCASE$", "UEVENT", "UNLOCK", "UNTIL", "UPDATE", "USING",
    "VAL", "VARPTR", "VARPTR$", "VARSEG", "VIEW", "WAIT", "WEND", "WHILE", "WIDTH", "WINDOW",
    "WRITE", "XOR",
});

struct Special {
  std::string_view word;
  Keyword keyword;
};

// A word here must also stand in kKeywords: MakeTable goes through that list alone, so a word
// found only here would get no slot.
constexpr Special kSpecial[] = {
    {"CONST", Keyword::Const},     {"DATA", Keyword::Data},   {"DEF", Keyword::Def},
    {"ELSE", Keyword::Else},       {"END", Keyword::End},     {"ERL", Keyword::Erl},
    {"FUNCTION", Keyword::Function}, {"GOSUB", Keyword::Gosub}, {"GOTO", Keyword::Goto},
    {"ON", Keyword::On},           {"REM", Keyword::Rem},     {"RESTORE", Keyword::Restore},
    {"RESUME", Keyword::Resume},   {"RETURN", Keyword::Return}, {"RUN", Keyword::Run},
    {"SUB", Keyword::Sub},         {"THEN", Keyword::Then},   {"TO", Keyword::To},
};

// Two 8-byte halves hold 16 characters at most. For a longer word Pack would shift by 64 bits or
// more, which is undefined.
constexpr size_t kLongest = 16;

// A word of up to 16 bytes as two numbers, so that looking it up compares
// numbers instead of texts.
struct Packed {
  uint64_t low = 0;
  uint64_t high = 0;
  bool operator==(const Packed&) const = default;
};

// The first character goes into the lowest byte: "TO" gives low = 0x4F54 ('T' is 0x54, 'O' is
// 0x4F) and high = 0.
constexpr Packed Pack(std::string_view word) {
  Packed packed;
  for (size_t i = 0; i < word.size(); ++i) {
    const auto byte = static_cast<uint64_t>(static_cast<unsigned char>(word[i]));
    if (i < 8) packed.low |= byte << (8 * i);
    else packed.high |= byte << (8 * (i - 8));
  }
  return packed;
}

// Shifting right by 54 leaves the top 10 bits, a value from 0 to 1023, so the shift and kSlots
// have to change together.
constexpr size_t Slot(const Packed& packed) {
  uint64_t hash = (packed.low ^ (packed.high * 0x9E3779B97F4A7C15ULL)) * 0xBF58476D1CE4E5B9ULL;
  return static_cast<size_t>(hash >> 54);  // 1024 slots
}

struct Table {
  static constexpr size_t kSlots = 1024;
  Packed words[kSlots] = {};
  // None has the value 0, so zeroed slots start out empty; the code, not the packed word, marks a
  // slot as used.
  Keyword codes[kSlots] = {};
};

constexpr Table MakeTable() {
  Table table;
  for (std::string_view word : kKeywords) {
    const Packed packed = Pack(word);
    // A word whose slot is taken goes to the next free one, with slot 1023 followed by slot 0. The
    // list must stay shorter than the table, or a search could find no empty slot to stop at.
    size_t at = Slot(packed);
    while (table.codes[at] != Keyword::None) at = (at + 1) % Table::kSlots;
    table.words[at] = packed;
    table.codes[at] = Keyword::Other;
    for (const Special& special : kSpecial)
      if (special.word == word) table.codes[at] = special.keyword;
  }
  return table;
}

}  // namespace

Keyword FindKeyword(std::string_view upperWord) {
  // Lookups go through the hash table and do not depend on this order; the check only holds the
  // list to its sorted form.
  static_assert(std::ranges::is_sorted(kKeywords));
  static constexpr Table kTable = MakeTable();
  if (upperWord.empty() || upperWord.size() > kLongest) return Keyword::None;
  const Packed packed = Pack(upperWord);
  for (size_t at = Slot(packed);; at = (at + 1) % Table::kSlots) {
    // Had the word been in the list, MakeTable would have put it here or in a slot already passed.
    if (kTable.codes[at] == Keyword::None) return Keyword::None;
    if (kTable.words[at] == packed) return kTable.codes[at];
  }
}

}  // namespace basxref
