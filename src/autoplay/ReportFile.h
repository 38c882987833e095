#pragma once

#include <string>

namespace Orvane {

// Writes an auto-player's report atomically to `path` (a temporary file renamed over it), or to
// standard output when the path is empty. Returns 0, or 4 (Io) after one error line when the
// file cannot be written.
int WriteReportFile(const std::string& path, const std::string& text);

}  // namespace Orvane
