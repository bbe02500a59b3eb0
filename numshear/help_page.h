// The page that -h, --help and /? show.
#pragma once
#include <string_view>

namespace numshear {

inline constexpr std::string_view kHelpPage =
    "Usage: numshear [DATABASE]\n"
    "\n"
    "Blanks out, in every source module of a program, the line numbers and\n"
    "labels that nothing refers to, as the program's object database (.ODB)\n"
    "lists them. A changed module's old text is kept as a .BAK backup; when\n"
    "the backup exists, the program asks whether to overwrite it (Y/N;\n"
    "Ctrl-C ends the program with the module untouched). Without a name, or\n"
    "when the name is not found, the program asks for one; \".ODB\" is added\n"
    "to a name without it.\n"
    "\n"
    "  numshear PROG        reads PROG.ODB and changes the modules it lists\n"
    "\n"
    "Exit code 0 when every module was read, 1 when no database was opened or\n"
    "a module could not be read or written.\n"
    "\n"
    "  -h, --help, /?   show this page\n"
    "  --version        show the version\n"
    "\n"
    "See the manual: man numshear\n";

}  // namespace numshear
