#pragma once

// The entry object. Once it lies on the stage's overlay it shows the splash and starts everything else; from
// then on it owns the life cycle: activation, the Back key, the exit and network changes.

#include "platform/clock/Timer.h"
#include "platform/display/Container.h"
#include "shell/native/NativeCalls.h"
#include "shell/startup/CAuxPhone.h"

namespace shell {

class Orvik_KVZ7_APhone : public platform::Container {
public:
    Orvik_KVZ7_APhone();
    ~Orvik_KVZ7_APhone() override;

    // Starts the application in the current runtime, whose stage then owns it.
    static void launch();

    // Null outside a run.
    static Orvik_KVZ7_APhone* instance();

    // Asks first. With `deleteflag`, the next start is that of a new device.
    void applicationExit(bool deleteflag = false);

    // Takes the splash away.
    void clearChildren();

protected:
    // The first asset batch has loaded: builds the interface and loads the second batch behind it.
    virtual void startGame(const CAuxPhone::StorePtr& assets);

private:
    void onAttached();
    void showSplash();
    void startApplication();
    void listenToRuntime();
    void fitDisplay();
    void onContextCreated();
    void createRoot();
    void onFirstcomplete();

    // The device id and its file.
    void CheckAGKenChain();
    static bool load();
    static void save();
    static void deletefile();

    void onActivate();
    void onDeactivate();
    void onKeyDown(platform::Event& event);
    void onNetworkChange();

    NativeCalls m_native;
    CAuxPhone m_assets;
    platform::Timer m_time{this};
};

} // namespace shell
