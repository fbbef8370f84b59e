#pragma once

// The base of the dialogs that a screen shows on its own panel layer: a layout over a dim backdrop that
// takes every touch. A dialog is made for one opening and builds its content when it reaches the stage.
//
//     void CMyDlg::showDLG(Container& parent, CloseHandler handler) { open<CMyDlg>(parent, handler); }
//
//     void CMyDlg::onStage() {
//         CEffectDlg::onStage();
//         buildAsset("mine");
//         closeOn(_btnok, "1");
//         popIn();
//     }

#include "platform/display/Container.h"

namespace platform {
class Quad;
}

namespace toolkit {
class MyButtonEx;
class MyImageEx;
class MyLabelEx;
} // namespace toolkit

namespace dialogs {

class CBaseDlg : public platform::Container {
public:
    // The result is an invalid variant when the dialog set none.
    using CloseHandler = std::function<void(const QVariant& result)>;

    CBaseDlg();

    const QVariant& result() const { return _result; }

    // Calls the handler while the dialog still shows, then takes the dialog away. Only the first call counts.
    void closeDialog();
    bool isClosed() const { return m_closed; }

    void dispose() override;

    CloseHandler closeHandler;

    // The content; null while the dialog is off the stage.
    platform::ContainerPtr asset;

protected:
    // Makes a dialog and adds it to `parent`.
    template <class Dialog, class... Arguments>
    static std::shared_ptr<Dialog> open(platform::Container& parent, CloseHandler handler,
                                        Arguments&&... arguments) {
        const auto dialog = std::make_shared<Dialog>(std::forward<Arguments>(arguments)...);
        dialog->closeHandler = std::move(handler);
        parent.addChild(dialog);
        return dialog;
    }

    // An override calls these first. Leaving the stage releases the content with its listeners; a dialog
    // that comes back with its screen builds it again.
    virtual void onStage();
    virtual void onRemoveStage();

    // Builds the layout with this dialog as binder, and adds it as `asset`.
    void buildAsset(const QString& layoutName);

    void closeWith(const QVariant& result);
    void closeOn(const std::shared_ptr<toolkit::MyButtonEx>& button, const QVariant& result = {});

    QVariant _result;
    std::shared_ptr<platform::Quad> quad;

private:
    void releaseAsset();

    bool m_closed = false;
};

} // namespace dialogs
