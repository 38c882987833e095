/*
 * Resumes a suspended coroutine, then rethrows, once, any exception it stored.
 */
#include "engine/time/Routine.h"

namespace engine {

void Routine::Resume() {
  if (Done()) return;
  handle_.resume();
  if (auto error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
}

}  // namespace engine
