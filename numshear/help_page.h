// The page that -h, --help and /? show.
#pragma once
#include <string_view>

namespace numshear {

// Holds the usage text as one compile-time string: the adjacent literals join into a single view,
// so each line must carry its own \n. main passes it to dos::AnswerHelpRequest before the database
// is opened. The text restates what database.cpp and removal.cpp do, such as the .ODB extension,
// the Y/N backup question and the exit codes, so a change there needs one here.
inline constexpr std::string_view kHelpPage =
    "Usage: numshear [DATABASE]\n"
    "\n"
    "Blanks out, in every source module of a program, the line numbers and\n"
    "labels that nothing refers to, as the program's object database (.ODB)\n"
    "lists them. A changed module's old text is kept as a .BAK backup; when\n"
    "the backup exists, the program asks whether to overwrite it: Y replaces\n"
    "it, N keeps the old backup and rewrites the module without a new one\n"
    "(its old text is then not kept), Ctrl-C ends the program with the module\n"
    "untouched. A module changed after the database was written is left\n"
    "alone: run the cross-reference again. Without a name, or when the name\n"
    "is not found, the program asks for one; \".ODB\" is added to a name\n"
    "without it.\n"
    "\n"
    "  numshear PROG        reads PROG.ODB and changes the modules it lists\n"
    "\n"
    "Exit code 0 when every module was handled, 1 when no database was opened\n"
    "or a module was left alone, could not be read or could not be written.\n"
    "\n"
    "  -h, --help, /?   show this page\n"
    "  --version        show the version\n"
    "\n"
    "See the manual: man numshear\n";

}  // namespace numshear
