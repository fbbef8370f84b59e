/*
 * constinit sets the shared handles up before any dynamic initialization runs, so code in another
 * static initializer finds them ready, whatever the order in which the source files are
 * initialized.
 */
#include "media/cache/CMainData.h"

#include "media/cache/CDLCacheTable.h"
#include "media/cache/CNCacheTable.h"
#include "media/cache/CPreNCacheTable.h"
#include "media/pictures/CDownloadManager.h"

namespace media {

using model::Lazy;

constinit const Lazy<CNCacheTable> CMainData::g_ncacheTable = Lazy<CNCacheTable>::single();
constinit const Lazy<CDLCacheTable> CMainData::g_dlcacheTable = Lazy<CDLCacheTable>::single();
constinit const Lazy<CPreNCacheTable> CMainData::g_prencacheTable = Lazy<CPreNCacheTable>::single();
constinit const Lazy<CDownloadManager> CMainData::g_downloadManager = Lazy<CDownloadManager>::single();

} // namespace media
