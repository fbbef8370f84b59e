#pragma once

// What the editable canvas asks of its selected unit when a touch ends.

namespace platform {
class DisplayObject;
}

namespace heartwords {

class ITouchUnit {
public:
    virtual ~ITouchUnit() = default;

    // True when the target is neither the unit nor its picture.
    virtual bool checkhittest(const platform::DisplayObject* target) const = 0;

    // Closes or mirrors the unit if the target is that button of its frame, then hides the frame.
    virtual void closeframe(const platform::DisplayObject* target) = 0;
};

} // namespace heartwords
