// The page scan that recovers rows from a damaged store file.
#include "FuzzSupport.h"
#include "engine/store/StoreSalvage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  engine::StoreSalvage::Rows rows;
  engine::StoreSalvage::ScanPages(fuzz::Text(data, size), rows);
  return 0;
}
