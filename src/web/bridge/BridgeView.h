#pragma once

// A native web view and its bridge, standing in the display tree as an image. The native view lies above
// everything that the tree draws, so the image can show a snapshot in its place while a sheet is up. Messages
// and calls pass only while the page is one of our own. Make one of the two kinds, CPageBridge or PageBridge.

#include "platform/web/WebView.h"
#include "toolkit/controls/MyImageEx.h"
#include "web/bridge/PageBridgeEvent.h"
#include "web/bridge/PageBridgeExternal.h"

namespace web {

class BridgeView : public toolkit::MyImageEx {
public:
    // Loads an address that is ready to be sent, such as one that the view has reported.
    void loadAddress(const QString& address) { _view.loadURL(address); }

    // An "applink:/" or "doclink:/" link; any other throws.
    void loadLocalURL(const QString& link);
    void loadString(const QString& text, const QString& contentType = "text/html");
    void loadLocalString(const QString& page);

    void reload() { _view.reload(); }
    void stop() { _view.stop(); }
    void historyBack() { _view.historyBack(); }
    void historyForward() { _view.historyForward(); }
    void assignFocus() { _view.assignFocus(); }
    bool isHistoryBackEnabled() const { return _view.isHistoryBackEnabled(); }
    bool isHistoryForwardEnabled() const { return _view.isHistoryForwardEnabled(); }
    QString location() const { return _view.location(); }
    QString title() const { return _view.title(); }

    // For its notifications: completion, location and focus.
    platform::WebView& nativeView() { return _view; }

    // In stage pixels. It follows the image only through setX, setY and the first entry into the stage.
    const QRectF& viewPort() const { return _view.viewPort(); }
    void setViewPort(const QRectF& viewPort) { _view.setViewPort(viewPort); }
    void setSize(int width, int height);
    void setX(double x) override;
    void setY(double y) override;

    void setVisible(bool visible) override;
    bool snapShotVisible() const { return _snapShotVisible; }
    void setSnapShotVisible(bool visible);

    // Makes the image a picture of the page, at the page's place. ON_GET_SNAPSHOT follows on the next frame.
    void getSnapShot();

    void call(const QString& name, PageBridgeExternal::Function onResult = nullptr,
              const QJsonArray& arguments = {});
    void addCallback(const QString& name, PageBridgeExternal::Function function);

    // Ends the page. It is safe inside one of the page's messages.
    void dispose() override;

protected:
    // With `autoUpdate`, leaving the stage detaches the native view.
    BridgeView(const QRect& place, bool autoUpdate);

    void applyVisibility();
    void paint(QPainter& painter) const override;

    // A null picture keeps the earlier snapshot.
    virtual QImage takePicture() { return _view.drawToBitmap(); }

    platform::WebView _view;

private:
    void onAddedToStage();
    void moveViewPortToOrigin();
    void onLocationChanging(platform::Event& event);
    void onCommitted(platform::Event& event);
    void followLocalLink(const QString& link);
    void onSnapshotFrame();
    void announce(const QString& address);
    void raise(const char* type, const QVariant& data = {}, const QString& address = {});

    PageBridgeExternal _bridge;
    bool _snapShotVisible = false;
    bool _autoUpdateProps;

    // The navigation that was announced when it started, and needs no second word when it commits.
    QString m_announced;
};

} // namespace web
