// LITMOVERKRNL, the routine that every generated module jumps to, shipped as
// an object module of its own (LMKRNL.OBJ) and built by the same record
// builder.
//
// Entered by a far jump from the literal function with the caller's far
// return address on top of the stack and the 2-byte argument above it,
// CX = segment of the literal table (0: out of range), SI = offset of the
// entry's length byte, DS = DGROUP. It copies the entry into a static
// 255-byte buffer in DGROUP, sets the length word of a static descriptor
// (length, then offset of the buffer) and returns the descriptor's offset in
// AX with a far return that removes the argument. DS, ES, DI, BP are kept;
// AX, BX, CX, SI and the flags are not; the direction flag is left clear.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace litmover {

constexpr std::string_view kKernelObjectName = "LMKRNL.OBJ";
constexpr std::string_view kKernelName = "LITMOVERKRNL";

// The records of LMKRNL.OBJ, each complete with its length and checksum.
std::vector<std::string> KernelModuleRecords();

}  // namespace litmover
