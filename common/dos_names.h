// DOS names to host paths, in one place. "\" and "/" both separate; X: is
// the host directory in DOS_DRIVE_X (no variable: the host's own drive X on
// Windows, no drive on POSIX); a name rooted with "\" and no drive starts at
// the host's root. Each component is matched without regard to case: by the
// file system itself where it ignores case, otherwise the exact entry when it
// exists, else the first entry in byte order that is equal in upper case; a
// new file keeps the name as given. NUL (any case, any extension, any directory) is the null device
// and is never a path. Internal to common/.
#pragma once
#include <string>
#include <string_view>

#include "common/host.h"

namespace dos::names {

struct Resolved {
  enum class Kind { Path, NullDevice, Failed } kind = Kind::Failed;
  std::string path;          // the host path (Path)
  int raw = 0;               // why it failed (Failed)
  bool directoryFound = false;  // every directory on the way exists
  std::string directory;     // host directory holding the last component
  std::string lastComponent; // the last component as given
  // The last component is in no entry of its directory's listing, read or
  // found unchanged since the cache last dropped what it knew: a look at
  // the path could only say that it is not there.
  bool absentFromListing = false;
};

Resolved Resolve(std::string_view dosName);
// A host directory and a name in it.
std::string JoinPath(const std::string& directory, const std::string& name);
// A host path's folder ("" for the current one; a root keeps its separator)
// and its last component.
void SplitPath(const std::string& path, std::string& folder, std::string& leaf);
bool HasWildcards(std::string_view dosName);
// The first file (not a directory), in byte order, that a directory search
// for the name finds; wildcards in the last component. False when none.
bool FindFirstFile(std::string_view dosName, std::string& hostPath);
// DOS-like wildcard match without regard to case.
bool MatchesWildcard(std::string_view pattern, std::string_view name);

// While the cache is on, listings, what names resolve to and what one look
// at a path tells are kept. DropCache (a file changed, a program ran)
// forgets the looks; a listing is read again only when its directory has
// changed or its parent's listing was read again, and a name is resolved
// again only when a listing it came from was.
void UseCache(bool on);
void DropCache();
// A path's kind and modification time: one look per path while the cache is on.
host::PathKind KindOf(const std::string& path);
bool ModificationTime(const std::string& path, time_t& seconds);

}  // namespace dos::names
