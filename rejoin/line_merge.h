// Putting one record's text into the current logical line, and moving the
// comment back towards its old column afterwards. Positions are 1-based.
//
// searchPos is where the last replaced literal ended (its closing quote), so
// each string record takes the next literal to the right and a comment is
// only looked for behind the literals already replaced; lengthChange sums
// how much longer the replaced literals made the line.
#pragma once
#include <cstdint>
#include <string>

#include "state.h"

namespace rejoin {

// The text of the first literal after searchPos becomes splitText; both
// quotes stay (a literal without a closing one runs to the end of the line).
// A refused record (splitRefused) passes over the literal, keeping its text.
// False when there is no further double quote in the line.
bool ApplyStringRecord(MergeState& state);

// The comment, from its apostrophe or REM to the end of the logical line,
// becomes splitText. False when the line has no comment after searchPos.
bool ApplyCommentRecord(MergeState& state);

// Position of the first apostrophe at or after searchPos, else of the first
// REM in any case (also inside a longer word); 0 when there is none. A
// searchPos of 0 becomes 1 for the rest of the line.
int32_t FindCommentStart(MergeState& state);

// The current line as merged so far, whole.
std::string MergedLine(const MergeState& state);

// Makes merged the whole current line, nothing of line left behind it.
void JoinMergedLine(MergeState& state);

// After the literals changed length: blanks in front of the comment are
// inserted (line shorter) or removed (line longer, only as many blanks as
// stand there), so that the comment keeps its column where it can.
void RealignComment(MergeState& state);

}  // namespace rejoin
