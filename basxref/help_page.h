// The page that -h, --help and /? show.
#pragma once
#include <string_view>

namespace basxref {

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
    "Exit code 0 when the database was written, 1 when a module or list could\n"
    "not be read or the database could not be written (no new one is left).\n"
    "\n"
    "  -h, --help, /?   show this page\n"
    "  --version        show the version\n"
    "\n"
    "See the manual: man basxref\n";

}  // namespace basxref
