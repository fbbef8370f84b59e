#pragma once

// The caches that the whole application shares. Each is made at its first use and reached with "->".

#include "model/base/Lazy.h"

namespace media {

class CDLCacheTable;
class CDownloadManager;
class CNCacheTable;
class CPreNCacheTable;

struct CMainData {
    // Stored pictures and stored media.
    static const model::Lazy<CNCacheTable> g_ncacheTable;
    static const model::Lazy<CDLCacheTable> g_dlcacheTable;

    // Pictures on their way, and what fetches them.
    static const model::Lazy<CPreNCacheTable> g_prencacheTable;
    static const model::Lazy<CDownloadManager> g_downloadManager;
};

} // namespace media
