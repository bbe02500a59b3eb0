#include "removal.h"

#include "common/console.h"
#include "common/errors.h"
#include "common/files.h"
#include "common/replacement.h"
#include "common/system.h"
#include "common/text.h"
#include "database.h"

namespace numshear {

namespace {
constexpr int16_t kSharingConflict = 86;
}  // namespace

namespace {

// Reads of this code mean that the line goes on in the next read.
constexpr int16_t kBufferTooSmall = 83;
// A line too long to be held at all: the read drops it.
constexpr int16_t kLineTooLong = 14;
constexpr char kCtrlZ = 0x1A;
// What is read at a time of the bytes after the end of the text.
constexpr size_t kTailChunk = 64 * 1024;

void ReportNotModified(std::string_view name) { dos::WriteLine(Quoted(name) + " was not modified."); }

int32_t UsedBytes(const TextBuffer& text, int32_t block) {
  return block >= 1 && static_cast<size_t>(block) <= text.blocks.size()
             ? static_cast<int32_t>(text.blocks[static_cast<size_t>(block - 1)].size())
             : 0;
}

// Every block of the new text, written to the replacement of the module.
bool WriteBlocks(const TextBuffer& text) {
  for (int32_t block = 1; block <= text.currentBlock; ++block) {
    dos::WriteBytes(kModuleFile, text.blocks[static_cast<size_t>(block - 1)]);
    if (dos::LastError() != 0) return false;
  }
  return true;
}

// A write error: the module and its backup keep the texts they had before
// the run (the unfinished new text is removed as the program ends).
[[noreturn]] void StopAfterWriteError(const std::string& name) {
  StopProgram("Error writing new file " + Quoted(name) + ".  Program terminated.");
}

// The module is left as it is, for the reason given on standard error; the
// run goes on with the next module and ends with exit code 1.
void LeaveModule(Numshear& state, const std::string& reason, const std::string& name) {
  dos::WriteErrorLine("numshear: " + reason + "  " + Quoted(name) + " was not modified.");
  state.exitCode = 1;
}

uint32_t StampValue(const dos::DosStamp& stamp) { return (static_cast<uint32_t>(stamp.date) << 16) | stamp.time; }

// A module saved after the database was written may have gained references
// to its labels, or moved them: blanking what the database lists could break
// it. A stamp keeps even seconds only, and the cross-reference usually runs
// right after an edit, so a module stamped as the database counts as older.
bool ChangedAfterDatabase(const std::string& name, const std::string& database) {
  dos::DosStamp module, written;
  if (!dos::FindFileStamp(name, module) || !dos::FindFileStamp(database, written)) return false;
  return StampValue(module) > StampValue(written);
}

// The module's length, as the file table measures it.
bool FitsInBuffer(int64_t length, int64_t capacity) { return length >= 0 && length <= capacity; }

// The new text goes to a new file beside the module, which takes the
// module's name only when all of it is on the disk; the backup name gets the
// old text before that (a second name of the old file), so that at every
// moment each name holds a whole text.
void ReplaceModule(Numshear& state, const std::string& name) {
  // An old backup is named, asked about and replaced as it is spelled on disk.
  const std::string backup = dos::ExistingName(ReplaceExtension(name, ".BAK"));
  if (dos::SameFile(backup, state.databaseName)) {
    LeaveModule(state, "backup file " + Quoted(backup) + " is the object database.", name);
    return;
  }
  dos::OpenReplacement(name, kModuleFile);
  if (dos::LastError() != 0) {
    LeaveModule(state, "cannot write " + Quoted(name) + ": " + dos::ErrorMessage(dos::LastError()) + ".", name);
    return;
  }
  dos::Backup kind = dos::Backup::New;
  if (dos::FileExists(backup)) {
    dos::WriteText("Backup file " + Quoted(backup) + " already exists.  Overwrite it [Y/N]? ");
    const std::string answer = AskOverwrite();
    dos::WriteLine(answer);
    if (answer.empty()) {
      dos::CloseFile({kModuleFile});  // given up: the new file goes
      LeaveModule(state, "no answer to the backup question: standard input ended.", name);
      return;
    }
    kind = answer == "Y" ? dos::Backup::Replace : dos::Backup::None;
  } else if (dos::LastError() != 0) {
    // Not known to be absent: a new backup could not be made safely.
    const std::string why = dos::ErrorMessage(dos::LastError());
    dos::CloseFile({kModuleFile});
    LeaveModule(state, "cannot look for the backup file " + Quoted(backup) + ": " + why + ".", name);
    return;
  }
  if (!WriteBlocks(state.text)) StopAfterWriteError(name);
  switch (dos::CommitReplacement(kModuleFile, backup, kind)) {
    case dos::Commit::Done:
      return;
    case dos::Commit::BackupFailed:
      LeaveModule(state, "backup file " + Quoted(backup) + " could not be made.", name);
      return;
    case dos::Commit::RenameFailed:
      // Another run (or an editor) changed the module since it was read:
      // its text stays, and the run goes on with the next module.
      if (dos::LastError() == kSharingConflict) {
        LeaveModule(state, Quoted(name) + " changed while this run read it; run numshear on it again.", name);
        return;
      }
      StopAfterWriteError(name);
    case dos::Commit::WriteFailed:
      StopAfterWriteError(name);
  }
}

// What an interrupted run may have left beside the module: a file set aside
// under the .$$$ name, or an unfinished new text of the module or its
// backup. It may hold the only copy of a text, so it is named, not removed.
// False (LastError) when the folder could not be searched: a leftover
// there may be the only copy of a text, so not finding one proves nothing.
bool FindLeftover(const std::string& name, std::string& leftover, bool& inUse) {
  const std::string aside = ReplaceExtension(name, ".$$$");
  leftover.clear();
  inUse = false;
  if (dos::FileExists(aside)) {
    leftover = dos::ExistingName(aside);
    return true;
  }
  for (const std::string& beside : {name, ReplaceExtension(name, ".BAK")}) {
    leftover = dos::LeftoverReplacement(beside, &inUse);
    if (dos::LastError() != 0) return false;
    if (!leftover.empty()) return true;
  }
  return true;
}

}  // namespace

bool TextAfterEnd(const std::string& name) {
  std::string chunk;
  for (;;) {
    // What a short read leaves unfilled counts as Ctrl-Z.
    chunk.assign(kTailChunk, kCtrlZ);
    dos::ReadBytes(kModuleFile, chunk);
    const bool whole = dos::LastError() == 0;
    if (chunk.find_first_not_of(kCtrlZ) != std::string::npos) return true;
    if (!whole) {
      // A short read is the end of the file only when nothing failed.
      if (!dos::AtEnd(kModuleFile) && dos::IsReadFailure(dos::LastError())) StopOnReadError(name);
      return false;
    }
  }
}

void PrepareTextBuffer(Numshear& state) {
  state.text.blockCount = dos::LargestFreeMemory() / kBlockSize - 1;
  state.capacity = static_cast<int64_t>(state.text.blockCount) * kBlockText;
}

void EmptyTextBuffer(TextBuffer& text) {
  for (std::string& block : text.blocks) block.clear();
  text.currentBlock = 1;
}

bool AppendLine(TextBuffer& text, std::string_view line) {
  const int64_t needed = static_cast<int64_t>(line.size()) + 2;
  if (needed > kBlockText) return false;
  if (UsedBytes(text, text.currentBlock) + needed > kBlockText) ++text.currentBlock;
  if (text.currentBlock > text.blockCount) return false;
  while (text.blocks.size() < static_cast<size_t>(text.currentBlock)) {
    text.blocks.emplace_back();
    text.blocks.back().reserve(kBlockText);
  }
  std::string& block = text.blocks[static_cast<size_t>(text.currentBlock - 1)];
  block.append(line);
  block.append(text.lineEnd);
  return true;
}

bool RemoveLabel(std::string& line, std::string_view label) {
  // The line must begin with the label; an empty line holds not even the
  // empty label.
  if (line.empty() || line.size() < label.size() || dos::UpperCase(line.substr(0, label.size())) != label)
    return false;
  const auto length = static_cast<int32_t>(label.size());
  const std::string after = dos::MidText(line, length + 1, 1);
  if (!after.empty() && after != " " && after != "\t") return false;
  line = dos::TrimRight(dos::Blanks(length) + dos::MidText(line, length + 1));
  return true;
}

std::string AskOverwrite() {
  for (;;) {
    const std::string key = dos::UpperCase(dos::PollKey());
    if (dos::FindText(1, "~YN", key) > 1) return key;
    if (key.empty() && dos::KeyboardExhausted()) return {};
  }
}

namespace {
// The folder part of a name, separator included ("" when it has none).
std::string FolderPart(const std::string& name) {
  const size_t at = name.find_last_of("/\\:");
  return at == std::string::npos ? std::string() : name.substr(0, at + 1);
}

bool IsRooted(const std::string& name) {
  return (!name.empty() && (name.front() == '/' || name.front() == '\\')) || (name.size() >= 2 && name[1] == ':');
}
}  // namespace

bool LocateModule(const std::string& written, const std::string& databaseName, std::string& located) {
  located = written;
  const std::string folder = FolderPart(databaseName);
  if (folder.empty() || IsRooted(written)) return true;
  // A database records its modules relative to its own folder; one written
  // before that, relative to where the cross-reference ran.
  const std::string beside = folder + written;
  const bool asWritten = dos::FileExists(written);
  const bool besideDatabase = dos::FileExists(beside);
  if (besideDatabase && !asWritten) located = beside;
  // Two different files could be meant: rewriting either might be wrong.
  if (besideDatabase && asWritten && !dos::SameFile(written, beside)) {
    located = "the database names " + Quoted(written) + ", which is both " + Quoted(written) + " here and " +
              Quoted(beside) + " beside the database; run numshear in the database's folder.";
    return false;
  }
  return true;
}

void ProcessModule(Numshear& state, int module) {
  StartModulePass(state, module);
  EmptyTextBuffer(state.text);
  bool changed = false;
  bool pending = false;
  std::string label;
  // The module is read, named in every message and rewritten under the
  // spelling of its file on disk, which may differ in case from the
  // database's; a missing file keeps the database's spelling.
  std::string located;
  if (!LocateModule(state.moduleNames[static_cast<size_t>(module - 1)], state.databaseName, located)) {
    LeaveModule(state, located, state.moduleNames[static_cast<size_t>(module - 1)]);
    return;
  }
  const std::string name = dos::ExistingName(located);

  if (dos::SameFile(name, state.databaseName)) {
    LeaveModule(state, Quoted(name) + " is the object database.", name);
    return;
  }
  std::string leftover;
  bool inUse = false;
  if (!FindLeftover(name, leftover, inUse)) {
    LeaveModule(state,
                "cannot search the folder of " + Quoted(name) + " for files left by an interrupted run: " +
                    dos::ErrorMessage(dos::LastError()) + ".",
                name);
    return;
  }
  if (!leftover.empty()) {
    LeaveModule(state,
                Quoted(leftover) + (inUse ? " is being written by another run at this moment."
                                          : " is left over from an interrupted run."),
                name);
    return;
  }
  if (ChangedAfterDatabase(name, state.databaseName)) {
    LeaveModule(state,
                Quoted(name) + " changed after " + Quoted(state.databaseName) +
                    " was written; run the cross-reference (basxref) again.",
                name);
    return;
  }

  dos::OpenFile(name, kModuleFile, dos::OpenMode::Input);
  const int16_t openError = dos::LastError();
  const int64_t length = dos::FileLength(kModuleFile);
  if (!FitsInBuffer(length, state.capacity)) StopProgram("Not enough memory!");
  if (openError == 0) {
    // The rewrite keeps the module's line ends (LF stays LF).
    state.text.lineEnd = dos::FirstLineEnd(kModuleFile);
    if (dos::IsReadFailure(dos::LastError())) StopOnReadError(name);
  }
  int64_t taken = 0;  // the bytes of the lines read
  std::string line;  // its storage serves every line
  while (!dos::AtEnd(kModuleFile)) {
    if (dos::LastError() != 0) StopOnReadError(name);
    if (!pending) pending = NextLabel(state, module, label);
    dos::ReadLine(kModuleFile, line);
    while (dos::LastError() == kBufferTooSmall) line += dos::ReadLine(kModuleFile);
    // Such a line fits in no block either; going on would rewrite the
    // module without it.
    if (dos::LastError() == kLineTooLong) StopProgram("Not enough memory!");
    if (dos::IsReadFailure(dos::LastError())) StopOnReadError(name);
    // More text than the length told: the file grew while it was read. It
    // is not the text whose size was checked.
    taken += static_cast<int64_t>(line.size());
    if (taken > length) StopProgram("Not enough memory!");
    if (pending && RemoveLabel(line, label)) {
      changed = true;
      pending = false;
    }
    // Nothing has been touched yet, so stopping here loses nothing.
    if (!AppendLine(state.text, line)) StopProgram("Not enough memory!");
  }
  const bool textAfterEnd = changed && TextAfterEnd(name);
  dos::CloseFile({kModuleFile});
  if (textAfterEnd) {
    LeaveModule(state, Quoted(name) + " holds text after a Ctrl-Z, which its rewrite would drop.", name);
    return;
  }

  if (!changed) {
    ReportNotModified(name);
    if (openError != 0) {
      // A module that could not be read was not handled: say why, apart
      // from the report, and let the exit code tell.
      dos::WriteErrorLine("numshear: cannot read " + Quoted(name) + ": " + dos::ErrorMessage(openError));
      state.exitCode = 1;
    }
    return;
  }
  ReplaceModule(state, name);
}

void ProcessModules(Numshear& state) {
  PrepareTextBuffer(state);
  for (int module = 1; module <= state.moduleCount; ++module) ProcessModule(state, module);
}

}  // namespace numshear
