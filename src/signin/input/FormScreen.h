#pragma once

// The base of the screens on which account details are typed. Their fields are made once, in initialize(),
// and lie over a layout that is built at every show and disposed at every leave.

#include "platform/kit/TextInput.h"
#include "signin/input/NativeEntry.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/screens/CMControl7.h"

namespace signin {

class FormScreen : public toolkit::CMControl7 {
public:
    const platform::PropertyTable& properties() const override;

protected:
    using ButtonPtr = std::shared_ptr<toolkit::MyButtonEx>;
    using InputPtr = std::shared_ptr<platform::TextInput>;

    // The size is in live units.
    struct InputStyle {
        double size;
        quint32 promptColor;
        quint32 typedColor;
    };

    // The look of most inputs: 23 base units, with a pale prompt.
    static InputStyle plainStyle();

    void initialize() override;
    void removedFromStageHandler() override;

    // `place` is in base units, below the system bar. A password input is masked and takes 20 characters.
    InputPtr addInput(const QString& prompt, const QRectF& place, const InputStyle& style);
    InputPtr addPasswordInput(const QString& prompt, const QRectF& place, const InputStyle& style);
    NativeEntry* addEntry(const NativeEntry::Options& options);

    // A grey rule, placed like an input.
    void addRule(const QRectF& place);
    static void placeBelowBar(const platform::DisplayObjectPtr& object, const QRectF& place);

    // Builds the layout, connects its back button and opens the native fields.
    void showForm(const QString& layout);

    template <class Screen>
    void onTap(const ButtonPtr& button, void (Screen::*handler)()) {
        button->addEventListener(toolkit::MyButtonEx::Triggered, static_cast<Screen*>(this), handler);
    }

    // Makes the button raise a navigation event.
    void link(const ButtonPtr& button, const QString& event);

    // By default, leaves with "back".
    virtual void onBack();

    // Takes the native fields away at once and raises the event a moment later.
    void leaveWith(const QString& event, const QVariantMap& data = {});

    // A reply may come after the user has left; its toast is then dropped.
    void toast(const QString& text, std::function<void()> afterwards = nullptr);
    std::function<void(const QString&)> toastCallback();

    // Toasts the fault of an input check, if there is one.
    bool passes(const QString& fault);

    // For a request that ends the screen's task: toasts a refusal; after a success, toasts `notice`, if there
    // is one, and then leaves with "next".
    std::function<void(int, const QString&)> finishWith(const QString& notice);

    // The user agreement (true) or the privacy policy.
    void showLegalText(bool agreement);

    ButtonPtr _btnback;

private:
    void closeEntries();
    void coverEntries(bool covered);

    std::vector<std::unique_ptr<NativeEntry>> m_entries;
};

} // namespace signin
