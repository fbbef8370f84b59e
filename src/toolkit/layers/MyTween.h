#pragma once

// A tween with operations over a whole chain: the tween and those reached through nextTween.

#include "platform/clock/Tween.h"

namespace toolkit {

class MyTween : public platform::Tween {
public:
    using Tween::Tween;
    using Ptr = std::shared_ptr<platform::Tween>;

    // Takes every tween of the chain off its clock (the shared one, unless `remove` is given), blanks it and
    // unlinks it. Null does nothing.
    static void CLEAN(Ptr root, const std::function<void(const Ptr&)>& remove = nullptr);

    // Whether no tween of the chain has anything left to do; true for null.
    static bool IS_DONE(Ptr root);
};

} // namespace toolkit
