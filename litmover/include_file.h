// The include file: an array BASECS$ holding every literal, so that the
// rewritten source can run inside QB without the object module.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace litmover {

// Writes the file (literals[0] is entry 1); stops through FatalStop when it
// cannot be created or a write fails.
void WriteIncludeFile(std::string_view includeName, std::string_view sourceBaseName,
                      const std::vector<std::string>& literals);

}  // namespace litmover
