/*
 * Writes the report beside its target and renames it into place only once it is complete, so a
 * failed write leaves an earlier report as it was.
 */
#include "autoplay/ReportFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/runtime/ExitCode.h"

namespace Orvane {

int WriteReportFile(const std::string& path, const std::string& text) {
  if (path.empty()) {
    std::fputs((text + "\n").c_str(), stdout);
    return 0;
  }
  const std::filesystem::path target(path);
  std::filesystem::path temp = target;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    // Closing flushes what is still buffered, so a full disk shows in the stream state tested
    // next, as does a failed open or write.
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      engine::Log::Errorf("cannot write the autoplay report to {}", target.string());
      return static_cast<int>(engine::ExitCode::Io);
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    engine::Log::Errorf("cannot write the autoplay report to {}: {}", target.string(),
                        ec.message());
    return static_cast<int>(engine::ExitCode::Io);
  }
  return 0;
}

}  // namespace Orvane
