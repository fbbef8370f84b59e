#pragma once

// Placement in design units. Code states positions in the base design of 640 × 1136, and setPos scales them
// into the live design of 1125 × 2436. Positions and sizes lose their fractions before anything else.

#include <QRectF>

#include <memory>

namespace platform {
class DisplayObject;
}

namespace toolkit {

struct CPosUtil {
    CPosUtil() = delete;

    // A display object by plain or by shared pointer. Null is ignored.
    struct Target {
        Target(platform::DisplayObject* plain) : object(plain) {}
        template <class T>
        Target(const std::shared_ptr<T>& shared) : object(shared.get()) {}

        platform::DisplayObject* object;
    };

    // As a width or height: leave it as it is.
    static constexpr double Keep = -1;

    // Set once at start-up, before any screen is built.
    static inline bool g_bscale = false;
    static inline int designwidth = 0;
    static inline int designheight = 0;

    // Stage pixels per live unit.
    static inline double viewscalex = 1;
    static inline double viewscaley = 1;

    // Live units per base unit; setPos applies mainscale to both axes.
    static inline double scalex = 1;
    static inline double scaley = 1;
    static inline double mainscale = 1;
    static inline double fontscale = 1;

    static inline int offsetval = 0;
    static inline int bottomoffsetval = 0;

    // In base units.
    static void setPos(Target ob, double x, double y, double width = Keep, double height = Keep);

    // In live units.
    static void setPos_def(Target ob, double x, double y, double width = Keep, double height = Keep);

    static void posclone(Target dest, Target origin);
    static int getfontsize(int size);

    // By how many live units the stage is taller than the design; negative when it is shorter.
    static double calculate_height_offset(double stageHeight);

    // The size of the design in force.
    static double getWidth();
    static double getHeight();

    // How much of the design's height the stage shows, in live units.
    static double visibleHeight();

    static QRectF getrect(double x, double y, double width = Keep, double height = Keep);

    // What screens add above their headers.
    static int topoffset() { return 20; }
};

} // namespace toolkit
