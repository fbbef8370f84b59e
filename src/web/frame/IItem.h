#pragma once

// A bar around a page. Every bar is a display object too, and strategies find it by that object's name.

namespace web {

class IItem {
public:
    virtual ~IItem() = default;

    // What the bar takes from the page, in stage pixels.
    virtual int viewheight() const = 0;

    // The frame enters, and leaves, the stage.
    virtual void create() = 0;
    virtual void clean() = 0;

    virtual void doshow() = 0;
    virtual void dohide() = 0;
};

// A height in base units, as whole stage pixels.
int stagePixels(double baseUnits);

} // namespace web
