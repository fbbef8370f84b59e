#pragma once

// The short notice that rises from the bottom, stays a moment and fades. There is only one: a new message
// replaces the one that shows, and drops its callback.

#include "dialogs/notices/CBaseEffect.h"

namespace toolkit {
class MyLabelEx;
}

namespace dialogs {

class CToast : public CBaseEffect {
public:
    // Plays when `parent` is, or comes, on the stage; a null parent shows nothing. `func` runs once the toast
    // has gone.
    static std::shared_ptr<CToast> show(platform::Container* parent, const QString& text,
                                        std::function<void()> func = nullptr);
    static std::shared_ptr<CToast> show(const platform::ContainerPtr& parent, const QString& text,
                                        std::function<void()> func = nullptr) {
        return show(parent.get(), text, std::move(func));
    }

    // Takes the toast out of `parent`, if it is there, without the callback.
    static void clean(const platform::Container* parent);
    static void clean(const platform::ContainerPtr& parent) { clean(parent.get()); }

    // A parent that is disposed with the toast inside must not silence the toast for good.
    void dispose() override;
    const platform::PropertyTable& properties() const override;

private:
    static const std::shared_ptr<CToast>& instance();

    void onStage() override;
    void fade();
    void finish();

    std::shared_ptr<toolkit::MyLabelEx> _txinfo;
    QString _txt;
};

} // namespace dialogs
