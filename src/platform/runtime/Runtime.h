#pragma once

// The running application as the system sees it: its window and stage, its life cycle, its folders and its
// native services. There is one at a time.

#include "platform/core/EventDispatcher.h"

#include <QSize>

namespace platform {

class Stage;
class Window;
struct NativeServices;

class Runtime : public EventDispatcher {
public:
    // Minimising the window is deactivation; losing the focus is not.
    static constexpr const char* Activate = "activate";
    static constexpr const char* Deactivate = "deactivate";

    // The window was closed, or SIGTERM or SIGINT came. The run ends after the listeners.
    static constexpr const char* Exiting = "exiting";

    // The data is the key code. Escape is Back.
    static constexpr const char* KeyDown = "keyDown";
    static constexpr int KeyBack = 16777238;
    static constexpr int KeyHome = 36;

    static constexpr const char* NetworkChange = "networkChange";

    // Raised once, when the run starts; the data is the list of program arguments.
    static constexpr const char* Invoke = "invoke";

    enum class Drawing { Automatic, Raster, OpenGl };

    struct Options {
        QString title;
        QSize stageSize{1080, 2340};

        // Private storage. It is made if it is missing, readable by its owner only.
        QString storagePath;
        bool simulateServices = false;
        Drawing drawing = Drawing::Automatic;
    };

    // Holds Qt's application object. Make one first thing in main(), before any thread starts: it sets up the
    // environment, and afterwards nothing may add to it.
    class Process {
    public:
        Process(int& argc, char** argv);
        ~Process();

    private:
        struct State;
        std::unique_ptr<State> m_state;
    };

    // Opens the window.
    explicit Runtime(const Options& options);
    ~Runtime() override;

    static Runtime& current();

    // Runs the event loop until exit().
    int run();

    // Ends the run after the present handler, without raising Exiting.
    void exit();
    bool hasExited() const { return m_exited; }

    bool isActive() const { return m_active; }
    void setActive(bool active);

    // Raises Exiting, then exits.
    void requestExit();

    // Wishes that a phone would grant. A desktop window only remembers them.
    bool keepAwake = false;
    bool fullScreen = false;

    // Folders, without a final "/". The package lies beside the program.
    const QString& storagePath() const { return m_options.storagePath; }
    static QString packagePath();
    static QString documentsPath();

    // Where a program of this name keeps its data unless it is told otherwise.
    static QString defaultStoragePath(const QString& programName);

    static QString packageVersion();

    // The runtime presents itself as an Android phone.
    static QString versionText() { return "AND 1,0,0,0"; }

    // 36 characters: upper-case hexadecimal groups of 8, 4, 4, 4 and 12 digits.
    static QString createUuid();

    Stage& stage() const { return *m_stage; }
    NativeServices& services() const { return *m_services; }
    Window& window() const { return *m_window; }

private:
    void finishFrame(qint64 elapsed);

    Options m_options;
    std::shared_ptr<Stage> m_stage;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<NativeServices> m_services;
    bool m_active = true;
    bool m_exited = false;
};

} // namespace platform
