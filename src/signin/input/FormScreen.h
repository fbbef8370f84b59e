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

    // A native field that is placed and scaled like an input.
    NativeEntry* addScaledEntry(const QString& prompt, platform::Keyboard keyboard, int maxChars,
                                const QRectF& place);

    // A grey rule, placed like an input.
    void addRule(const QRectF& place);
    static void placeBelowBar(const platform::DisplayObjectPtr& object, const QRectF& place);

    // Builds the layout, connects its back button and opens the native fields.
    void showForm(const QString& layout);

    template <class Screen>
    void onTap(const ButtonPtr& button, void (Screen::*handler)()) {
        button->addEventListener(toolkit::MyButtonEx::Triggered, static_cast<Screen*>(this), handler);
    }

    void onTap(const ButtonPtr& button, std::function<void()> handler);

    // Makes the button raise a navigation event.
    void link(const ButtonPtr& button, const QString& event);

    // By default, leaves with "back".
    virtual void onBack();

    // Takes the native fields away at once and raises the event a moment later.
    void leaveWith(const QString& event, const QVariantMap& data = {});

    // A reply may come after the user has left; its toast is then dropped.
    void toast(const QString& text);
    std::function<void(const QString&)> toastCallback();

    // The screen's task is over: toasts the notice, if there is one, and goes on when it has gone. Nothing
    // else is toasted meanwhile, since the newer toast would cancel the going on.
    void conclude(const QString& notice, std::function<void()> goOn);

    // Toasts the fault of an input check, if there is one.
    bool passes(const QString& fault);

    // The callback for such a task's request: it toasts a refusal, or concludes and leaves with "next".
    std::function<void(int, const QString&)> finishWith(const QString& notice);

    // The tick box by which the user accepts the two legal texts, and the button that waits for it.
    struct ConsentRow {
        ButtonPtr unticked;
        ButtonPtr ticked;
        ButtonPtr agreementLink;
        ButtonPtr privacyLink;
        platform::DisplayObjectPtr note;
        ButtonPtr gated;
    };

    // It starts unticked.
    void showConsent(const ConsentRow& row);

    ButtonPtr _btnback;

private:
    bool concluding();
    void setConsent(bool given);
    void showLegalText(bool agreement);
    void closeEntries();
    void coverEntries(bool covered);

    std::vector<std::unique_ptr<NativeEntry>> m_entries;
    ConsentRow m_consent;
    bool m_concluding = false;
};

} // namespace signin
