// Operations on names rather than open files: existence, deletion,
// renaming, the spelling on disk, sameness, what stands under a name and
// making a new empty file.
//
// Interface: FileExists, GuardedFileExists, DeleteFile, GuardedDeleteFile,
// RenameFile, ExistingName, SameFile, CreateNewFile, EntryAt,
// HostPathOf, LeadsToDevice, UseDirectoryCache.
#include <string>

#include "common/dos_names.h"
#include "common/errors.h"
#include "common/file_table.h"
#include "common/files.h"
#include "common/host.h"

namespace dos {

// Answers questions about DOS names and deletes, renames or creates what stands under them. A name
// is resolved to a host path, and the outcome decides what follows: a failed resolution, the null
// device, or a path whose directory may be missing. Functions that start with ClearError leave
// their failure in the error record; the others tell it only by their result, if at all. Deleting,
// renaming and creating also drop the directory cache, so that later look-ups do not rest on old
// listings.
bool FileExists(std::string_view name) {
  ClearError();
  if (GuardedFileExists(name)) return true;
  if (names::HasWildcards(name)) return false;
  const names::Resolved resolved = names::Resolve(name);
  bool exists = false;
  // Only a look that fails is worth telling; a listing that lacks the name
  // already said that it is not there.
  if (resolved.kind == names::Resolved::Kind::Path && resolved.directoryFound && !resolved.absentFromListing)
    if (const int raw = host::LookAt(resolved.path, exists)) RecordError(raw);
  return false;
}

// The null device turns up in no search, so it is asked for separately and counts as existing.
bool GuardedFileExists(std::string_view name) {
  std::string path;
  if (names::FindFirstFile(name, path)) return true;
  return names::Resolve(name).kind == names::Resolved::Kind::NullDevice;
}

namespace {
// Deletes one file, returning the raw code.
int Delete(std::string_view name) {
  // Wildcards are refused as a missing file, so one call cannot delete several.
  if (names::HasWildcards(name)) return kRawNoSuchFile;
  const names::Resolved resolved = names::Resolve(name);
  if (resolved.kind == names::Resolved::Kind::Failed) return resolved.raw;
  if (resolved.kind == names::Resolved::Kind::NullDevice) return kRawAccessDenied;
  if (!resolved.directoryFound) return kRawNoSuchPath;
  // Existence is tested before kind, so a missing name gives "no such file" and not "access
  // denied".
  if (!host::LinkExists(resolved.path)) return kRawNoSuchFile;
  if (host::KindOf(resolved.path) == host::PathKind::Directory || host::IsDevice(resolved.path))
    return kRawAccessDenied;
  names::DropCache();
  const int raw = host::Unlink(resolved.path);
  // Gone by this run's own doing: a new file under the name replaces nothing.
  if (raw == 0) TheFileTable().firstRead.erase(resolved.path);
  return raw;
}
}  // namespace

void DeleteFile(std::string_view name) {
  ClearError();
  if (const int raw = Delete(name)) RecordError(raw);
}

// The raw code is dropped and ClearError is not called, so the caller gets no word of a failure.
void GuardedDeleteFile(std::string_view name) { Delete(name); }

void RenameFile(std::string_view oldName, std::string_view newName) {
  ClearError();
  if (names::HasWildcards(oldName) || names::HasWildcards(newName)) {
    RecordError(kRawNoSuchFile);
    return;
  }
  const names::Resolved from = names::Resolve(oldName);
  const names::Resolved to = names::Resolve(newName);
  // The old name is checked first: when both are bad, its code is the one recorded.
  for (const names::Resolved* side : {&from, &to}) {
    if (side->kind == names::Resolved::Kind::Failed) {
      RecordError(side->raw);
      return;
    }
    if (side->kind == names::Resolved::Kind::NullDevice) {
      RecordError(kRawAccessDenied);
      return;
    }
  }
  if (!from.directoryFound) {
    RecordError(kRawNoSuchPath);
    return;
  }
  if (!host::LinkExists(from.path)) {
    RecordError(kRawNoSuchFile);
    return;
  }
  if (host::IsDevice(from.path)) {
    RecordError(kRawAccessDenied);
    return;
  }
  if (!to.directoryFound) {
    RecordError(kRawNoSuchPath);
    return;
  }
  // The new name matched case-insensitively is an existing file, unless it
  // is the old file itself being renamed to another case.
  if (host::LinkExists(to.path) && to.path != from.path) {
    RecordError(kRawAccessDenied);
    return;
  }
  names::DropCache();
  // Equal paths mean that the new name found the old file itself. With Data.txt on disk and
  // DATA.TXT as the new name, both resolve to Data.txt, so the target is built from the name as
  // given.
  const std::string target = to.path != from.path ? to.path : names::JoinPath(to.directory, to.lastComponent);
  // The spelling is already the wanted one: success, with nothing to do.
  if (target == from.path) return;
  if (const int raw = host::RenameNoReplace(from.path, target)) RecordError(raw);
  else {
    // OpenWith adds to firstRead with emplace, which keeps an entry already there. One left under
    // either path would describe a file no longer held by that name.
    TheFileTable().firstRead.erase(from.path);
    TheFileTable().firstRead.erase(target);
  }
}

// Only the last component takes the spelling on disk; what precedes it stays as typed. For
// sub\readme.txt stored as ReadMe.TXT, the first 14 - 10 = 4 characters are kept, giving
// sub\ReadMe.TXT.
std::string ExistingName(std::string_view name) {
  const names::Resolved resolved = names::Resolve(name);
  if (resolved.kind != names::Resolved::Kind::Path || !resolved.directoryFound ||
      host::KindOf(resolved.path) != host::PathKind::File)
    return std::string(name);
  std::string folder, onDisk;
  names::SplitPath(resolved.path, folder, onDisk);
  const std::string_view given = resolved.lastComponent;
  // The size test must come first, or the subtraction would wrap and substr would throw. A name
  // that does not end in the resolved component is returned unchanged.
  if (given.size() > name.size() || name.substr(name.size() - given.size()) != given)
    return std::string(name);
  return std::string(name.substr(0, name.size() - given.size())) + onDisk;
}

// Two names of the null device are not the same file: both must resolve to paths.
bool SameFile(std::string_view first, std::string_view second) {
  const names::Resolved a = names::Resolve(first);
  const names::Resolved b = names::Resolve(second);
  if (a.kind != names::Resolved::Kind::Path || b.kind != names::Resolved::Kind::Path) return false;
  return host::SameFile(a.path, b.path);
}

bool CreateNewFile(std::string_view name) {
  ClearError();
  names::Resolved resolved;
  if (!ResolveToOpen(name, resolved)) return false;
  if (resolved.kind == names::Resolved::Kind::NullDevice) {
    RecordError(kRawAccessDenied);
    return false;
  }
  if (!resolved.directoryFound) {
    RecordError(kRawNoSuchPath);
    return false;
  }
  int handle = -1;
  bool regular = true;
  // No look beforehand: the open itself has to fail when the name is taken.
  const int raw = host::Open(resolved.path, host::Access::CreateNew, handle, regular);
  if (raw != 0) {
    RecordError(raw);
    return false;
  }
  names::DropCache();
  host::Close(handle);
  return true;
}

EntryKind EntryAt(std::string_view name) {
  if (names::HasWildcards(name)) return EntryKind::None;
  const names::Resolved resolved = names::Resolve(name);
  if (resolved.kind == names::Resolved::Kind::NullDevice) return EntryKind::Device;
  if (resolved.kind != names::Resolved::Kind::Path || !resolved.directoryFound ||
      !host::LinkExists(resolved.path))
    return EntryKind::None;
  // Links are told first, so one to a directory or device is still reported as a link.
  if (host::IsLink(resolved.path)) return EntryKind::Link;
  if (host::IsDevice(resolved.path) || host::IsPipeOrSocket(resolved.path)) return EntryKind::Device;
  return host::KindOf(resolved.path) == host::PathKind::Directory ? EntryKind::Directory : EntryKind::File;
}

// The path is given even when its directory was not found; other outcomes give an empty string.
std::string HostPathOf(std::string_view name) {
  const names::Resolved resolved = names::Resolve(name);
  return resolved.kind == names::Resolved::Kind::Path ? resolved.path : std::string();
}

// Unlike EntryAt, this follows links, so a link ending at a device counts.
bool LeadsToDevice(std::string_view name) {
  const names::Resolved resolved = names::Resolve(name);
  if (resolved.kind == names::Resolved::Kind::NullDevice) return true;
  return resolved.kind == names::Resolved::Kind::Path && resolved.directoryFound &&
         host::IsDevice(host::FinalPath(resolved.path));
}

void UseDirectoryCache(bool on) { names::UseCache(on); }

}  // namespace dos
