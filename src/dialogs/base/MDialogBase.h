/*
 * Joins the popup protocol to a control, with an unsigned number as the result. Callers show it
 * with the inherited doModal and close it with an id, which reaches their handler once the popup
 * is gone. Subclasses read the protected styling after the setters have invalidated it.
 */
#pragma once

// The general popup: a kit control that closes with one of the standard result ids. It keeps styling for its
// subclasses and draws nothing itself.

#include "dialogs/base/Popup.h"
#include "platform/display/TextFormat.h"
#include "platform/display/Texture.h"
#include "platform/kit/Control.h"

#include <QMarginsF>

namespace dialogs {

class MDialogBase : public Popup<unsigned, platform::Control> {
public:
    // Each id is a bit of its own, so a set of buttons is their union: MB_OKCANCEL is 1 | 2 = 3,
    // and a set contains an id when `set & id` is not 0.
    enum : unsigned {
        IDOK = 1,
        IDCANCEL = 2,
        IDABORT = 4,
        IDRETRY = 8,
        IDIGNORE = 16,
        IDYES = 32,
        IDNO = 64,
        IDCLOSE = 128,
        IDHELP = 256,
        IDCONTINUE = 512,

        // Sets of buttons.
        MB_OK = IDOK,
        MB_OKCANCEL = IDOK | IDCANCEL,
        MB_ABORTRETRYIGNORE = IDABORT | IDRETRY | IDIGNORE,
        MB_YESNOCANCEL = IDYES | IDNO | IDCANCEL,
        MB_YESNO = IDYES | IDNO,
        MB_RETRYCANCEL = IDRETRY | IDCANCEL,
        MB_CANCELTRYCONTINUE = IDCANCEL | IDRETRY | IDCONTINUE,
    };

    using SkinFunction = std::function<platform::DisplayObjectPtr(MDialogBase&, const QString& state)>;

    // The first flag goes to the pop-up manager when the popup is removed. The second makes
    // isPopuped report false as soon as a close is pending.
    explicit MDialogBase(bool disposeAfterClose = true, bool closingAbandonable = false)
        : Popup(disposeAfterClose, closingAbandonable) {}

    // Hides the inherited method to give it a default, so a close without a code counts as a
    // cancel.
    bool closeDialog(unsigned exitCode = IDCANCEL) { return Popup::closeDialog(exitCode); }

    // A value that is no number counts as 0.
    void setPaddings(double left, double top, double right, double bottom, double controls);
    void setCloseBtnTextures(platform::TexturePtr up, platform::TexturePtr down, double width, double height);
    const platform::TextFormat& labelTextFormat() const { return _labelTextFromat; }
    void setLabelTextFormat(const platform::TextFormat& format);
    void setLabel(const QString& label);
    const SkinFunction& stateToSkinFunction() const { return _stateToSkinFunction; }
    void setStateToSkinFunction(SkinFunction function);

    // Gives the current skin the control's size.
    void scaleSkin();

    void dispose() override;

    bool autoFlatten = false;

protected:
    // A doModal during a pending close therefore throws, and the tweens of that close keep
    // running.
    bool abandonClosing() override { return false; }

    // This part, the close button and the label are disposed with the dialog, so they must not be
    // shared with another owner.
    platform::DisplayObjectPtr _currentSkin;
    std::optional<QSizeF> _originalSkinSize;
    SkinFunction _stateToSkinFunction;
    // In the order left, top, right, bottom, as setPaddings takes them.
    QMarginsF _padding{20, 20, 20, 20};
    double _paddingControls = 10;
    platform::DisplayObjectPtr _btnClose;
    platform::TexturePtr _btnCloseUp;
    platform::TexturePtr _btnCloseDown;
    QSizeF _btnCloseSize;
    platform::DisplayObjectPtr _labelRdrer;
    platform::TextFormat _labelTextFromat;
    QString _label;
};

} // namespace dialogs
