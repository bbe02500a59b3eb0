// What a Ctrl-Z left unread: the library's reading takes a Ctrl-Z for the
// end of a text, so whatever stands behind it never reaches the merge.
#pragma once
#include <cstdint>

namespace rejoin {

// The 1-based position of the Ctrl-Z that ended the text of file number,
// looked for from position from (where the read that met the end started),
// when anything other than further Ctrl-Zs follows it; 0 when the text
// ran to the physical end or only Ctrl-Zs follow. error is the read's
// failure, 0 when there was none.
int32_t CtrlZBeforeText(int number, int32_t from, int16_t& error);

}  // namespace rejoin
