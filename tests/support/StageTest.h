#pragma once

// The fixture under every test that needs a runtime: a window without a display, temporary storage, a clock
// that only the test moves and scripted native services. Points are stage pixels, and input goes through
// the window as a person's would.
//
// A test fails if a handler ended with an exception or the asset store was asked for a name that it lacks,
// unless the test expects that line with expectTrace().

#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "support/Printers.h"
#include "support/ScriptedServices.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace platform {
class AssetStore;
class WebView;
} // namespace platform

namespace support {

class StageTest : public testing::Test {
protected:
    explicit StageTest(QSize stageSize = {1080, 2340});
    ~StageTest() override;

    platform::Runtime& runtime() const { return *m_runtime; }
    platform::Stage& stage() const { return m_runtime->stage(); }
    ScriptedServices& services() const { return *m_services; }

    // Puts the desktop's own alert, date picker, video player and simulated services back.
    void useDesktopServices();

    // A path in private storage.
    QString storagePath(const QString& relative = {}) const;

    // Both batches of the package, loaded.
    std::shared_ptr<platform::AssetStore> loadPackageAssets();

    // Time

    // Runs frames until that much time has passed on the clock. It does not wait for anything real.
    void advance(qint64 milliseconds);
    void frame() { advance(16); }

    // Waits for real work (the network, a page, a sound) while the clock keeps pace with real time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, qint64 deadline = 60000);

    // Waits until no HTTP exchange or work in the background is under way, with the clock standing still,
    // then runs a frame.
    void settle();

    // Input

    void press(const QPointF& point);
    void moveTo(const QPointF& point);
    void release(const QPointF& point);

    // A tap takes two frames.
    void tap(const QPointF& point);

    // Taps the middle of an object, and fails the test when there is none or it is off the stage.
    void tap(const platform::DisplayObject* object);
    void tap(const platform::DisplayObjectPtr& object) { tap(object.get()); }
    void tapNamed(const QString& name);
    void tapText(const QString& text);
    void tapTexture(const QString& textureName);

    // Moves evenly, frame by frame. A drag rests before it lets go; a fling lets go in motion.
    void drag(const QPointF& from, const QPointF& to, qint64 milliseconds = 400);
    void fling(const QPointF& from, const QPointF& to, qint64 milliseconds = 100);

    // Fingers that change together, then a frame.
    void touch(const std::vector<platform::Stage::Input>& fingers);

    // Types into whatever has the focus; "\b" is Backspace and "\n" is Return.
    void type(const QString& text);
    void pressBack();

    // Presses a button of a desktop service's sheet, by its caption or its accessible name.
    void tapNativeButton(const QString& caption);

    // Finding. Only what shows is found, the frontmost first; null when there is nothing.

    platform::DisplayObject* findNamed(const QString& name) const;
    platform::DisplayObject* findText(const QString& text) const;
    platform::DisplayObject* findTexture(const QString& textureName) const;
    std::vector<platform::DisplayObject*>
    findAll(const std::function<bool(platform::DisplayObject&)>& matches) const;

    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (auto* object : findAll([](auto& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; }))
            found.push_back(dynamic_cast<T*>(object));
        return found;
    }

    // Whether any text that shows contains this one.
    bool showsText(const QString& part) const;
    QStringList shownTexts() const;
    static QPointF centreOf(const platform::DisplayObject* object);

    // Pages

    // Runs a script in a page and waits for its value.
    QVariant evaluate(platform::WebView& view, const QString& script);

    // Waits for the element, scrolls it into view and taps it through the window.
    void tapInPage(platform::WebView& view, const QString& selector);

    // Looking

    // The window with its native views, saved as "screenshots/<name>.png" in the build folder.
    QImage screenshot(const QString& name);

    const QStringList& traced() const { return m_traced; }

    // Allows trace lines that contain this text, and fails the test if none comes.
    void expectTrace(const QString& part) { m_expectedTraces << part; }

private:
    void awaitPainted(platform::WebView& view);
    void glide(const QPointF& from, const QPointF& to, qint64 milliseconds);

    QTemporaryDir m_folder;
    QStringList m_traced;
    QStringList m_expectedTraces;
    std::unique_ptr<platform::Runtime> m_runtime;
    platform::NativeServices m_desktopServices;
    std::unique_ptr<ScriptedServices> m_services;
};

} // namespace support
