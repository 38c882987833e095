#pragma once

#include <string>
#include <string_view>

namespace app {

// Whether `text` can stand in the save under `key`: a record of a kind the game keeps, whose
// text reads as that kind (amounts included) and whose own key is `key`; the privacy consent;
// the analytics' first-start time; or the kept copy of an unreadable record. `why` says what is
// wrong.
bool CheckSavedRecord(std::string_view key, std::string_view text, std::string& why);

}  // namespace app
