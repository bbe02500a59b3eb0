// The command tail, standard output and the keyboard. Standard output is
// written through at every call (so it interleaves with the screen, which
// goes to standard error). A line end on standard output is the host's (LF).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

// The program's arguments joined by single blanks, leading blanks and tabs
// skipped, everything else as given.
std::string CommandTail();
// The same arguments one by one, as the host handed them over, so that a
// name with blanks given as one argument stays one; empty ones left out.
std::vector<std::string> CommandArguments();

void WriteText(std::string_view text);
void WriteLine(std::string_view text = {});
void WriteNumber(int16_t number);  // " 12 " / "-12 " and a line end

// One line on standard error: what a user of this host must learn (why a
// run failed) where the programs' own output has no line for it.
void WriteErrorLine(std::string_view text);
// A fatal message of a program's own design: on standard output as always,
// and on standard error too when standard output is not a terminal (so that
// the screen shows it while a log keeps it), unless both lead to the same
// file or pipe, where it would stand twice.
void WriteFatalLine(std::string_view text);

// One line from standard input, at most limit characters kept. End of input
// counts as an empty line. When standard input is not a terminal the answer
// taken and a line end follow on standard output; from a terminal only the
// line end, unless standard output is a terminal too. When standard input is a
// terminal and standard output is not, the question (the text written since
// the last line end) is shown on the terminal first, unless the screen
// already shows it; PollKey does the same, and the rest of that line (the
// echoed answer) then goes to the terminal too.
std::string ReadConsoleLine(int limit);
// The last ReadConsoleLine found standard input at its end before a single
// byte: nothing was typed at all, which is no answer (an empty line typed is
// one).
bool AnswerMissing();

// The next key without waiting: "" when none, one byte, or NUL + scan code.
// Ctrl-C typed at the terminal ends the program as it does at any other time.
std::string PollKey();
// True once standard input is not a terminal and has no byte left: a key
// will never come, so a program polling for one must give up.
bool KeyboardExhausted();

// For the screen: the text it just wrote on a terminal shows the current
// question, so it need not be shown there again.
void NoteScreenShowsLine();

// Characters written to standard output since its last line end.
int32_t ConsoleColumn();

}  // namespace dos
