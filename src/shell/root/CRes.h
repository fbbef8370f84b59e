/*
 * Fixed texture names stand beside one text format that is computed on demand, so the names need
 * no set-up while the format depends on the font scale.
 */
#pragma once

// Texture names and the text format of the baby profile.

#include "platform/display/TextFormat.h"
#include "toolkit/placement/CPosUtil.h"

namespace shell {

struct CRes {
    // The signs of the zodiac.
    static constexpr const char* BABYUI_ICON_STAR1 = "3icon-8";
    // The texture number runs seven ahead of the constant's own: STAR2 is "3icon-9" and STAR12 is
    // "3icon-19".
    static constexpr const char* BABYUI_ICON_STAR2 = "3icon-9";
    static constexpr const char* BABYUI_ICON_STAR3 = "3icon-10";
    static constexpr const char* BABYUI_ICON_STAR4 = "3icon-11";
    static constexpr const char* BABYUI_ICON_STAR5 = "3icon-12";
    static constexpr const char* BABYUI_ICON_STAR6 = "3icon-13";
    static constexpr const char* BABYUI_ICON_STAR7 = "3icon-14";
    static constexpr const char* BABYUI_ICON_STAR8 = "3icon-15";
    static constexpr const char* BABYUI_ICON_STAR9 = "3icon-16";
    static constexpr const char* BABYUI_ICON_STAR10 = "3icon-17";
    static constexpr const char* BABYUI_ICON_STAR11 = "3icon-18";
    static constexpr const char* BABYUI_ICON_STAR12 = "3icon-19";

    static constexpr const char* BABYUI_ICON_PHOTOCIRCLE = "37pic01";
    static constexpr const char* BABYUI_ICON_PHOTOBAR = "37pic02";
    static constexpr const char* BABYUI_ICON_ROTATION = "37btn01";

    // A function and not a constant, so that the font scale is read on each call: a scale of 0.5
    // gives the size 21. A format made earlier keeps its size if the scale changes.
    static platform::TextFormat TEXTFROMAT_42_1() {
        return {.size = 42 * toolkit::CPosUtil::fontscale, .color = 0x6F3A1B};
    }
};

} // namespace shell
