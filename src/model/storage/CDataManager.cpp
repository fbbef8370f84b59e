/*
 * Writes and reads the save file as the version text followed by a fixed run of sections, with one
 * list serving both directions. Saving gathers the whole file in memory before writing it once.
 * Loading first compares the stored version with the running one, since that decides how many
 * sections are read, and stops at the first failure. The same comparison tells whether the
 * announced version is newer.
 */
#include "model/storage/CDataManager.h"

#include "baselib/values/Numbers.h"
#include "media/cache/CDLCacheTable.h"
#include "media/cache/CMainData.h"
#include "media/cache/CNCacheTable.h"
#include "model/adverts/CIntrodata.h"
#include "model/downloads/CDownLoadData.h"
#include "model/home/CBarData.h"
#include "model/legacy/CFavDLData.h"
#include "model/parenting/CHParentData.h"
#include "model/storage/Records.h"
#include "model/user/CUserInfo.h"
#include "platform/core/Trace.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CLog.h"
#include "shell/hubs/CQApp.h"

#include <array>
#include <cmath>

namespace model {

using media::CMainData;
using shell::CGlobalData;

namespace {

struct Section {
    const char* failure;
    std::function<void(Writer&)> save;
    std::function<void(Reader&)> load;
};

template <class Model>
Section sectionOf(const Lazy<Model>& stored, const char* failure) {
    return {failure, [&stored](Writer& out) { stored->save(out); },
            [&stored](Reader& in) { stored->load(in); }};
}

// The file is the version text and then these, with no lengths or markers between them.
std::vector<Section> sections() {
    // The order is the file layout. The first five, g_userinfo to g_dlcacheTable, are also the
    // ones read after an upgrade, so moving a section can change what an upgrade keeps.
    return {
        sectionOf(CGlobalData::g_userinfo, "CUserInfo load is Error!"),
        sectionOf(CGlobalData::g_dldata, "CDownLoadData load is Error"),
        sectionOf(CGlobalData::g_introdata, "CIntrodata load is Error!"),
        sectionOf(CMainData::g_ncacheTable, "CNCacheTable load is Error!"),
        sectionOf(CMainData::g_dlcacheTable, "CDLCacheTable load is Error!"),
        sectionOf(CGlobalData::g_favdata, "CFavDLData load is Error!"),
        sectionOf(CGlobalData::g_firstintrodata, "CFirstIntroData load is Error!"),
        sectionOf(CGlobalData::g_hparentdata, "CHParentData BTN load is Error!"),
        {"load file failed!", [](Writer& out) { out.writeBool(shell::CQApp::bnetworkflag); },
         [](Reader& in) { readField(in, shell::CQApp::bnetworkflag); }},
        sectionOf(CGlobalData::g_bardata, "CBarData load is Error!"),
    };
}

// The later sections of an older version's file may have another layout.
constexpr std::size_t SectionsKeptOnUpgrade = 5;

using Version = std::array<double, 3>;

// A part that is no number makes the whole version 0.0.0.
std::optional<Version> parseVersion(const QString& text) {
    const QStringList parts = text.split('.');
    if (parts.size() < 3)
        return std::nullopt;
    const Version version{baselib::parseNumber(parts[0]), baselib::parseNumber(parts[1]),
                          baselib::parseNumber(parts[2])};
    const bool numeric =
        std::all_of(version.begin(), version.end(), [](double part) { return std::isfinite(part); });
    return numeric ? version : Version{};
}

QString inStorage(const QString& name) {
    return platform::Runtime::current().storagePath() + '/' + name;
}

} // namespace

// `m_version` is declared first and so is already set when `m_onlineversion` copies it; while both
// are equal, isNewVersion is false.
CDataManager::CDataManager() : m_version(platform::Runtime::packageVersion()), m_onlineversion(m_version) {
    shell::CLog::instance().logObject("model::CDataManager",
                                      "version:" + m_version + "$onlineversion:" + m_onlineversion);
}

void CDataManager::save() {
    Writer out;
    out.writeText(m_version);
    for (const Section& section : sections())
        section.save(out);
    if (!platform::files::write(inStorage(m_savefile), out.bytes()))
        platform::trace("save file failed！");
}

void CDataManager::load() {
    const auto bytes = platform::files::read(inStorage(m_savefile));
    if (!bytes)
        return;
    Reader in(*bytes);
    // Reading the version also moves the reader to the first section, so this has to come before
    // any section is loaded.
    const bool upgraded = isNewVersion1(m_version, in.readText());
    bsavefile = !upgraded;
    if (!in.ok()) {
        platform::trace("load file failed!");
        return;
    }

    std::vector<Section> wanted = sections();
    if (upgraded)
        wanted.resize(SectionsKeptOnUpgrade);
    for (const Section& section : wanted) {
        section.load(in);
        if (!in.ok()) {
            platform::trace(section.failure);
            // Without lengths or markers there is no way to find where the next section begins, so
            // the rest is given up.
            break;
        }
    }
    // The table is loaded and then emptied, not skipped, because g_dlcacheTable lies behind it and
    // can be reached only by reading through it.
    if (upgraded)
        CMainData::g_ncacheTable->clear();
}

bool CDataManager::isNewVersion1(const QString& first, const QString& second) {
    const auto left = parseVersion(first);
    const auto right = parseVersion(second);
    // Arrays compare part by part as numbers: 1.10.0 is newer than 1.9.5, because 10 exceeds 9.
    // Equal versions give false.
    return left && right && *left > *right;
}

} // namespace model
