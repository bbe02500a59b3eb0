// Splitting text into tokens and taking DOS file names apart, the way every
// piece of PRJMAINT does it. Positions are 1-based.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace prjmaint {

// Blank and tab: the white space at which PRJMAINT splits text, and the
// characters that mark an indented line.
inline constexpr std::string_view kBlanks = " \t";

// The next token of text from position (updated past the delimiter that
// ended the token). Leading blanks, tabs and NULs belong to the token even
// when they are delimiters; a delimiter right at the position gives "".
std::string NextToken(std::string_view text, int32_t& position, std::string_view delimiters);

// C:\SRC\PROG.BAS -> PROG (case kept).
std::string BaseName(std::string_view name);
// prog.bas -> .BAS; "" when there is no dot in the last component.
std::string FileExtension(std::string_view name);
// Appends "\" unless the text is empty or ends in ":" or "\".
std::string& AddDirSeparator(std::string& directory);

}  // namespace prjmaint
