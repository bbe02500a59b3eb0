/*
 * Builds the messages NUMSHEAR stops with: both stopping routines hand over to the dos layer and
 * do not return, and a failed read exits with code 1.
 */
#include "state.h"

#include "common/console.h"
#include "common/errors.h"
#include "common/system.h"

namespace numshear {

void StopProgram(std::string_view message) { dos::StopWithMessage(message); }

std::string Quoted(std::string_view name) {
  std::string quoted(1, '`');
  quoted.append(name);
  quoted += '\'';
  return quoted;
}

void StopOnReadError(std::string_view name) {
  dos::WriteErrorLine("numshear: error reading " + Quoted(name) + ": " + dos::ErrorMessage(dos::LastError()) +
                      ".  Program terminated.");
  dos::EndProgram(1);
}

}  // namespace numshear
