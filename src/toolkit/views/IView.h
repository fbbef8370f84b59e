#pragma once

// A view that a scrolling screen builds and releases as it scrolls. Built, it holds its textures, texts and
// listeners; released, it holds none, while its children and its data stay.

#include <QRectF>

namespace toolkit {

class IView {
public:
    virtual ~IView() = default;

    // One of the two is called on every scroll step, so each returns at once when there is nothing to do.
    virtual void create() = 0;
    virtual void clean() = 0;

    // Disposes the view for good.
    virtual void disposed() = 0;

    virtual void draw() = 0;
    virtual bool inRange(const QRectF& rc) const = 0;

    // How many entries the view adds to its screen's position counter.
    virtual int getElement() const = 0;

    // The view's data has changed.
    virtual void dataupdate() = 0;
};

} // namespace toolkit
