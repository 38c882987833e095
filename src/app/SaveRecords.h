#pragma once

#include <string>
#include <string_view>

namespace app {

// Whether `text` can stand in the save under `key`: a record of a kind the game keeps, whose
// text reads as that kind (amounts included) and whose own key is `key`; the privacy consent;
// the analytics' first-start time; or the kept copy of an unreadable record. `why` says what is
// wrong.
bool CheckSavedRecord(std::string_view key, std::string_view text, std::string& why);

// Whether records of this kind (the record's class name) are known to the checks above. Every
// record the game saves must be: an import or restore refuses a file holding an unknown one.
bool IsSavedRecordKind(std::string_view kind);

}  // namespace app
