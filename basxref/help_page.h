// The page that -h, --help and /? show.
#pragma once
#include <string_view>

namespace basxref {

// Holds the whole help text as one literal, joined at compile time, with each output line ending
// in its own \n. Several statements repeat behaviour set elsewhere and must change along with it:
// the 32,767 labels match kMostEntries in the driver, and the exit codes match the ways RunBasxref
// ends. Code 1 does not always mean that no database exists, because a run with removable labels
// past the limit writes the file first and then ends with 1.
inline constexpr std::string_view kHelpPage =
    "Usage: basxref PROG [MODULE ...] [@LIST ...] [/L]\n"
    "\n"
    "Cross-references the line labels of a QuickBASIC program and writes its\n"
    "object database PROG.ODB, from which NUMSHEAR learns which labels\n"
    "nothing refers to. The modules are PROG.BAS and the sources given\n"
    "(default extension .BAS); @LIST reads module names from a list file, one\n"
    "a line (default extension .MAK); when it comes first, its first module is\n"
    "the main module. Without a name, the program asks for one. A count is\n"
    "never too low: where a line may be reached in a way no reference shows\n"
    "(ERL, a construct not understood), the labels are kept.\n"
    "\n"
    "  basxref PROG UTIL    reads PROG.BAS and UTIL.BAS, writes PROG.ODB\n"
    "  basxref @PROG /L     the modules of PROG.MAK, with a listing\n"
    "\n"
    "  /L               also list each label, its line, its count and the\n"
    "                   lines that refer to it\n"
    "\n"
    "References that reach no label, labels past the first 32,767 of the\n"
    "program (NUMSHEAR reads no more) and a UTF-8 byte-order mark are named on\n"
    "standard error.\n"
    "\n"
    "Exit code 0 when the database was written, 1 when a module or list could\n"
    "not be read, the database could not be written or memory ran out (no new\n"
    "one is left), when no answer came to the prompt, or when the database\n"
    "holds removable labels that NUMSHEAR cannot reach.\n"
    "\n"
    "  -h, --help, /?   show this page\n"
    "  --version        show the version\n"
    "\n"
    "See the manual: man basxref\n";

}  // namespace basxref
