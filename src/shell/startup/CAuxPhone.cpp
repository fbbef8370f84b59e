#include "shell/startup/CAuxPhone.h"

#include "platform/core/Trace.h"
#include "platform/kit/AssetStore.h"
#include "platform/runtime/Runtime.h"

namespace shell {

using namespace platform;

namespace {

void loadBatch(AssetStore& store, const QStringList& folders, int scaleFactor,
               std::function<void()> completion) {
    for (const QString& folder : folders)
        store.enqueue(Runtime::packagePath() + '/' + folder.arg(scaleFactor));
    store.loadQueue({
        .onComplete = std::move(completion),
        .onError = [](const QString& error) { trace("Error while loading assets: " + error); },
        .onProgress = [](double ratio) { trace("Loading assets: " + QString::number(ratio)); },
    });
}

} // namespace

void CAuxPhone::loadAssets(int scaleFactor, std::function<void(const StorePtr&)> completion) {
    m_store = std::make_shared<AssetStore>();
    loadBatch(*m_store, {"textures/%1x", "layouts/%1x"}, scaleFactor,
              [store = std::weak_ptr(m_store), completion] { completion(store.lock()); });
}

void CAuxPhone::loadAssets2(int scaleFactor, const StorePtr& store, std::function<void()> completion) {
    loadBatch(*store, {"textures1/%1x", "layouts1/%1x"}, scaleFactor, [completion] {
        trace("load res finished!");
        if (completion)
            completion();
    });
}

} // namespace shell
