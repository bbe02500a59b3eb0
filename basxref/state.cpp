/*
 * Words the messages that name a file or a place, and ends the program where reading cannot go on.
 */
#include "state.h"

#include "common/console.h"
#include "common/errors.h"
#include "common/system.h"

namespace basxref {

void StopProgram(std::string_view message) { dos::StopWithMessage(message); }

void StopOnFile(std::string_view what, std::string_view name) {
  StopProgram(std::string("Cannot ") + std::string(what) + " " + std::string(name) + ": " +
              dos::ErrorMessage(dos::LastError()));
}

std::string PlaceText(const Module& module, const Place& place) {
  std::string text = "line " + std::to_string(place.line);
  // A file number beyond the list gives the line alone.
  if (place.file > 0 && static_cast<size_t>(place.file) <= module.includes.size())
    text += " of " + module.includes[static_cast<size_t>(place.file - 1)];
  return text;
}

}  // namespace basxref
