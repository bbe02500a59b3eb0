// The page that -h, --help and /? show.
#pragma once
#include <string_view>

namespace rejoin {

inline constexpr std::string_view kHelpPage =
    "Usage: rejoin [SOURCE]\n"
    "       rejoin /PO:FILE.po [/CP:n] SOURCE\n"
    "\n"
    "Merges the edited literal and comment texts of a split file back into a\n"
    "BASIC source: for PROG it reads PROG.BAS and PROG.SPL and writes the\n"
    "merged source PROG.TRN. A name with an extension (prog.txt) is read as\n"
    "it is, and the split and merged names take its base name. Without a\n"
    "name, the program asks for one.\n"
    "\n"
    "  rejoin PROG          PROG.BAS + PROG.SPL -> PROG.TRN\n"
    "  rejoin ../src/prog   ../SRC/PROG.BAS + ../SRC/PROG.SPL -> ../SRC/PROG.TRN\n"
    "\n"
    "  /PO:FILE.po      merge a translated PO file (from bassplit /PO) instead\n"
    "                   of PROG.SPL; also --po=FILE.po\n"
    "  /CP:n            the source's DOS code page for /PO: (else the PO file's\n"
    "                   header's, else 437)\n"
    "  -h, --help, /?   show this page\n"
    "  --version        show the version\n"
    "\n"
    "Exit code 0 when every record was applied. 1 when the merge stopped, or\n"
    "when records did not apply (out of order, numbered 0 or below, past the\n"
    "end of the source, a literal text holding a double quote) or text after\n"
    "a Ctrl-Z was left out, or translations of a PO file were not merged:\n"
    "PROG.TRN is written all the same, and standard error tells what.\n"
    "\n"
    "See the manual: man rejoin\n";

}  // namespace rejoin
