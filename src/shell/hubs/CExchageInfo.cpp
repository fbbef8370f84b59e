/*
 * Gives the screens their assets and carries the device id to and from bytes. In setAssets() the
 * order matters: the theme and the layout builder are in place before the screen is configured and
 * the root starts building on them.
 */
#include "shell/hubs/CExchageInfo.h"

#include "baselib/values/BigEndian.h"
#include "platform/display/Stage.h"
#include "platform/kit/AssetStore.h"
#include "shell/hubs/CQApp.h"
#include "shell/root/CMain.h"
#include "shell/startup/CResConfig.h"
#include "toolkit/layoutbuilder/DefaultAssetMediator.h"
#include "toolkit/layoutbuilder/UIBuilder.h"

namespace shell {

CExchageInfo::CExchageInfo() : CSingleton(typeid(CExchageInfo), "comlib.qoz.data::CExchageInfo") {}

CExchageInfo& CExchageInfo::instance() {
    return getInstanceOrCreate<CExchageInfo>();
}

void CExchageInfo::setAssets(std::shared_ptr<platform::AssetStore> store, int scaleFactor) {
    m_assets = store;
    CQApp::THEME = store;
    CQApp::uiBuilder =
        std::make_shared<toolkit::UIBuilder>(std::make_shared<toolkit::DefaultAssetMediator>(store));
    CResConfig::configscreen(platform::Stage::current(), scaleFactor);
    // With no root yet, the store stays published but no screens are built here.
    if (CMain* root = CMain::instance())
        root->initializeHandler();
}

QByteArray CExchageInfo::save() const {
    baselib::BigEndianWriter writer;
    writer.writeText(guid);
    return writer.bytes();
}

bool CExchageInfo::load(const QByteArray& bytes) {
    // Read into a local first, so an empty text leaves the present guid alone.
    const QString stored = baselib::BigEndianReader(bytes).readText();
    if (stored.isEmpty())
        return false;
    guid = stored;
    return true;
}

} // namespace shell
