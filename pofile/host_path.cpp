/*
 * Hands a DOS name to the resolver and keeps its answer only for a path.
 */
#include "host_path.h"

#include "common/dos_names.h"

namespace pofile {

std::string HostPath(std::string_view dosName) {
  const dos::names::Resolved resolved = dos::names::Resolve(dosName);
  return resolved.kind == dos::names::Resolved::Kind::Path ? resolved.path : std::string();
}

}  // namespace pofile
