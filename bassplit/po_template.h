// /PO: the texts of the source as a PO template for translators, PROG.POT,
// instead of the split file. The same texts as the split file would carry,
// in UTF-8, one entry for each text however often it stands, each with its
// physical lines as references; rejoin /PO: merges the translation back.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "state.h"

namespace bassplit {

// The length of a comment's ' or REM: the template carries the text behind
// it, and the merge puts it back in front of the translation.
size_t CommentMarkerLength(std::string_view comment);

// Stops the run at once when this build has no PO files or the code page
// asked for is none it converts.
void CheckPoRequest(const Bassplit& state);

// The template's name beside the split file's: PROG.SPL gives PROG.POT.
std::string TemplateName(const Bassplit& state);

// The pass over the source (open as file 1), the template written, the
// report; state.exitCode is what the run ends with.
void WritePoTemplate(Bassplit& state);

}  // namespace bassplit
