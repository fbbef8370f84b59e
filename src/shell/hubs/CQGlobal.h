#pragma once

// Application-wide constants, and the values that start-up learns about the device.

#include <QString>

namespace shell {

class Orvik_KVZ7_APhone;

struct CQGlobal {
    CQGlobal() = delete;

    static inline Orvik_KVZ7_APhone* APP = nullptr;
    static inline QString APPTITLE;

    // The base design, in which code states positions, and the live design, in which layouts are drawn.
    static constexpr double UI_WIDTH = 640;
    static constexpr double UI_HEIGHT = 1136;
    static constexpr double UI_WIDTH_1125 = 1125;
    static constexpr double UI_HEIGHT_1125 = 2436;

    // The height from which bottom sheets slide in, in design units, and its excess over UI_HEIGHT.
    static inline double FULLSCREENHEIGHT = 0;
    static inline double FULLSCREENOFFSET = 0;

    static inline bool IS_IOS = false;
    static inline QString OS_NAME = QStringLiteral("ios");
    static inline QString APPVERSION = QStringLiteral("unknown");
    static inline QString PHONEVERSION;

    // The root of the server's web pages; it ends in "/".
    static const QString& SRV_ROOT();

    // The height of the system's status bar, in design units.
    static inline int SYSTEM_BAR = 40;

    // How far native text inputs are moved down over their layouts.
    static inline int statictxoffset = 30;

    // The stage, in pixels.
    static inline int VIEW_WIDTH = 640;
    static inline int VIEW_HEIGHT = 960;
};

} // namespace shell
