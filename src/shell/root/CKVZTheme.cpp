/*
 * Each look is a function that gives an indicator its two symbols, its spacing and its touch size.
 * The theme registers one without a name and one under a name, both during construction.
 */
#include "shell/root/CKVZTheme.h"

#include "platform/display/Image.h"
#include "platform/kit/PageIndicator.h"
#include "shell/hubs/CQApp.h"

namespace shell {

using platform::PageIndicator;

namespace {

constexpr double Gap = 8;
constexpr double Padding = 8;
constexpr QSizeF MinTouchSize{24, 24};

PageIndicator::SymbolFactory symbol(const QString& name) {
    // The texture is looked up once, when the factory is made, and each call then builds a new
    // image from it.
    return [texture = CQApp::texture(name)] { return std::make_shared<platform::Image>(texture); };
}

std::function<void(PageIndicator&)> dots(const QString& normalTexture, const QString& selectedTexture) {
    return [normal = symbol(normalTexture), selected = symbol(selectedTexture)](PageIndicator& indicator) {
        indicator.setSymbolFactories(normal, selected);
        indicator.setGap(Gap);
        indicator.setPadding(Padding);
        indicator.setMinTouchSize(MinTouchSize);
    };
}

} // namespace

void CKVZTheme::onInit() {
    setStyle<PageIndicator>({}, dots("selicon03a", "selicon03"));
    setStyle<PageIndicator>("PageNavigator", dots("4_05", "4_03"));
}

} // namespace shell
