// The object module: one code segment holding the literal function and the
// length-prefixed texts of the literal table, its public name BASECS, and the
// external routine LITMOVERKRNL that does the copying (see kernel.h).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace litmover {

enum class ObjectModuleResult { Written, CannotOpen, WriteFailed };

// Writes the module as the replacement of objectName, file 3, which stays
// open for the pass to commit (common/replacement.h); literals[0] is entry 1.
// Adds every entry's length to literalBytes. WriteFailed leaves
// dos::LastError() set for FatalStop("") (the program's end removes the
// unfinished file).
//
// The caller guarantees that every literal has at most 255 characters, that
// CodeSegmentSize(N, T) <= 65,535 and that the base name has at most 250
// characters; a module that breaks one of these could only be written
// damaged, so the program is stopped at once (std::abort) before the file is
// touched.
ObjectModuleResult WriteObjectModule(std::string_view objectName, std::string_view baseName,
                                     const std::vector<std::string>& literals,
                                     int32_t& literalBytes);

// 41 + N + T: the code segment's size in bytes.
int32_t CodeSegmentSize(int32_t uniqueCount, int32_t literalBytes);

// The records of the module, in the order they are written, each complete
// with its length and checksum. Same guarantees as WriteObjectModule.
std::vector<std::string> ObjectModuleRecords(std::string_view baseName,
                                             const std::vector<std::string>& literals);

// The largest code segment a 16-bit segment length can declare.
constexpr int32_t kMaxCodeSegment = 65535;
// The longest base name whose segment name BASE_TEXT still fits a name.
constexpr size_t kMaxBaseName = 250;

}  // namespace litmover
