#pragma once

// What a fresh stand-in knows, for people and tests to use.

namespace standin::demo {

inline constexpr char uid[] = "10001";
inline constexpr char phone[] = "13800138000";
inline constexpr char password[] = "dolphin123";
inline constexpr char nickname[] = "朵朵妈妈";
inline constexpr char babyName[] = "朵朵";

// Product ids of the paid courses. The demo account owns the first two; in the others only the first
// `freeEpisodes` episodes are unlocked.
inline constexpr char boughtVideoCourse[] = "901";
inline constexpr char boughtAudioCourse[] = "902";
inline constexpr char lockedVideoCourse[] = "903";
inline constexpr char lockedAudioCourse[] = "904";
inline constexpr int freeEpisodes = 2;

// Type ids of one group in each catalogue. An item's id is its group's id times 100 plus its number,
// counted from 1: "10101" is the first episode of "101".
inline constexpr char familyCourse[] = "101";
inline constexpr char themeCourse[] = "201";
inline constexpr char cartoonSeries[] = "301";
inline constexpr char audioAlbum[] = "401";
inline constexpr char article[] = "7001";

// A stored-value card that can be redeemed once.
inline constexpr char cardNumber[] = "880020240000001";
inline constexpr char cardPassword[] = "886652013";

// The demo phone is on this enterprise's roster; every other phone needs an SMS code to join.
inline constexpr char enterpriseNumber[] = "8001";
inline constexpr char enterpriseName[] = "向日葵幼儿园";

} // namespace standin::demo
