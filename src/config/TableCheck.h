#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Orvane {

// Reads and checks every table a run needs before its first frame, so that a broken table
// stops the game at once rather than in the middle of play. Each broken table file costs one
// error line naming it and what is wrong; when no table at all deciphers, the key is wrong and
// one line says so instead.
class TableCheck {
 public:
  // One lookup that reads tables (and checks what it needs of them).
  using Load = std::function<void()>;

  // Runs every load; returns the number of broken table files (0: all is well).
  static int Run(const std::vector<Load>& loads);

  // Whether a check is running (the table reader then leaves the lines to it).
  static bool Running();
  // Called by the table reader for each table that deciphered.
  static void Deciphered();
};

}  // namespace Orvane
