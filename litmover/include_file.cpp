/*
 * Writes BASIC text that dimensions an array and assigns one literal to each element. The file is
 * opened as a replacement and left open here; RunPass commits it together with the object module
 * and the target, or closes it uncommitted when a second pass follows.
 */
#include "include_file.h"

#include "common/errors.h"
#include "common/files.h"
#include "common/replacement.h"
#include "common/text.h"
#include "state.h"

namespace litmover {

namespace {

// Checks after each line, so the first failed write ends the run; the empty message makes
// FatalStop show the text of the last error.
void WriteIncludeLine(std::string_view text) {
  dos::WriteFileText(kIncludeFile, text, true);
  if (dos::LastError() != 0) FatalStop("");
}

}  // namespace

void WriteIncludeFile(std::string_view includeName, std::string_view sourceBaseName,
                      const std::vector<std::string>& literals) {
  dos::OpenReplacement(includeName, kIncludeFile);
  if (dos::LastError() != 0) FatalStop("Cannot Create " + std::string(includeName));

  const std::string arrayName = std::string(sourceBaseName) + "CS$(";
  WriteIncludeLine("'***** If you are using this file be sure to rem out the the line");
  WriteIncludeLine("' `Declare Function " + std::string(sourceBaseName) +
                   "CS$ (BYVAL LiteralString%)'");
  WriteIncludeLine("");
  const std::string count = dos::DecimalText(static_cast<int32_t>(literals.size()));
  // BASIC refuses an array of no elements: without literals the array has
  // one, left empty, and the comment keeps the count.
  if (literals.empty())
    WriteIncludeLine("Redim Shared " + arrayName + "1 to " + dos::DecimalText(1) +
                     ")  'the number of strings replaced:" + count);
  else
    WriteIncludeLine("Redim Shared " + arrayName + "1 to " + count +
                     ")  'the number of strings replaced");
  WriteIncludeLine("");
  std::string line;
  // Counts from 1 to match the array's lower bound: for base PROG, literals[0] holding HELLO
  // becomes PROGCS$(1) = "HELLO".
  for (size_t n = 1; n <= literals.size(); ++n) {
    line = arrayName;
    line += dos::DecimalText(static_cast<int32_t>(n));
    line += ") = \"";
    line += literals[n - 1];
    line += '"';
    WriteIncludeLine(line);
  }
}

}  // namespace litmover
