// The six arguments of LITMOVER: from the command tail, from the prompts, the
// defaults, and the checks of the file names. Paths are upper-case DOS paths.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "state.h"

namespace litmover {

// The command tail that stands for a trial run on the example program.
constexpr std::string_view kTrialTail = "LITMOVER";
constexpr std::string_view kTrialCommandLine =
    "LOANCALC.BAS,LOANCALC.BA$,LOANCALC.OB$,LOANCALC.BI$,5,58;";

// Fills arguments (names upper case, extensions added, checked) and shows the
// "Processing:" line; every failure ends in FatalStop.
void CollectArguments(Arguments& arguments);

// Asks for one field at the console and returns the answer (the default when
// the answer is empty); moves fieldNumber on, or to 0 after an answer that
// ends with ";".
std::string PromptWithDefault(int16_t& fieldNumber, std::string_view label,
                              std::string_view defaultText);

// The text after the last "\", "/" or ":" ("/" separates directories as
// "\" does).
std::string FileNamePart(std::string_view path);
// The path without the extension of its last component.
std::string StripExtension(std::string_view path);
// The path with extension (".XYZ") appended when its last component has none.
std::string AddDefaultExtension(std::string_view path, std::string_view extension);
// The name test for the target, object and include names: a host path
// (blanks, "." and ".." folders, rooted or with a drive) whose names DOS
// could hold. Why a name fails, or "" when it passes.
std::string_view FileNameFault(std::string_view name);
bool IsValidFileName(std::string_view name);
// Why name cannot be a QuickBASIC name (a letter first, then letters,
// digits and periods, a type suffix "$" at the end, at most 40 characters,
// not FN first), or "" when it can.
std::string_view BasicNameFault(std::string_view name);
// The value of a number typed as text, in 16 bits: sign, digits, blanks
// between them skipped, up to the first other character; 0 without digits.
int16_t IntegerValue(std::string_view text);

}  // namespace litmover
