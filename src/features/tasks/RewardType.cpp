/*
 * Turns reward names from the tables into kinds, pays them into the player's record and names
 * their sprites, with `empty` as the harmless outcome for a name it does not know.
 */
#include "features/tasks/RewardType.h"

#include "data/BigNumber.h"
#include "data/UserGameData.h"
#include "engine/core/Log.h"

namespace Orvane::Reward {

RewardType ParseRewardType(std::string_view name, std::string_view where) {
  if (name == "gold") return RewardType::gold;
  if (name == "diamond") return RewardType::diamond;
  if (name == "worker") return RewardType::worker;
  // The match is exact and case-sensitive, so "Gold" also ends here.
  engine::Log::Errorf("{}: reward type \"{}\" is not gold, diamond or worker; it pays nothing",
                      where, name);
  return RewardType::empty;
}

std::string_view RewardTypeName(RewardType type) {
  switch (type) {
    case RewardType::gold:
      return "gold";
    case RewardType::diamond:
      return "diamond";
    case RewardType::worker:
      return "worker";
    default:
      return "empty";
  }
}

void Grant(UserGameData& user, RewardType type, const BigNumber& gold, int diamonds) {
  switch (type) {
    case RewardType::gold:
      user.AddGold(gold);
      break;
    case RewardType::diamond:
      user.AddDiamond(diamonds);
      break;
    case RewardType::worker:
      // Passes the new total, not an increase: a player with 4 workers ends with 5.
      user.ChangeWorkerCount(user.TotalWorkerCount + 1);
      break;
    default:
      break;
  }
}

std::string Sprite(RewardType type) {
  // Without this test the result would be "tongyong/empty".
  if (type == RewardType::empty) return {};
  return "tongyong/" + std::string(RewardTypeName(type));
}

}  // namespace Orvane::Reward
