#pragma once

// The real application, on temporary storage, against a stand-in of its own. The hubs are static, so a
// process holds one start. Prepare the server and the storage first, then start:
//
//     TEST_F(SettingsTest, ShowsTheVersion) {
//         startSignedIn();
//         show("settings");
//         EXPECT_TRUE(showsText("3.2.1"));
//     }
//
// For the short stage, give a fixture the constructor `AppTest(ShortStage)`.

#include "standin/Server.h"
#include "support/StageTest.h"

namespace platform {
class Control;
}

namespace support {

class AppTest : public StageTest {
protected:
    static constexpr QSize TallStage{1080, 2340};
    static constexpr QSize ShortStage{1080, 1920};

    // The id in "reg.dat" of a device that has run before.
    static constexpr const char* DeviceId = "0A1B2C3D-1111-4222-8333-444455556666";

    enum class Device { New, Guest, SignedIn };

    explicit AppTest(QSize stageSize = TallStage);
    ~AppTest() override;

    standin::Server& server() { return m_server; }

    // One call each. They end past the start screen, with both asset batches and all content loaded.

    void startAsGuest();
    void startSignedIn();

    // A first run: agrees and skips the registration.
    void startAsNewGuest();

    // A first run that has agreed, and still shows the start screen's choices.
    void startAsNewDevice();

    // The same in steps

    // Makes the storage and the server know the device.
    void prepare(Device device);

    // Shows the splash.
    virtual void launch();

    // Launches, and runs until the start screen shows and both batches have loaded. Waits for no reply.
    void launchToStartScreen();

    // Prepares, launches and waits for every reply; a known device then shows the advert.
    void reachStartScreen(Device device);

    void acceptAgreement();

    // Screens

    // Fails the test for an id that is not registered. Waits for the requests that the screen sends.
    void show(const QString& screenId);
    QString activeScreenId() const;

    // Null for an id that is not registered.
    platform::Control* screen(const QString& screenId) const;

    template <class Screen>
    Screen* screen(const QString& screenId) const {
        return dynamic_cast<Screen*>(screen(screenId));
    }

    // Raises a navigation event on the active screen, as one of its controls would.
    void raise(const QString& type, const QVariantMap& data = {});

    // Private storage. A missing file reads as empty.

    void writeStorage(const QString& relative, const QByteArray& bytes);
    QByteArray readStorage(const QString& relative) const;
    bool storageHas(const QString& relative) const;

    // The server's account of this device.
    standin::Account account() const;

private:
    virtual void skipAdvert();

    standin::Server m_server;
};

} // namespace support
