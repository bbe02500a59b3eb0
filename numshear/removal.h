// Blanking the removable labels of each module, and the backup and rewrite
// of a module that changed. No failure leaves a module without its text: a
// module's old text stays under its name until the new text is safely on the
// disk (common/replacement.h), and the database is never touched.
#pragma once
#include <string>
#include <string_view>

#include "state.h"

namespace numshear {

// Block count and capacity from the largest free memory block.
void PrepareTextBuffer(Numshear& state);
void EmptyTextBuffer(TextBuffer& text);
// Appends the line and CR LF; false when it fits in no block.
bool AppendLine(TextBuffer& text, std::string_view line);

// When the line begins with the label (in upper case) followed by a blank, a
// tab or nothing, blanks the label and trims the line's end; true then.
bool RemoveLabel(std::string& line, std::string_view label);

// Polls for Y or N (either case), passing over every other key; "" once
// standard input has ended without one.
std::string AskOverwrite();

// Whether anything but more Ctrl-Zs follows where the reads of the module
// file stand after its text (just after the Ctrl-Z that ended it, or at the
// end of the file): what its rewrite would drop.
bool TextAfterEnd(const std::string& name);

// The module's file as the database names it: as written (relative to the
// current folder), or relative to the database's folder where only that one
// exists. False, with the reason in located, when both exist and are
// different files.
bool LocateModule(const std::string& written, const std::string& databaseName, std::string& located);

void ProcessModule(Numshear& state, int module);
// Every module in turn; state.exitCode tells whether one was left alone
// (its backup could not be made, it may not be written, it or its backup is
// the database, or a leftover of an interrupted run lies beside it).
void ProcessModules(Numshear& state);

}  // namespace numshear
