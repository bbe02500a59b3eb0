// gettext's library opens its files by the host's path, not by a DOS name.
#pragma once
#include <string>
#include <string_view>

namespace pofile {

// The host path of a DOS name as the library resolves it (case of existing
// entries matched, "\" as a separator); "" when it cannot be resolved.
std::string HostPath(std::string_view dosName);

}  // namespace pofile
