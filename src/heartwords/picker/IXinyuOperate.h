#pragma once

// The strategy of one tab of the picker panel. It lives from one tab switch to the next.

namespace heartwords {

class IXinyuOperate {
public:
    virtual ~IXinyuOperate() = default;

    // Takes the panel's lists over.
    virtual void run() = 0;

    // Refills the tags from the model; the chosen one stays.
    virtual void update() = 0;

    // Stops listening to the lists.
    virtual void doclean() = 0;
};

} // namespace heartwords
