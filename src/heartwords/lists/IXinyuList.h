#pragma once

// What the picker panel asks of each of its lists. Every list also has data() and setData(), over entries of
// its own type, and bubbles "saux_selectedChanged" when one is picked.

#include <QString>

namespace heartwords {

class IXinyuList {
public:
    virtual ~IXinyuList() = default;

    virtual const QString& name() const = 0;

    // Builds the rows from the data, and releases them. Neither does anything twice.
    virtual void create() = 0;
    virtual void clean() = 0;

    virtual void doshow() = 0;
    virtual void dohide() = 0;

    // Sets the height of the visible band.
    virtual void listheight(int h) = 0;
};

} // namespace heartwords
