#pragma once

// Has the local web pages unpacked on the first start and after an update, and empties the web views'
// scratch folder whenever the application goes to the back.

#include <QString>

#include <functional>

namespace platform {
class Stage;
}

namespace shell {

class CDiskManager {
public:
    static constexpr const char* NoStageError =
        "PageDisk.initialize( stage ) :: You mus provide a valid stage instance";

    static void initialize(const platform::Stage* stage);

    // Runs `function` once the pages are in place: at once if they are, and never if the unpacking fails.
    static void whenUnpacked(std::function<void()> function);

    // The file that holds the version whose pages are in place.
    static QString markerPath();
    static bool markerIsCurrent();

    static QString temporaryFolder();
};

} // namespace shell
