// The remote configuration server's answer.
#include "FuzzSupport.h"
#include "data/Utils.h"
#include "services/BMSConfigData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  std::string why;
  const auto record =
      Orvane::Utils::ReadBMSJson<Orvane::BMSConfigData>(fuzz::Text(data, size), &why);
  // An accepted answer holds only values the game can use.
  if (record) {
    fuzz::Require(record->IOSCommentPopupPercent >= 0 && record->IOSCommentPopupPercent <= 100);
    fuzz::Require(record->AdBoxTime >= 0 && record->AdChannel.size() <= 256);
  }
  return 0;
}
