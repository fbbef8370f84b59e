#include "personal/photo/FixedPicture.h"

#include "baselib/values/StoragePath.h"
#include "media/cache/CMainData.h"
#include "media/cache/CNCacheTable.h"
#include "media/pictures/CLoadFile.h"
#include "platform/runtime/Files.h"

namespace personal {

using media::CMainData;

void forgetFixedPicture(const QString& file) {
    std::erase_if(CMainData::g_ncacheTable->aCacheTable,
                  [&](const media::CacheEntry& entry) { return entry.pic == file; });
}

void loadIntoFixedPicture(media::CLoadFile& loader, const QString& url, const QString& file) {
    const auto stored = baselib::storagePath(CMainData::g_ncacheTable->checkurl(url));
    if (!stored || !platform::files::exists(*stored))
        forgetFixedPicture(file);
    loader.loadpic(url, file);
}

} // namespace personal
