#include "common/replacement.h"

#include <string>
#include <vector>

#include "common/dos_names.h"
#include "common/errors.h"
#include "common/file_table.h"
#include "common/files.h"
#include "common/host.h"

namespace dos {

namespace {

// A new file's name is the old one's with this mark and a number.
constexpr std::string_view kNewMark = ".~";
constexpr int kMostNumbers = 999;

std::string NumberedName(const std::string& path, int number) {
  return path + std::string(kNewMark) + std::to_string(number);
}

// Creates the new file beside path under the first free number.
int CreateBeside(const std::string& path, int& handle, std::string& newPath) {
  for (int number = 1; number <= kMostNumbers; ++number) {
    newPath = NumberedName(path, number);
    bool regular = true;
    const int raw = host::Open(newPath, host::Access::CreateNew, handle, regular);
    if (raw == 0) return 0;
    if (!host::LinkExists(newPath)) return raw;  // a failure, not a name in use
  }
  return kRawAccessDenied;
}

// A new file given up: removed, and no interrupt need remove it any more.
void Abandon(const std::string& newPath) {
  host::Unlink(newPath);
  host::KeepOnInterrupt(newPath);
}

// A replacement on its way: where its text is and the name it takes.
struct Pending {
  std::string newPath;
  std::string replaces;
};

// Everything written to the slot reaches the disk and the slot is closed and
// freed; false (recorded) when any step failed.
bool Complete(FileSlot& slot) {
  bool complete = true;
  if (!slot.isNull) {
    complete = FlushWrites(slot);
    if (slot.deferredError != 0) {
      RecordError(slot.deferredError);
      complete = false;
    }
    if (complete && slot.regular) {
      if (const int raw = host::Sync(slot.handle)) {
        RecordError(raw);
        complete = false;
      }
    }
    if (const int raw = host::Close(slot.handle)) {
      RecordError(raw);
      complete = false;
    }
  }
  slot = FileSlot{};
  return complete;
}

// Takes the slot of number out of the table, completed; false (recorded)
// when that failed or the number is not open, and its new file is gone then.
bool TakeCompleted(int number, Pending& pending) {
  if (number < 1 || number > kFileSlots || !TheFileTable().slots[number - 1].open) {
    RecordError(kRawBadFileNumber);
    return false;
  }
  FileSlot& slot = TheFileTable().slots[number - 1];
  pending = Pending{slot.newPath, slot.replaces};
  const bool complete = Complete(slot);
  if (!complete && !pending.newPath.empty()) Abandon(pending.newPath);
  return complete;
}

enum class Kept { Nothing, Linked, Moved };

// The old file keeps its text under the backup path as well. Where the file
// system gives no second name (no hard links), the old file moves there and
// its name is free until the new one takes it.
int KeepBackup(const std::string& old, const std::string& backup, bool replace, Kept& kept) {
  if (!replace) {
    if (host::LinkExists(backup)) return kRawAccessDenied;
    if (host::LinkNoReplace(old, backup) == 0) {
      kept = Kept::Linked;
      return 0;
    }
  } else {
    for (int number = 1; number <= kMostNumbers; ++number) {
      const std::string second = NumberedName(backup, number);
      if (host::LinkNoReplace(old, second) != 0) {
        if (host::LinkExists(second)) continue;
        break;
      }
      const int raw = host::RenameReplacing(second, backup);
      // A backup that already was the old file leaves the second name.
      if (host::LinkExists(second)) host::Unlink(second);
      if (raw == 0) kept = Kept::Linked;
      return raw;
    }
  }
  const int raw = replace ? host::RenameReplacing(old, backup) : host::RenameNoReplace(old, backup);
  if (raw == 0) kept = Kept::Moved;
  return raw;
}

}  // namespace

void OpenReplacement(std::string_view name, int number) {
  ClearError();
  FileSlot* free = SlotToOpen(number);
  names::Resolved resolved;
  if (free == nullptr || !ResolveToOpen(name, resolved)) return;
  FileSlot& slot = *free;
  if (resolved.kind == names::Resolved::Kind::NullDevice ||
      (resolved.directoryFound && host::IsDevice(host::FinalPath(resolved.path)))) {
    // Nothing to replace: what is written goes where the name leads.
    OpenFile(name, number, OpenMode::Output);
    return;
  }
  if (!resolved.directoryFound) {
    RecordError(kRawNoSuchPath);
    return;
  }
  const std::string path = host::FinalPath(resolved.path);
  const host::PathKind kind = host::KindOf(path);
  if (kind == host::PathKind::Directory || (kind == host::PathKind::File && !host::MayWrite(path))) {
    RecordError(kRawAccessDenied);
    return;
  }
  FileSlot opened;
  if (const int raw = CreateBeside(path, opened.handle, opened.newPath)) {
    RecordError(raw);
    return;
  }
  // A Ctrl-C before the commit must not leave the new file behind.
  host::RemoveOnInterrupt(opened.newPath);
  NoteOutputOpened();
  if (kind == host::PathKind::File) {
    if (const int raw = host::CopyPermissions(path, opened.handle)) {
      host::Close(opened.handle);
      Abandon(opened.newPath);
      RecordError(raw);
      return;
    }
  }
  opened.open = true;
  opened.writable = true;
  opened.replaces = path;
  slot = std::move(opened);
}

Commit CommitReplacement(int number, std::string_view backupName, Backup backup) {
  ClearError();
  Pending pending;
  if (!TakeCompleted(number, pending)) return Commit::WriteFailed;
  if (pending.newPath.empty()) return Commit::Done;
  names::DropCache();
  Kept kept = Kept::Nothing;
  std::string backupPath;
  if (backup != Backup::None && host::LinkExists(pending.replaces)) {
    const names::Resolved resolved = names::Resolve(backupName);
    int raw = resolved.kind == names::Resolved::Kind::Failed ? resolved.raw
              : resolved.kind == names::Resolved::Kind::NullDevice ? kRawAccessDenied
              : !resolved.directoryFound ? kRawNoSuchPath
                                         : 0;
    backupPath = resolved.path;
    if (raw == 0) raw = KeepBackup(pending.replaces, backupPath, backup == Backup::Replace, kept);
    if (raw != 0) {
      RecordError(raw);
      Abandon(pending.newPath);
      return Commit::BackupFailed;
    }
  }
  if (const int raw = host::RenameReplacing(pending.newPath, pending.replaces)) {
    RecordError(raw);
    Abandon(pending.newPath);
    // Back to how things were, as far as this step changed them.
    if (kept == Kept::Moved) host::RenameNoReplace(backupPath, pending.replaces);
    if (kept == Kept::Linked && backup == Backup::New) host::Unlink(backupPath);
    return Commit::RenameFailed;
  }
  host::KeepOnInterrupt(pending.newPath);
  return Commit::Done;
}

bool CommitReplacements(std::initializer_list<int> numbers) {
  ClearError();
  std::vector<Pending> ready;
  bool complete = true;
  for (const int number : numbers) {
    Pending pending;
    if (!TakeCompleted(number, pending)) complete = false;
    else if (!pending.newPath.empty()) ready.push_back(std::move(pending));
  }
  names::DropCache();
  for (size_t i = 0; i < ready.size(); ++i) {
    const int raw = complete ? host::RenameReplacing(ready[i].newPath, ready[i].replaces) : 0;
    if (complete && raw == 0) host::KeepOnInterrupt(ready[i].newPath);
    if (!complete || raw != 0) {
      RecordError(raw);
      for (size_t j = i; j < ready.size(); ++j) Abandon(ready[j].newPath);
      return false;
    }
  }
  return complete;
}

void DiscardAllReplacements() {
  for (FileSlot& slot : TheFileTable().slots) {
    if (!slot.open || slot.newPath.empty()) continue;
    host::Close(slot.handle);
    Abandon(slot.newPath);
    slot = FileSlot{};
  }
  names::DropCache();
}

std::string LeftoverReplacement(std::string_view name) {
  const names::Resolved resolved = names::Resolve(name);
  if (resolved.kind != names::Resolved::Kind::Path || !resolved.directoryFound) return {};
  const std::string path = host::FinalPath(resolved.path);
  std::string folder, leaf;
  names::SplitPath(path, folder, leaf);
  const std::string prefix = leaf + std::string(kNewMark);
  std::vector<host::Entry> entries;
  if (!host::ListDirectory(folder, entries)) return {};
  for (const host::Entry& entry : entries) {
    if (entry.name.size() <= prefix.size() || entry.name.compare(0, prefix.size(), prefix) != 0) continue;
    if (entry.name.find_first_not_of("0123456789", prefix.size()) != std::string::npos) continue;
    // Named as the caller named the folder.
    const size_t end = std::string_view(name).find_last_of("\\/:");
    return std::string(end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1)) + entry.name;
  }
  return {};
}

}  // namespace dos
