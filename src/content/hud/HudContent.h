#pragma once

namespace content {

// Registers the main page "UI/KTPage", the settings window "UI/Home/SettingWindow" and the
// message window "UI/Common/MsgWindow", and the controllers of the side features this build
// has ("SettingCtr", "NewHandCtr").
void RegisterHudContent();

}  // namespace content
