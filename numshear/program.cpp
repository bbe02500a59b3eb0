/*
 * Shows a last message, then ends the run with exit code 1.
 */
#include "program.h"

#include "common/console.h"
#include "common/system.h"

namespace numshear {

void StopProgram(std::string_view message) {
  dos::WriteLine(message);
  dos::EndProgram(1);
}

}  // namespace numshear
