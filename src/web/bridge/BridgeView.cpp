/*
 * Places a live web view in the display list and lets its page and the application call each
 * other. The page speaks by opening special addresses, which onLocationChanging() stops and gives
 * to the bridge; the application speaks by loading the address that the bridge makes for call().
 * The image base class holds a snapshot that can stand in for the live view. Owners hear of pages,
 * readiness and snapshots through raise().
 */
#include "web/bridge/BridgeView.h"

#include "baselib/values/WebAddress.h"
#include "platform/clock/Clock.h"
#include "platform/core/Trace.h"
#include "platform/display/Container.h"
#include "web/bridge/Addresses.h"
#include "web/bridge/PageDisk.h"

#include <QRegularExpression>
#include <QUrl>

namespace web {

using platform::Event;
using platform::WebView;

namespace {

// "%E4" and "%u4E91" each become one character; nothing is read as UTF-8.
QString decodeBytes(const QString& text) {
    static const QRegularExpression escape("%(?:u([[:xdigit:]]{4})|([[:xdigit:]]{2}))");
    QString decoded;
    qsizetype done = 0;
    // Copies the text between escapes as it is: "a%20b" gives "a", a space, then "b" as the rest.
    // A "%" without valid digits matches nothing and stays.
    for (const QRegularExpressionMatch& match : escape.globalMatch(text)) {
        decoded += QStringView(text).mid(done, match.capturedStart() - done);
        // Only one of the two groups can match, and the last captured index tells which.
        decoded += QChar(match.captured(match.lastCapturedIndex()).toUShort(nullptr, 16));
        done = match.capturedEnd();
    }
    return decoded + text.mid(done);
}

QString fileAddress(const QString& path) {
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

} // namespace

BridgeView::BridgeView(const QRect& place, bool autoUpdate)
    : MyImageEx(nullptr, true), _autoUpdateProps(autoUpdate) {
    setTouchable(false);
    // The base setters are named outright because this class's own would also move the view port,
    // which is set from the same place below.
    MyImageEx::setX(place.x());
    MyImageEx::setY(place.y());
    _view.setViewPort(place);

    addCallback("___onDomReady", [this](const QJsonArray& arguments) {
        // A call with any other number of arguments is ignored; a null becomes an invalid
        // QVariant.
        if (arguments.size() == 1)
            raise(PageBridgeEvent::ON_DOM_READY,
                  arguments[0].isNull() ? QVariant() : arguments[0].toVariant());
    });
    addCallback("___onDeviceReady", [this](const QJsonArray&) { raise(PageBridgeEvent::DEVICE_READY); });
    addCallback("___getFilePaths", [](const QJsonArray&) {});

    _view.addEventListener(WebView::LocationChanging, this, &BridgeView::onLocationChanging);
    _view.addEventListener(WebView::Committed, this, &BridgeView::onCommitted);
    addEventListener(Event::AddedToStage, this, &BridgeView::onAddedToStage);
}

void BridgeView::dispose() {
    // The frame clock is shared, so a snapshot still waiting for its frame must be taken off it
    // here.
    platform::Clock::frames().removeEventListenersOf(this);
    _view.dispose();
    _bridge = {};
    MyImageEx::dispose();
}

// Loading

void BridgeView::loadLocalURL(const QString& link) {
    loadAddress(fileAddress(PageDisk::getFilePath(link)));
}

void BridgeView::loadString(const QString& text, const QString& contentType) {
    // The bridge's script goes only into HTML; other content is loaded unchanged.
    _view.loadString(contentType == "text/html" ? PageDisk::withScript(text) : text, contentType);
}

void BridgeView::loadLocalString(const QString& page) {
    loadAddress(fileAddress(PageDisk::createTempFile(page)));
}

// Place and visibility

void BridgeView::onAddedToStage() {
    // Runs for the first staging only, when the global position becomes known.
    removeEventListener(Event::AddedToStage, this, &BridgeView::onAddedToStage);
    moveViewPortToOrigin();
    applyVisibility();
    if (_autoUpdateProps)
        addEventListener(Event::RemovedFromStage, this, [this] { _view.setAttached(false); });
}

void BridgeView::moveViewPortToOrigin() {
    setViewPort({localToGlobal({0, 0}), viewPort().size()});
}

void BridgeView::setSize(int width, int height) {
    setViewPort({viewPort().topLeft(), QSizeF(width, height)});
}

void BridgeView::setX(double x) {
    MyImageEx::setX(x);
    // Shifts the view port by the gap between the two positions: at a global x of 100 and a port
    // at 40 it moves by 60, keeping its y and size.
    setViewPort(viewPort().translated(localToGlobal({0, 0}).x() - viewPort().x(), 0));
}

void BridgeView::setY(double y) {
    MyImageEx::setY(y);
    setViewPort(viewPort().translated(0, localToGlobal({0, 0}).y() - viewPort().y()));
}

void BridgeView::setVisible(bool visible) {
    MyImageEx::setVisible(visible);
    applyVisibility();
}

void BridgeView::setSnapShotVisible(bool visible) {
    _snapShotVisible = visible;
    requestRedraw();
    applyVisibility();
}

void BridgeView::applyVisibility() {
    // The live view is attached only on the stage, while visible and with the snapshot off;
    // paint() draws the picture only with the snapshot on.
    _view.setAttached(stage() && visible() && !_snapShotVisible);
}

void BridgeView::paint(QPainter& painter) const {
    if (_snapShotVisible)
        MyImageEx::paint(painter);
}

void BridgeView::getSnapShot() {
    if (const QImage picture = takePicture(); !picture.isNull() && parent()) {
        setTexture(platform::Texture::fromImage(picture));
        // The view port is in global coordinates, so its corners are converted to the parent's for
        // the picture to cover the same area.
        const QRectF place(parent()->globalToLocal(viewPort().topLeft()),
                           parent()->globalToLocal(viewPort().bottomRight()));
        MyImageEx::setX(place.x());
        MyImageEx::setY(place.y());
        MyImageEx::setSize(place.width(), place.height());
    }
    // Done even when no picture could be taken, so a caller waiting for ON_GET_SNAPSHOT still gets
    // it.
    platform::Clock::frames().addEventListener(Event::EnterFrame, this, &BridgeView::onSnapshotFrame);
}

void BridgeView::onSnapshotFrame() {
    // Off the stage the listener stays, and the event waits for the first frame back on it.
    if (!stage())
        return;
    platform::Clock::frames().removeEventListener(Event::EnterFrame, this, &BridgeView::onSnapshotFrame);
    raise(PageBridgeEvent::ON_GET_SNAPSHOT);
}

// The bridge

void BridgeView::call(const QString& name, PageBridgeExternal::Function onResult,
                      const QJsonArray& arguments) {
    // On any other page the call is dropped, and onResult is not handed to the bridge.
    if (isOwnPage(_view.pageLocation()))
        loadAddress(_bridge.call(name, std::move(onResult), arguments));
}

void BridgeView::addCallback(const QString& name, PageBridgeExternal::Function function) {
    _bridge.addCallback(name, std::move(function));
}

void BridgeView::onLocationChanging(Event& event) {
    const QString address = event.data().toString();
    if (baselib::isWebAddress(address)) {
        // Remembered so that onCommitted() does not announce the same address a second time.
        m_announced = address;
        announce(address);
        return;
    }

    const QString decoded = decodeBytes(address);
    // Compared with the decoded text, as the brackets may arrive as "%5B" and "%5D".
    const QString marker = PageDisk::SENDING_PROTOCOL + QString("[PageData]");
    const bool isMessage = decoded.startsWith(marker);
    if (!isMessage && !decoded.startsWith("applink:") && !decoded.startsWith("doclink:"))
        return;

    // Stopped before the page is checked: a message or link from a page that is not our own
    // neither loads nor has any effect.
    event.preventDefault();
    if (!isOwnPage(_view.pageLocation()))
        return;
    // Takes what follows the first marker, up to a second one if there is one.
    if (isMessage)
        _bridge.parseCallBack(decoded.section(marker, 1, 1));
    else
        followLocalLink(QUrl::fromPercentEncoding(address.toUtf8()));
}

// The link was decoded as UTF-8, unlike the text used for the prefix test: "%E4%BA%91" is one
// character here, but three from decodeBytes().
void BridgeView::followLocalLink(const QString& link) {
    try {
        loadLocalURL(link);
    } catch (const platform::Error& refusal) {
        platform::trace(refusal.text());
    }
}

void BridgeView::onCommitted(Event& event) {
    const QString address = event.data().toString();
    // The exchange empties m_announced on every commit. After announcing A, a commit of A is
    // silent, while a commit of B, as after a redirect, is announced.
    if (std::exchange(m_announced, {}) != address && baselib::isWebAddress(address))
        announce(address);
}

void BridgeView::announce(const QString& address) {
    // The event's data is the decoded address, and its address field keeps the raw one.
    raise(PageBridgeEvent::ON_DOM_READY, decodeBytes(address), address);
}

void BridgeView::raise(const char* type, const QVariant& data, const QString& address) {
    PageBridgeEvent event(type, false, data);
    event.address = address;
    dispatchEvent(event);
}

} // namespace web
