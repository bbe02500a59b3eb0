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

bool IsReadFailure(int16_t error) {
  constexpr int16_t kInputPastEnd = 62;  // the end of the data: no failure
  return error != 0 && error != kInputPastEnd;
}

void StopOnReadError(std::string_view name) {
  dos::WriteErrorLine("numshear: error reading " + Quoted(name) + ": " + dos::ErrorMessage(dos::LastError()) +
                      ".  Program terminated.");
  dos::EndProgram(1);
}

}  // namespace numshear
