#pragma once

// Fits the design to the stage: the live design of 1125 × 2436 units fills the stage's width.

namespace platform {
class Stage;
}

namespace shell {

struct CResConfig {
    CResConfig() = delete;

    // The scale factor of the assets.
    static inline int mode = 0;

    // The root's scale.
    static inline double scaleX = 1;
    static inline double scaleY = 1;

    // Also sets the figures of CPosUtil and CQGlobal, and the offset of the layout builder if there is one.
    static void configscreen(const platform::Stage& stage, int scaleFactor);
};

} // namespace shell
