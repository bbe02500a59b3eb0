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

}  // namespace

bool IsKeyword(std::string_view upperWord) {
  static_assert(std::ranges::is_sorted(kKeywords));
  return std::ranges::binary_search(kKeywords, upperWord);
}

}  // namespace basxref
