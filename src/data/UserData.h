#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/BaseData.h"

namespace Orvane {

// The user record: first launch, the last moment the game was seen running, sign-in progress.
class UserData : public Record<UserData> {
 public:
  int ID = 0;
  std::string Name = "defaultName";
  std::string UserCreatTime;  // time stamp
  std::string UserCreatDay;   // day
  std::string LogOutTime;     // time stamp, refreshed every 5 s and at quit
  std::string LogVersion;
  std::string SigninDay;  // day of the last sign-in reward, "" before the first
  int SigninDays = 0;
  int IOSCommentTime = 0;

  HL_RECORD(UserData, HL_KEY(ID), HL_MEMBER(Name), HL_MEMBER(UserCreatTime),
            HL_MEMBER(UserCreatDay), HL_MEMBER(LogOutTime), HL_MEMBER(LogVersion),
            HL_MEMBER(SigninDay), HL_MEMBER(SigninDays), HL_MEMBER(IOSCommentTime))

  // A first launch: created and last seen now, with the application's version.
  static std::unique_ptr<UserData> CreateDefault(int id);
  // The first read in a process measures the time away; a new record marks a first launch.
  void OnFirstRead(bool created);

  // Stamps the logout time and writes the record.
  void Logout(const std::string& time);
  // Today's sign-in reward has been taken. SigninDay becomes the latest of today, `seen` (the
  // day the reward was offered, "yyyy-MM-dd") and the day it held: a clock set back before the
  // reward is taken does not move it back (that would open a second claim).
  void UpdateSigninDay(std::string_view seen = {});
};

}  // namespace Orvane
