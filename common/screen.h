// The text screen. On a terminal on standard error it is driven with VT100
// sequences (the Windows console through its own API); otherwise WriteScreenAt writes its text (trailing blanks removed,
// nothing for blanks only) as one line to standard error, and the cursor
// operations and Beep do nothing (the cursor is then taken to be at 1,1).
// Nothing here ever goes to standard output.
#pragma once
#include <optional>
#include <string_view>

namespace dos {

// Row and column from 1. Colour -1 keeps the colours on the screen.
void WriteScreenAt(std::string_view text, int row, int column, int colour);
// The screen is a terminal; off one, a screen write is a line on standard
// error.
bool ScreenIsTerminal();
int CursorRow();
int CursorColumn();
// Each argument left out keeps its value; visible 1 shows the cursor, any
// other value hides it.
void MoveCursor(std::optional<int> row, std::optional<int> column = std::nullopt,
                std::optional<int> visible = std::nullopt);
void Beep();

}  // namespace dos
