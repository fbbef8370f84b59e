#pragma once

// Loads the package's textures and layouts into one store, in two batches: what the start screen needs, and
// then the rest behind it.

#include <functional>
#include <memory>

namespace platform {
class AssetStore;
class Stage;
} // namespace platform

namespace shell {

class CAuxPhone {
public:
    using StorePtr = std::shared_ptr<platform::AssetStore>;

    static int checkscaleFactor(const platform::Stage&) { return 2; }

    // The first batch, into a new store that this object keeps.
    void loadAssets(int scaleFactor, std::function<void(const StorePtr&)> completion);
    static void loadAssets2(int scaleFactor, const StorePtr& store,
                            std::function<void()> completion = nullptr);

private:
    StorePtr m_store;
};

} // namespace shell
