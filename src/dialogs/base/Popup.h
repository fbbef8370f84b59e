#pragma once

// The protocol of everything that the pop-up manager shows above the screens. doModal shows the popup and
// closeDialog hands a result to the opener's handler, always after the popup has gone. A popup whose
// onDestroy says no plays something first, and then calls closeDialogConfirm.

#include "platform/clock/AnimationClock.h"
#include "platform/core/Trace.h"
#include "platform/display/Container.h"
#include "platform/kit/PopUpManager.h"

namespace dialogs {

template <class Result, class Base = platform::Container>
class Popup : public Base {
public:
    using CloseHandler = std::function<void(Result)>;

    // Throws while a close is pending that the popup will not abandon.
    bool doModal(bool modal = true, CloseHandler closeHandler = nullptr) {
        const auto self = platform::sharedFrom(this);
        const bool reborn = _closing;
        if (reborn && !abandonClosing())
            throw platform::Error("dialog closing !");
        _closing = false;
        _closingCode = {};

        if (_isPopuped && modal != _isModal)
            platform::PopUpManager::removePopUp(self);
        if (!platform::PopUpManager::isPopUp(this))
            platform::PopUpManager::addPopUp(self, modal, false);
        _closeHandler = std::move(closeHandler);
        _isModal = modal;
        if constexpr (requires(Base & base) { base.validate(); })
            this->validate();
        _isPopuped = true;
        onCreate(reborn);
        if (_isPopuped)
            place();
        return true;
    }

    // False when the popup is not shown. While a close is pending, the new result is ignored.
    bool closeDialog(Result result) {
        if (!_isPopuped)
            return false;
        if (_closing)
            return true;
        _closing = true;
        _closingCode = std::move(result);
        if (onDestroy())
            closeDialogConfirm();
        return true;
    }

    void closeDialogConfirm() {
        if (!_closing)
            return;

        // The handler finds the popup alive, and in a state from which it may be shown again.
        const auto self = platform::sharedFrom(this);
        const auto handler = std::exchange(_closeHandler, nullptr);
        Result result = std::exchange(_closingCode, {});
        _closing = _isPopuped = _isModal = false;
        platform::PopUpManager::removePopUp(self, _disposeAfterClose);
        if (handler)
            handler(std::move(result));
    }

    bool isPopuped() const { return _isPopuped && !(_closing && _closingAbandonable); }
    bool closing() const { return _closing; }
    const Result& closingCode() const { return _closingCode; }
    bool closeingAbandonable() const { return _closingAbandonable; }
    const CloseHandler& getcloseHandler() const { return _closeHandler; }

    void dispose() override {
        _closeHandler = nullptr;
        Base::dispose();
    }

protected:
    explicit Popup(bool disposeAfterClose = true, bool closingAbandonable = false)
        : _disposeAfterClose(disposeAfterClose), _closingAbandonable(closingAbandonable) {}

    // `reborn` is true when a pending close was abandoned.
    virtual void onCreate(bool /*reborn*/) {}

    // The last step of doModal.
    virtual void place() { platform::PopUpManager::centerPopUp(*this); }

    // Whether the popup closes at once.
    virtual bool onDestroy() { return true; }

    // Whether the popup may be shown again while its close is pending.
    virtual bool abandonClosing() {
        platform::AnimationClock::shared().removeTweens(this);
        return true;
    }

private:
    CloseHandler _closeHandler;
    Result _closingCode{};
    bool _isPopuped = false;
    bool _isModal = false;
    bool _closing = false;
    bool _disposeAfterClose;
    bool _closingAbandonable;
};

} // namespace dialogs
