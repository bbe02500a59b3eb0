#include "common/screen.h"

#include <string>

#include "common/console.h"
#include "common/host.h"
#include "common/text.h"

namespace dos {

namespace {
bool OnTerminal() { return host::IsTerminal(2); }

void Position(int& row, int& column) {
  row = 1;
  column = 1;
  if (OnTerminal()) host::QueryCursor(row, column);
}
}  // namespace

bool ScreenIsTerminal() { return OnTerminal(); }

void WriteScreenAt(std::string_view text, int row, int column, int colour) {
  if (text.empty()) return;
  if (!OnTerminal()) {
    const std::string shown = TrimRight(text);
    if (!shown.empty()) host::WriteStandard(2, shown + std::string(host::kLineEnd));
    return;
  }
  // Text runs on into the next rows, as in video memory, but stops at the
  // last cell: the screen never scrolls under a direct write.
  int rows = 25, columns = 80;
  host::TerminalSize(rows, columns);
  const int64_t cell = (static_cast<int64_t>(row) - 1) * columns + (column - 1);
  const int64_t room = static_cast<int64_t>(rows) * columns - cell;
  if (room <= 0 || row < 1 || column < 1 || column > columns) return;
  if (static_cast<int64_t>(text.size()) > room) text = text.substr(0, static_cast<size_t>(room));
  host::ScreenWrite(row, column, text, colour);
  NoteScreenShowsLine();
}

int CursorRow() {
  int row = 1, column = 1;
  Position(row, column);
  return row;
}

int CursorColumn() {
  int row = 1, column = 1;
  Position(row, column);
  return column;
}

void MoveCursor(std::optional<int> row, std::optional<int> column, std::optional<int> visible) {
  if (!OnTerminal()) return;
  if (row || column) {
    int currentRow = 1, currentColumn = 1;
    if (!row || !column) Position(currentRow, currentColumn);
    host::ScreenMoveCursor(row.value_or(currentRow), column.value_or(currentColumn));
  }
  if (visible) host::ScreenShowCursor(*visible == 1);
}

void Beep() {
  if (OnTerminal()) host::ScreenBell();
}

}  // namespace dos
