// The page that -h, --help and /? show.
#pragma once
#include <string_view>

namespace bassplit {

// Holds the whole help text as one string, which main hands to dos::AnswerHelpRequest before the
// run starts. The compiler joins the quoted pieces, so each line needs its own \n or it runs into
// the next. Nothing ties the text to the parser: a switch changed in SwitchOf or ParseWords must
// be changed here by hand, and so must the 437, which the code takes from
// pofile::kDefaultCodePage. Usage has two forms because ParseWords refuses /CP:n without /PO. The
// length in /M:n is inclusive: with /M:5 a literal of 5 characters is split, one of 4 is not.
inline constexpr std::string_view kHelpPage =
    "Usage: bassplit [/L] [/S] [/C] [/M:n] [/F] [SOURCE]\n"
    "       bassplit /PO [/CP:n] [/S] [/C] [/M:n] [SOURCE]\n"
    "\n"
    "Writes the split file that REJOIN reads: for PROG it reads PROG.BAS and\n"
    "writes PROG.SPL, a record for every string literal and every comment,\n"
    "numbered by the source's logical lines. Edit the texts in PROG.SPL, then\n"
    "run rejoin PROG to get PROG.TRN, the source with the new texts. A text\n"
    "that REJOIN would not put back in its place is left out and reported.\n"
    "The names are made as REJOIN makes them; without a name, the program\n"
    "asks for one.\n"
    "\n"
    "  bassplit PROG        PROG.BAS -> PROG.SPL\n"
    "  bassplit /M:5 PROG   only literals of at least 5 characters\n"
    "\n"
    "  /L               list the texts left out, where they are and why\n"
    "  /S               split the literals (without /C: the literals only)\n"
    "  /C               split the comments (without /S: the comments only)\n"
    "  /M:n             split only literals of at least n characters\n"
    "  /F, -f, --force  replace an earlier PROG.SPL that differs from the new\n"
    "                   one, keeping it as PROG.SP~; without /F such a file,\n"
    "                   which may hold edits, stops the run (one with the same\n"
    "                   bytes is left alone)\n"
    "  /PO, --po        write PROG.POT, a PO template for translators, instead\n"
    "                   (UTF-8; rejoin /PO:FILE.po PROG merges the translation)\n"
    "  /CP:n            the source's DOS code page for /PO (437 when not given)\n"
    "  -h, --help, /?   show this page\n"
    "  --version        show the version\n"
    "\n"
    "Exit code 0 when the split file was written (or was already the same),\n"
    "1 when it was not, or when text after a Ctrl-Z in the source was left\n"
    "out (standard error says so).\n"
    "\n"
    "See the manual: man bassplit\n";

}  // namespace bassplit
