#include "removal.h"

#include "common/console.h"
#include "common/errors.h"
#include "common/files.h"
#include "common/system.h"
#include "common/text.h"
#include "database.h"

namespace numshear {

namespace {

// Reads of this code mean that the line goes on in the next read.
constexpr int16_t kBufferTooSmall = 83;
// A line too long to be held at all: the read drops it.
constexpr int16_t kLineTooLong = 14;

void ReportNotModified(std::string_view name) { dos::WriteLine(Quoted(name) + " was not modified."); }

int32_t UsedBytes(const TextBuffer& text, int32_t block) {
  return block >= 1 && static_cast<size_t>(block) <= text.blocks.size()
             ? static_cast<int32_t>(text.blocks[static_cast<size_t>(block - 1)].size())
             : 0;
}

bool Rename(const std::string& from, const std::string& to) {
  dos::RenameFile(from, to);
  return dos::LastError() == 0;
}

// Renames to a name that must be free; an existing file there is left alone.
bool RenameToFree(const std::string& from, const std::string& to) {
  return !dos::FileExists(to) && Rename(from, to);
}

// The module name is created anew and gets every block; false on any failure,
// the close included, since buffered data reaches the disk there.
bool WriteNewFile(const TextBuffer& text, const std::string& name) {
  dos::OpenFile(name, kModuleFile, dos::OpenMode::Output);
  bool failed = false;
  for (int32_t block = 1; block <= text.currentBlock && !failed; ++block) {
    dos::WriteBytes(kModuleFile, text.blocks[static_cast<size_t>(block - 1)]);
    failed = dos::LastError() != 0;
  }
  dos::CloseFile({kModuleFile});
  return !failed && dos::LastError() == 0;
}

// After a failed write: the partial file goes and the old text takes the
// module's name again. Should that fail too, the user learns where it is.
void RestoreModule(const std::string& name, const std::string& kept) {
  dos::DeleteFile(name);
  if (!Rename(kept, name))
    dos::WriteLine("The text of " + Quoted(name) + " before this run is in " + Quoted(kept) + ".");
}

[[noreturn]] void StopAfterWriteError(const std::string& name) {
  StopProgram("Error writing new file " + Quoted(name) + ".  Program terminated.");
}

void CannotBackUp(Numshear& state, const std::string& backup, const std::string& name) {
  dos::WriteLine("Backup file " + Quoted(backup) + " could not be made.  " + Quoted(name) +
                 " was not modified.");
  state.exitCode = 1;
}

// The name for setting a file aside is taken (or the rename fails): the
// module is left as it is rather than written without a copy of its text.
void CannotSetAside(Numshear& state, const std::string& file, const std::string& aside,
                    const std::string& name) {
  dos::WriteLine("Could not rename " + Quoted(file) + " to " + Quoted(aside) + ".  " + Quoted(name) +
                 " was not modified.");
  state.exitCode = 1;
}

// The module's text goes to the backup name and the new text to the module's.
void ReplaceWithBackup(Numshear& state, const std::string& name, const std::string& backup) {
  if (!Rename(name, backup)) {
    CannotBackUp(state, backup, name);
    return;
  }
  if (!WriteNewFile(state.text, name)) {
    RestoreModule(name, backup);
    StopAfterWriteError(name);
  }
}

// Overwriting the backup: the old one is only set aside until the new text
// is written, so that a failed write can put everything back.
void ReplaceOverBackup(Numshear& state, const std::string& name, const std::string& backup,
                       const std::string& aside) {
  if (!RenameToFree(backup, aside)) {
    CannotSetAside(state, backup, aside, name);
    return;
  }
  if (!Rename(name, backup)) {
    Rename(aside, backup);
    CannotBackUp(state, backup, name);
    return;
  }
  if (!WriteNewFile(state.text, name)) {
    RestoreModule(name, backup);
    if (!Rename(aside, backup))
      dos::WriteLine("The backup " + Quoted(backup) + " from before this run is in " + Quoted(aside) + ".");
    StopAfterWriteError(name);
  }
  dos::DeleteFile(aside);
}

// Keeping the old backup: the module's text is set aside while the new text
// is written, and dropped once it is.
void ReplaceKeepingBackup(Numshear& state, const std::string& name, const std::string& aside) {
  if (!RenameToFree(name, aside)) {
    CannotSetAside(state, name, aside, name);
    return;
  }
  if (!WriteNewFile(state.text, name)) {
    RestoreModule(name, aside);
    StopAfterWriteError(name);
  }
  dos::DeleteFile(aside);
}

void ReplaceModule(Numshear& state, const std::string& name) {
  // An old backup is named, asked about and replaced as it is spelled on disk.
  const std::string backup = dos::ExistingName(ReplaceExtension(name, ".BAK"));
  const std::string aside = ReplaceExtension(name, ".$$$");
  if (!dos::FileExists(backup)) {
    ReplaceWithBackup(state, name, backup);
    return;
  }
  dos::WriteText("Backup file " + Quoted(backup) + " already exists.  Overwrite it [Y/N]? ");
  const std::string answer = AskOverwrite();
  dos::WriteLine(answer);
  if (answer.empty())
    ReportNotModified(name);
  else if (answer == "Y")
    ReplaceOverBackup(state, name, backup, aside);
  else
    ReplaceKeepingBackup(state, name, aside);
}

}  // namespace

void PrepareTextBuffer(Numshear& state) {
  state.text.blockCount = dos::LargestFreeMemory() / kBlockSize - 1;
  state.capacity = state.text.blockCount * kBlockText;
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
  block.append("\r\n");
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

void ProcessModule(Numshear& state, int module) {
  StartModulePass(state, module);
  EmptyTextBuffer(state.text);
  bool changed = false;
  bool pending = false;
  std::string label;
  // The module is read, named in every message and rewritten under the
  // spelling of its file on disk, which may differ in case from the
  // database's; a missing file keeps the database's spelling.
  const std::string name = dos::ExistingName(state.moduleNames[static_cast<size_t>(module - 1)]);

  dos::OpenFile(name, kModuleFile, dos::OpenMode::Input);
  if (dos::FileLength(kModuleFile) > state.capacity) StopProgram("Not enough memory!");
  while (!dos::AtEnd(kModuleFile)) {
    if (dos::LastError() != 0) StopOnReadError(name);
    if (!pending) pending = NextLabel(state, module, label);
    std::string line = dos::ReadLine(kModuleFile);
    while (dos::LastError() == kBufferTooSmall) line += dos::ReadLine(kModuleFile);
    // Such a line fits in no block either; going on would rewrite the
    // module without it.
    if (dos::LastError() == kLineTooLong) StopProgram("Not enough memory!");
    if (IsReadFailure(dos::LastError())) StopOnReadError(name);
    if (pending && RemoveLabel(line, label)) {
      changed = true;
      pending = false;
    }
    // Nothing has been touched yet, so stopping here loses nothing.
    if (!AppendLine(state.text, line)) StopProgram("Not enough memory!");
  }
  dos::CloseFile({kModuleFile});

  if (!changed) {
    ReportNotModified(name);
    return;
  }
  ReplaceModule(state, name);
}

void ProcessModules(Numshear& state) {
  PrepareTextBuffer(state);
  for (int module = 1; module <= state.moduleCount; ++module) ProcessModule(state, module);
}

}  // namespace numshear
