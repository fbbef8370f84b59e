/*
 * Stores the styling of a popup and marks what has changed, so the setters draw nothing: each one
 * invalidates the style, data or skin flag. On disposal the parts and references held here go
 * before the base class cleans up.
 */
#include "dialogs/base/MDialogBase.h"

#include "toolkit/controls/DisplayCtrlAux.h"

#include <cmath>

namespace dialogs {

using namespace platform;

void MDialogBase::setPaddings(double left, double top, double right, double bottom, double controls) {
    const auto number = [](double value) { return std::isnan(value) ? 0 : value; };
    _padding = {number(left), number(top), number(right), number(bottom)};
    _paddingControls = number(controls);
    invalidate(FlagStyles);
}

void MDialogBase::setCloseBtnTextures(TexturePtr up, TexturePtr down, double width, double height) {
    _btnCloseUp = std::move(up);
    _btnCloseDown = std::move(down);
    _btnCloseSize = {width, height};
    invalidate(FlagStyles);
}

void MDialogBase::setLabelTextFormat(const TextFormat& format) {
    // The exchange stores the new format and returns the old one, so setting an equal format
    // invalidates nothing.
    if (std::exchange(_labelTextFromat, format) != format)
        invalidate(FlagStyles);
}

void MDialogBase::setLabel(const QString& label) {
    if (std::exchange(_label, label) != label)
        invalidate(FlagData);
}

void MDialogBase::setStateToSkinFunction(SkinFunction function) {
    _stateToSkinFunction = std::move(function);
    invalidate(FlagSkin);
}

void MDialogBase::scaleSkin() {
    if (_currentSkin)
        _currentSkin->setSize(width(), height());
}

void MDialogBase::dispose() {
    // Each field is emptied before its part is disposed, so the dialog never points at a disposed
    // part.
    for (DisplayObjectPtr* part : {&_currentSkin, &_btnClose, &_labelRdrer})
        toolkit::DisplayCtrlAux::disposeAux(std::exchange(*part, nullptr));
    // The function may have captured objects, which would stay alive as long as it is held.
    _stateToSkinFunction = nullptr;
    _btnCloseUp = _btnCloseDown = nullptr;
    _originalSkinSize.reset();
    Popup::dispose();
}

} // namespace dialogs
