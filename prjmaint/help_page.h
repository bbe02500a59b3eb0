// The page that -h, --help and /? show: the usage text that a switch with
// "?" shows, then what each switch does and how this host reads them.
#pragma once
#include <string_view>

namespace prjmaint {

inline constexpr std::string_view kHelpPage =
    "Syntax: MAKE [Switches] [MacroName=Text ...] DescFile\n"
    "[Switches] = /A /D /I /N /S\n"
    "\n"
    "  /A  every target is due, whatever the dates (except a target named ALL)\n"
    "  /D  show the date and time of each target and of its dependents\n"
    "  /I  a failing command does not stop the run\n"
    "  /N  show the commands, do not run them\n"
    "  /S  run the commands without showing them\n"
    "\n"
    "The switches may also be typed -a -d -i -n -s. An argument that begins\n"
    "with \"/\" and names an existing file is the description file, so\n"
    "prjmaint /home/me/src/prog.mak works. A command that fails stops the run\n"
    "(exit code 1) unless it begins with \"-\" or /I is given. A target left\n"
    "unbuilt for a missing dependent also ends the run with exit code 1; an\n"
    "unknown option such as --dry-run runs nothing (exit code 2).\n"
    "\n"
    "  -h, --help, /?   show this page\n"
    "  --version        show the version\n"
    "\n"
    "See the manual: man prjmaint\n";

}  // namespace prjmaint
