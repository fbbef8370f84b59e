#pragma once

// The bases of the models that screens poll. A load sets the dirty flag and calls CGlobalData::update(); the
// screen that shows the model redraws and clears the flag.

#include <functional>

namespace model {

struct DirtyFlag {
    bool bDirty = false;

    void setDirty(bool dirty) { bDirty = dirty; }
};

class CDataBase : public DirtyFlag {
public:
    CDataBase() = default;
    CDataBase(const CDataBase&) = delete;
    CDataBase& operator=(const CDataBase&) = delete;
    virtual ~CDataBase() = default;

    virtual void updateview() {
        if (updatefunc)
            updatefunc();
    }

    std::function<void()> updatefunc;
};

} // namespace model
