#pragma once

// The rules that the first-run profile and the personal centre's editors share.

#include <QString>

namespace signin {

// What the user's and the baby's name may hold.
inline constexpr const char* NameCharacters = R"(^\[ ~!@¥%)";

inline constexpr int LongestBabyName = 10;
inline constexpr const char* BabyNamePrompt = "请输入宝宝昵称(不能使用符号)";
inline constexpr const char* BirthdayPrompt = "请输入宝宝年龄";

inline constexpr const char* MissingName = "我的昵称不能为空！";
inline constexpr const char* MissingBirthday = "请选择宝宝出生日期！";

// Year, month and day of a delivered date, as in "2023-04-18"; empty when one of them is missing.
QString wholeDate(const QString& delivered);

// A whole date as "2023 年 04 月 18 日".
QString spelledDate(const QString& date);

// Whether the baby is born and under six by the server's date. If not, an alert says so.
bool confirmAge(const QString& birthday);

} // namespace signin
