#pragma once

#include <string>
#include <string_view>

namespace Orvane {

class BigNumber;
class UserGameData;

// The rewards of tasks, task groups and sign-in days. Its own scope: the configuration's
// OVGameConfig::RewardType names the decorations' bonus kinds.
namespace Reward {

// The tables write the reward kind as the name ("gold", "diamond", "worker").
enum class RewardType { empty = 0, gold = 1, diamond = 2, worker = 3 };

// An unknown name is `empty` (one error line naming `where`).
RewardType ParseRewardType(std::string_view name, std::string_view where);
std::string_view RewardTypeName(RewardType type);

// Pays a reward into the player's record: gold adds `gold`, diamond adds `diamonds`, worker
// adds one character whatever the amounts say; empty pays nothing.
void Grant(UserGameData& user, RewardType type, const BigNumber& gold, int diamonds);

// The sprite of a reward kind ("tongyong/gold" …); "" for empty.
std::string Sprite(RewardType type);

}  // namespace Reward

}  // namespace Orvane
