#pragma once

namespace Orvane {

// The stretches of game time without a purchase: the longest overall, and the longest that
// ended before the last park opened (that opening ends a stretch too, as a purchase does).
class PurchaseGaps {
 public:
  void Purchase(double now) {
    Close(now);
    last_ = now;
  }
  void LastParkOpened(double now) {
    Close(now);
    lastParkOpen_ = true;
  }
  // The run is over: the stretch still open counts too.
  void End(double now) { Close(now); }

  double Longest() const { return longest_; }
  double LongestBeforeLastPark() const { return longestBeforeLastPark_; }
  // Game second at which that stretch ended.
  double LongestBeforeLastParkEnd() const { return longestBeforeLastParkEnd_; }

 private:
  void Close(double now) {
    const double gap = now - last_;
    if (gap > longest_) longest_ = gap;
    if (!lastParkOpen_ && gap > longestBeforeLastPark_) {
      longestBeforeLastPark_ = gap;
      longestBeforeLastParkEnd_ = now;
    }
  }

  double last_ = 0;
  bool lastParkOpen_ = false;
  double longest_ = 0;
  double longestBeforeLastPark_ = 0;
  double longestBeforeLastParkEnd_ = 0;
};

}  // namespace Orvane
