/*
 * Keeps the player's running totals in two forms: text fields, and parsed values that are created
 * on first access. The getters parse a text once and return the cached value from then on. Methods
 * that change a parsed total write it back to its text before SaveData, so both forms agree when
 * the data is saved.
 */
#include "services/TrackData.h"

#include "data/AmountText.h"
#include "data/NumUtils.h"
#include "data/Utils.h"

namespace Orvane {

bool TrackData::Readable(std::string& why) const {
  // The pairs hold pointers, so the texts aren't copied. The check stops at the first unreadable
  // amount and puts its field name before the reason.
  for (const auto& [name, text] :
       {std::pair{"UsedGold", &UsedGold}, std::pair{"RoundUsedGold", &RoundUsedGold}}) {
    if (!AmountText::IsReadable(*text, why)) {
      why = std::string(name) + ": " + why;
      return false;
    }
  }
  return true;
}

namespace {

// The entries of a map text "{k,v};k,v};" in their written order; unreadable or repeated
// entries are skipped with an error line.
template <typename K>
std::vector<std::pair<K, int>> ReadCounts(const std::string& text) {
  // A vector keeps the written order, which a map would not. For "{1,2};3,4};" the entries are
  // "{1,2}" and "3,4}", giving (1,2) and (3,4).
  std::vector<std::pair<K, int>> counts;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(';', start);
    // The last entry may lack its semicolon; it then runs to the end of the text.
    if (end == std::string::npos) end = text.size();
    std::string entry = text.substr(start, end - start);
    start = end + 1;
    if (entry.empty()) break;
    // Braces are removed wherever they stand, so an entry with only one of them still reads.
    std::erase(entry, '{');
    std::erase(entry, '}');
    const std::size_t comma = entry.find(',');
    std::optional<K> key;
    std::optional<int> value;
    if (comma != std::string::npos) {
      key = Utils::FromText<K>(std::string_view(entry).substr(0, comma));
      value = Utils::FromText<int>(std::string_view(entry).substr(comma + 1));
    }
    bool repeated = false;
    // A linear search over the entries accepted so far, so the first count of a repeated key wins.
    // An unreadable key matches nothing and is caught by the next test.
    for (const auto& [k, v] : counts) repeated = repeated || (key && k == *key);
    if (!key || !value || repeated) {
      engine::Log::Error("TrackData: count entry \"" + entry + "\" of \"" + text +
                         "\" cannot be read; skipped");
      continue;
    }
    counts.emplace_back(std::move(*key), *value);
  }
  return counts;
}

}  // namespace

const BigNumber& TrackData::GetUsedGold() {
  // Parsed once; a later direct change to the text is not seen through this getter.
  if (!m_usedGold) m_usedGold = NumUtils::Parse(UsedGold);
  return *m_usedGold;
}

const BigNumber& TrackData::GetRoundUsedGold() {
  if (!m_roundUsedGold) m_roundUsedGold = NumUtils::Parse(RoundUsedGold);
  return *m_roundUsedGold;
}

const TrackData::AdCounts& TrackData::GetAdTypeTimes() {
  if (!m_adTypeTimes) m_adTypeTimes = ReadCounts<int>(AdTypeTimes);
  return *m_adTypeTimes;
}

const TrackData::TypeCounts& TrackData::GetTypeCompleteNum() {
  if (!m_typeCompleteNums) m_typeCompleteNums = ReadCounts<std::string>(TypeCompleteNums);
  return *m_typeCompleteNums;
}

void TrackData::UseGold(const BigNumber& n) {
  // Called for their side effect: they fill the two optionals, which are dereferenced below and
  // may still be empty.
  GetUsedGold();
  GetRoundUsedGold();
  m_usedGold->Add(n);
  m_roundUsedGold->Add(n);
  // The texts are rewritten from the new totals before saving; otherwise they would still hold the
  // old amounts.
  UsedGold = m_usedGold->ToStringWithoutUnit();
  RoundUsedGold = m_roundUsedGold->ToStringWithoutUnit();
  SaveData();
}

void TrackData::WatchAd(int adscene) {
  ++WatchedAd;
  // Makes sure the list is parsed before it is changed through the optional.
  GetAdTypeTimes();
  bool found = false;
  for (auto& [scene, count] : *m_adTypeTimes) {
    if (scene == adscene) {
      ++count;
      found = true;
    }
  }
  // A scene seen for the first time goes to the end with count 1. From (2,1), watching scene 2
  // gives (2,2), and scene 5 then adds (5,1).
  if (!found) m_adTypeTimes->emplace_back(adscene, 1);
  AdTypeTimes = Utils::DicListToString(*m_adTypeTimes);
  SaveData();
}

void TrackData::GetFreeBox() {
  ++FreeBoxTimes;
  SaveData();
}

void TrackData::FinishBoat() {
  ++FinishBoats;
  SaveData();
}

}  // namespace Orvane
