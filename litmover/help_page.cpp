/*
 * Builds the usage page as one string of fixed text, with the name and the place of the kernel
 * object module put in at each call.
 */
#include "help_page.h"

#include "common/help.h"
#include "kernel.h"

namespace litmover {

std::string HelpPage() {
  // The limits are typed by hand: 8191 and 40 must follow kTooManyLiterals (8192, itself refused)
  // and kLongestBasicName in arguments.cpp, and 5 and 750 the prompts in AskFields. The samples
  // quote the tail because a shell would end the command at the ";".
  return "Usage: litmover [SOURCE[,TARGET[,OBJECT[,INCLUDE[,MINLENGTH[,MAXLITERALS]]]]]][;]\n"
         "\n"
         "Moves the string literals of a QuickBASIC source out of DGROUP: writes the\n"
         "rewritten source (.BA$), an object module that holds the literals (.OB$)\n"
         "and an include file for testing inside QB (.BI$). Fields left out are\n"
         "asked for; a \";\" takes the defaults for all that follow. \"\\\" and \"/\"\n"
         "both separate directories. Quote the tail for the shell:\n"
         "\n"
         "  litmover 'PROG;'             PROG.BAS -> PROG.BA$, PROG.OB$, PROG.BI$\n"
         "  litmover 'src/PROG,,out/;'   the object module into out/\n"
         "  litmover LITMOVER            the built-in trial run\n"
         "\n"
         "Defaults: minimum literal length 5, at most 750 literals (up to 8191).\n"
         "The source's base name + \"CS$\" must be a BASIC name (a letter, then\n"
         "letters, digits, periods; at most 40 characters). Exit code 1 also when\n"
         "text after a Ctrl-Z was left out, or no answer came to the source question.\n"
         "Link the program with the object module and " +
         std::string(kKernelObjectName) + ":\n  " + dos::SuiteDataFile(kKernelObjectName) +
         "\n"
         "\n"
         "  -h, --help, /?   show this page\n"
         "  --version        show the version\n"
         "\n"
         "See the manual: man litmover\n";
}

}  // namespace litmover
