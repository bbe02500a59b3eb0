// A line for DOSBox's command processor, as DOSRUN takes it: its first word
// may name a batch file or a DOS program that the host must make reachable;
// everything else is DOSBox's to read. DOSRUN's /C, and the lines PRJMAINT
// hands to COMSPEC=dosrun, which the library's runner (Runner) runs in the
// run's DOSBox as DOSRUN would.
#pragma once
#include <string>
#include <string_view>

#include "dosbox/dosbox.h"

namespace dos {

// What DOSBox is to run for the line, and how messages name it; false, with
// the message (DOSRUN's, "dosrun: ...") and the exit code, when a word that is
// neither a command of DOSBox's nor a file found here ends the line before
// DOSBox starts, as DOS would end it with "Bad command or file name".
bool PrepareCommandLine(const std::string& text, DosCommand& command, std::string& shownName, std::string& message,
                        int& exitCode);

}  // namespace dos
