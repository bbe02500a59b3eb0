// Output files replaced, never overwritten in place. The new text is written
// under a new name created exclusively in the same folder (the old file's
// name with ".~" and a number added) and takes the old name by one rename
// only once all of it was written, synced to the disk and closed without an
// error. Until then, and after any failure, the old file is untouched; a new
// file that is not committed (a failure, a fatal stop, CloseFile) is removed.
// A kill at any moment therefore leaves under the name either the old text
// or the complete new one, and at worst the new file as a leftover.
//
// The new file gets the old one's access rights. An old file that may not be
// written (marked read-only) is refused with "Access denied", as opening it
// for output would be. A name that is a symbolic link has the file it leads
// to replaced; a device (or NUL) is opened and written directly.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace dos {

// Opens file number for writing the new text of name (OpenFile's errors).
void OpenReplacement(std::string_view name, int number);

// What a commit with a backup reached.
enum class Commit { Done, WriteFailed, BackupFailed, RenameFailed };
enum class Backup { None, New, Replace };

// Puts the new text of file number in place and frees the number. With a
// backup name, the old text keeps that name too (New: it must not exist;
// Replace: an old backup there is replaced), made before the new text takes
// the name, so that each name always holds a whole text. On a failure the
// new file is removed, LastError tells why, and nothing else is changed.
Commit CommitReplacement(int number, std::string_view backupName = {}, Backup backup = Backup::None);

// Commits several replacements: first all of them are written, synced and
// closed, and only when every one succeeded do they take their names, in the
// order given. False (LastError) on a failure; no name is changed then
// unless a rename itself failed, and every new file not yet in place is
// removed.
bool CommitReplacements(std::initializer_list<int> numbers);

// The name of a new file that an interrupted run left beside name (as the
// host names it), or "" when there is none; inUse tells when it is in fact
// the new file of a run still at work. LastError when the folder could not
// be searched.
std::string LeftoverReplacement(std::string_view name, bool* inUse = nullptr);

}  // namespace dos
