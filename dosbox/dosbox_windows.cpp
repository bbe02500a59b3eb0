// DOS programs on Windows. A 64-bit Windows runs no DOS program itself, and
// this build does not start DOSBox for one: such a program is reported as
// one that cannot be started, with the reason, so that the user runs it in
// DOSBox or on a DOS machine. What is a DOS program is told from its header:
// an MZ (or ZM) .EXE without the header of a Windows program, or a .COM that
// is not a Windows program under that name.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "common/dos_names.h"
#include "common/host.h"
#include "dosbox/dosbox.h"

namespace dos {

namespace {

// The first bytes of a file, as many as it has up to count.
std::string Head(const std::string& path, size_t count) {
  std::string bytes(count, '\0');
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  DWORD got = 0;
  if (!ReadFile(file, bytes.data(), static_cast<DWORD>(count), &got, nullptr)) got = 0;
  CloseHandle(file);
  bytes.resize(got);
  return bytes;
}

// A file in the MZ format whose new-style header ("PE", "NE", "LE", "LX")
// makes it a Windows or OS/2 program.
bool HasNewHeader(const std::string& path, const std::string& head) {
  if (head.size() < 0x40) return false;
  const uint32_t at = static_cast<unsigned char>(head[0x3C]) | static_cast<unsigned char>(head[0x3D]) << 8 |
                      static_cast<unsigned char>(head[0x3E]) << 16 |
                      static_cast<uint32_t>(static_cast<unsigned char>(head[0x3F])) << 24;
  if (at < 0x40 || at > (1U << 24)) return false;
  const std::string header = Head(path, at + 2);
  if (header.size() < at + 2) return false;
  const std::string kind = header.substr(at, 2);
  return kind == "PE" || kind == "NE" || kind == "LE" || kind == "LX";
}

}  // namespace

bool IsDosExecutable(std::string_view programFile) {
  std::string extension;
  const size_t dot = programFile.rfind('.');
  if (dot != std::string_view::npos && programFile.find_first_of("/\\:", dot) == std::string_view::npos)
    for (char c : programFile.substr(dot)) extension += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  if (extension != ".EXE" && extension != ".COM") return false;
  const names::Resolved resolved = names::Resolve(programFile);
  if (resolved.kind != names::Resolved::Kind::Path || host::KindOf(resolved.path) != host::PathKind::File)
    return false;
  const std::string head = Head(resolved.path, 0x40);
  const bool mz = head.size() >= 2 && (head.compare(0, 2, "MZ") == 0 || head.compare(0, 2, "ZM") == 0);
  if (mz) return !HasNewHeader(resolved.path, head);
  return extension == ".COM" && !head.empty();
}

DosRunOutcome RunInDosbox(const DosCommand&) {
  DosRunOutcome outcome;
  outcome.kind = DosRunOutcome::Kind::NotFound;
  outcome.reason = "it is a DOS program; run it in DOSBox (this Windows build does not start DOSBox)";
  outcome.noDosbox = true;
  return outcome;
}

// Every command starts a DOSBox of its own on this host.
DosRunOutcome RunInSharedDosbox(const DosCommand& command) { return RunInDosbox(command); }

}  // namespace dos
