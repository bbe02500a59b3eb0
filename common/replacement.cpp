#include "common/replacement.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/dos_names.h"
#include "common/errors.h"
#include "common/file_table.h"
#include "common/files.h"
#include "common/host.h"
#include "common/system.h"

namespace dos {

namespace {

// A new file's name is the old one's with this mark and a number.
constexpr std::string_view kNewMark = ".~";
constexpr int kMostNumbers = 999;

std::string NumberedName(const std::string& path, int number) {
  return path + std::string(kNewMark) + std::to_string(number);
}

// Creates the new file beside path under the first free number, registered
// for removal by an interrupt from the moment it exists.
int CreateBeside(const std::string& path, int& handle, std::string& newPath) {
  for (int number = 1; number <= kMostNumbers; ++number) {
    newPath = NumberedName(path, number);
    bool regular = true;
    const host::EndingSignalsHeld held;
    const int raw = host::Open(newPath, host::Access::CreateNew, handle, regular);
    if (raw == 0) {
      host::RemoveOnInterrupt(newPath);
      host::HoldNewFile(handle);
      return 0;
    }
    bool inUse = false;
    if (const int look = host::LookAt(newPath, inUse)) return look;
    if (!inUse) return raw;  // a failure, not a name in use
  }
  return kRawAccessDenied;
}

// A new file given up: removed, and no interrupt need remove it any more.
void Abandon(const std::string& newPath) {
  host::Unlink(newPath);
  host::KeepOnInterrupt(newPath);
}

// A replacement on its way: where its text is, the name it takes, and the
// file that name held when the text it replaces was read.
struct Pending {
  std::string newPath;
  std::string replaces;
  host::Identity replacedFile;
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
  pending = Pending{slot.newPath, slot.replaces, slot.replacedFile};
  const bool complete = Complete(slot);
  if (!complete && !pending.newPath.empty()) Abandon(pending.newPath);
  return complete;
}

std::string FolderOf(const std::string& path) {
  std::string folder, leaf;
  names::SplitPath(path, folder, leaf);
  return folder;
}

// The folders of the names about to change, locked for the commit (each
// once, in one order, so that two runs never wait for each other).
class FolderLocks {
 public:
  ~FolderLocks() {
    for (const int lock : locks_) host::UnlockFolder(lock);
  }
  int Take(std::vector<std::string> folders) {
    std::sort(folders.begin(), folders.end());
    folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
    for (const std::string& folder : folders) {
      int lock = -1;
      if (const int raw = host::LockFolder(folder, lock)) return raw;
      locks_.push_back(lock);
    }
    return 0;
  }

 private:
  std::vector<int> locks_;
};

// The name still holds the file whose text was read (or still holds
// nothing): 0, or the code that stops the commit. Another run, or an editor,
// that changed it meanwhile has a text that replacing it would lose.
int StillAsRead(const Pending& pending) {
  host::Identity now;
  if (const int raw = host::IdentityOf(pending.replaces, now)) return raw;
  if (now == pending.replacedFile) return 0;
  WriteErrorLine(ProgramName() + ": " + pending.replaces +
                 " was changed by another program while this one ran; it is left as it is");
  return kRawSharingConflict;
}

// Once a name holds the new text, the next commit in this run replaces that.
void NoteCommitted(const Pending& pending) {
  host::Identity identity;
  if (host::IdentityOf(pending.replaces, identity) == 0) TheFileTable().firstRead[pending.replaces] = identity;
}

// The old text's second name, made beside the backup before anything else
// changes and put in place as the backup only after the new text took the
// old name: until then an old backup stays as it was.
struct SetAside {
  std::string path;  // where the old text is kept meanwhile
  bool moved = false;  // no second name could be made: the old text moved here
};

int MakeSetAside(const std::string& old, const std::string& backup, SetAside& aside) {
  for (int number = 1; number <= kMostNumbers; ++number) {
    aside.path = NumberedName(backup, number);
    if (host::LinkNoReplace(old, aside.path) == 0) return 0;
    bool inUse = false;
    if (const int look = host::LookAt(aside.path, inUse)) return look;
    if (inUse) continue;
    // A file system without hard links: the old text moves aside instead,
    // and its name is free until the new text takes it.
    const int raw = host::RenameNoReplace(old, aside.path);
    aside.moved = raw == 0;
    return raw;
  }
  return kRawAccessDenied;
}

// Undoes a set-aside while the old name still holds the old text (a second
// name) or nothing (the text moved aside).
void DropSetAside(const SetAside& aside, const std::string& name) {
  if (aside.moved) host::RenameNoReplace(aside.path, name);
  else if (!aside.path.empty()) host::Unlink(aside.path);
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
  host::Identity present;
  if (const int raw = host::IdentityOf(path, present)) {  // a look that failed tells nothing
    RecordError(raw);
    return;
  }
  const host::PathKind kind = !present.exists ? host::PathKind::Missing : host::KindOf(path);
  if (kind == host::PathKind::Directory || (kind == host::PathKind::File && !host::MayWrite(path))) {
    RecordError(kRawAccessDenied);
    return;
  }
  FileSlot opened;
  const auto read = TheFileTable().firstRead.find(path);
  opened.replacedFile = read != TheFileTable().firstRead.end() ? read->second : present;
  if (const int raw = CreateBeside(path, opened.handle, opened.newPath)) {
    RecordError(raw);
    return;
  }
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
  // No interrupt between the steps below: each name holds a whole text
  // after every one of them, but not every state between two is one to stop in.
  const host::EndingSignalsHeld held;
  FolderLocks locks;
  std::string backupPath;
  if (backup != Backup::None) {
    const names::Resolved resolved = names::Resolve(backupName);
    const int raw = resolved.kind == names::Resolved::Kind::Failed ? resolved.raw
                    : resolved.kind == names::Resolved::Kind::NullDevice ? kRawAccessDenied
                    : !resolved.directoryFound ? kRawNoSuchPath
                                               : 0;
    if (raw != 0) {
      RecordError(raw);
      Abandon(pending.newPath);
      return Commit::BackupFailed;
    }
    backupPath = resolved.path;
  }
  std::vector<std::string> folders{FolderOf(pending.replaces)};
  if (!backupPath.empty()) folders.push_back(FolderOf(backupPath));
  int raw = locks.Take(folders);
  if (raw == 0) raw = StillAsRead(pending);
  if (raw != 0) {
    RecordError(raw);
    Abandon(pending.newPath);
    return Commit::RenameFailed;
  }
  // An old text to keep: only a name that holds one (a look that fails is
  // no answer, and stops here).
  SetAside aside;
  if (backup != Backup::None && pending.replacedFile.exists) {
    bool present = false;
    raw = backup == Backup::New ? host::LookAt(backupPath, present) : 0;
    if (raw == 0 && present) raw = kRawAccessDenied;
    if (raw == 0) raw = MakeSetAside(pending.replaces, backupPath, aside);
    if (raw != 0) {
      RecordError(raw);
      Abandon(pending.newPath);
      return Commit::BackupFailed;
    }
  }
  if ((raw = host::RenameReplacing(pending.newPath, pending.replaces)) != 0) {
    RecordError(raw);
    Abandon(pending.newPath);
    // Back to how things were: the old text under its name, the old backup
    // untouched.
    DropSetAside(aside, pending.replaces);
    return Commit::RenameFailed;
  }
  host::KeepOnInterrupt(pending.newPath);
  if (!aside.path.empty()) {
    raw = backup == Backup::Replace ? host::RenameReplacing(aside.path, backupPath)
                                    : host::RenameNoReplace(aside.path, backupPath);
    bool left = false;
    // A backup that already was the old file leaves the second name.
    if (raw == 0 && host::LookAt(aside.path, left) == 0 && left) host::Unlink(aside.path);
    if (raw != 0) {
      // No backup, so no new text either: the old one takes its name back.
      RecordError(raw);
      host::RenameReplacing(aside.path, pending.replaces);
      return Commit::BackupFailed;
    }
  }
  NoteCommitted(pending);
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
  const auto abandonAll = [&ready](size_t from) {
    for (size_t j = from; j < ready.size(); ++j) Abandon(ready[j].newPath);
  };
  if (!complete) {
    abandonAll(0);
    return false;
  }
  const host::EndingSignalsHeld held;
  FolderLocks locks;
  std::vector<std::string> folders;
  for (const Pending& pending : ready) folders.push_back(FolderOf(pending.replaces));
  int raw = locks.Take(folders);
  for (size_t i = 0; raw == 0 && i < ready.size(); ++i) raw = StillAsRead(ready[i]);
  if (raw != 0) {
    RecordError(raw);
    abandonAll(0);
    return false;
  }
  // Each old text is kept aside until every new one is in place, so that a
  // failed rename puts back the ones already moved.
  std::vector<SetAside> asides(ready.size());
  const auto restore = [&](size_t upTo) {
    for (size_t j = 0; j < upTo; ++j) {
      if (asides[j].path.empty()) host::Unlink(ready[j].replaces);  // there was none
      else host::RenameReplacing(asides[j].path, ready[j].replaces);
    }
    for (size_t j = upTo; j < ready.size(); ++j) DropSetAside(asides[j], ready[j].replaces);
  };
  for (size_t i = 0; i < ready.size(); ++i) {
    if (!ready[i].replacedFile.exists) continue;
    if ((raw = MakeSetAside(ready[i].replaces, ready[i].replaces, asides[i])) != 0) {
      asides[i].path.clear();
      RecordError(raw);
      restore(0);
      abandonAll(0);
      return false;
    }
  }
  for (size_t i = 0; i < ready.size(); ++i) {
    if ((raw = host::RenameReplacing(ready[i].newPath, ready[i].replaces)) != 0) {
      RecordError(raw);
      abandonAll(i);
      restore(i);
      return false;
    }
    host::KeepOnInterrupt(ready[i].newPath);
  }
  for (size_t i = 0; i < ready.size(); ++i) {
    if (!asides[i].path.empty()) host::Unlink(asides[i].path);
    NoteCommitted(ready[i]);
  }
  return true;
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

std::string LeftoverReplacement(std::string_view name, bool* inUse) {
  if (inUse != nullptr) *inUse = false;
  ClearError();
  const names::Resolved resolved = names::Resolve(name);
  if (resolved.kind != names::Resolved::Kind::Path || !resolved.directoryFound) return {};
  const std::string path = host::FinalPath(resolved.path);
  std::string folder, leaf;
  names::SplitPath(path, folder, leaf);
  const std::string prefix = leaf + std::string(kNewMark);
  std::vector<host::Entry> entries;
  if (!host::ListDirectory(folder, entries)) {
    RecordError(kRawAccessDenied);  // a folder that cannot be read may hold one
    return {};
  }
  for (const host::Entry& entry : entries) {
    if (entry.name.size() <= prefix.size() || entry.name.compare(0, prefix.size(), prefix) != 0) continue;
    if (entry.name.find_first_not_of("0123456789", prefix.size()) != std::string::npos) continue;
    if (inUse != nullptr) *inUse = host::HeldByAnotherRun(names::JoinPath(folder, entry.name));
    // Named as the caller named the folder.
    const size_t end = std::string_view(name).find_last_of("\\/:");
    return std::string(end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1)) + entry.name;
  }
  return {};
}

}  // namespace dos
