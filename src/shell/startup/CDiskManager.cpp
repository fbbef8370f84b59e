#include "shell/startup/CDiskManager.h"

#include "baselib/values/BigEndian.h"
#include "platform/core/Trace.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"
#include "shell/startup/CFilezip.h"

namespace shell {

using namespace platform;

namespace {

struct State : Object {
    CFilezip zip;
    bool pagesMissing = false;
    std::function<void()> waiting;
};

State& state() {
    static State state;
    return state;
}

} // namespace

void CDiskManager::initialize(const Stage* stage) {
    if (!stage)
        throw Error(NoStageError);

    const auto removeTemporaryFolder = [] { files::remove(temporaryFolder()); };
    Runtime::current().addEventListener(Runtime::Deactivate, &state(), removeTemporaryFolder);
    removeTemporaryFolder();

    state().pagesMissing = !markerIsCurrent();
    if (!state().pagesMissing)
        return;
    state().zip.unzip("html.zip", [] {
        state().pagesMissing = false;
        callOnce(state().waiting);
    });
}

void CDiskManager::whenUnpacked(std::function<void()> function) {
    if (state().pagesMissing)
        state().waiting = std::move(function);
    else
        function();
}

QString CDiskManager::markerPath() {
    return Runtime::current().storagePath() + "/pages.init";
}

bool CDiskManager::markerIsCurrent() {
    baselib::BigEndianReader marker(files::read(markerPath()).value_or(QByteArray()));
    return marker.readText() == Runtime::packageVersion();
}

QString CDiskManager::temporaryFolder() {
    return Runtime::current().storagePath() + "/PageTmp";
}

} // namespace shell
