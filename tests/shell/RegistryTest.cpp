/*
 * Pins down three habits of the shared hubs that callers depend on: refresh functions run by index
 * while the list may change, an unknown user type leaves the old one in place, and the log masks
 * values and writes only to a file that is already there.
 */
#include "model/user/CUserInfo.h"
#include "platform/clock/Clock.h"
#include "platform/runtime/Files.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CLog.h"
#include "support/StageTest.h"

namespace shell {
namespace {

namespace files = platform::files;
using RegistryTest = support::StageTest;

TEST_F(RegistryTest, RefreshFunctionsRunByPosition) {
    platform::Object screen, binding;
    QString ran;
    auto& functions = CGlobalData::g_functions;
    // Removing itself moves "b" from position 1 to 0 while position 0 is running, and "c" is
    // appended at 1. The first update therefore goes on with "c" and passes over "b", giving "ac";
    // the second runs "b" and "c".
    functions.add(&binding, [&] {
        ran += 'a';
        functions.remove(&binding);
        functions.add(&screen, [&] { ran += 'c'; });
    });
    functions.add(&screen, [&] { ran += 'b'; });

    CGlobalData::update();
    EXPECT_EQ(ran, "ac");
    CGlobalData::update();
    EXPECT_EQ(ran, "acbc");
}

TEST_F(RegistryTest, AnUnknownUserTypeIsIgnored) {
    CGlobalData::setUserType(1);
    CGlobalData::setUserType(2);
    EXPECT_EQ(CGlobalData::g_userinfo->user_type, 1);
}

TEST_F(RegistryTest, TheLogAppendsMaskedLinesOnlyWhileItsFileExists) {
    CLog& log = CLog::instance();
    const QString path = storagePath("application.log");
    files::write(path, "the last run");
    // Empties the file but leaves it in place, since the later lines need it to exist. The earlier
    // text must be gone for the exact comparison below.
    log.clear();
    log.logObject("model::CDataManager", "a", "index.php?token=secret&uid=7");
    log.traceLog("model::CDataManager", "login?password=secret");

    // Read after the line was logged, so the clock must stand still in between. Hours, minutes and
    // seconds have no leading zeros.
    const QString time = platform::Clock::wallTime().toString("[H:m:s:") +
                         QString::number(platform::Clock::wallTime().time().msec());
    EXPECT_EQ(QString::fromUtf8(files::read(path).value()),
              time + "][model::CDataManager]a,index.php?token=&uid=7\n");
    // The traced line goes to the trace alone; the file above holds just the logged object.
    EXPECT_EQ(traced().last(), "model::CDataManager login?password=");

    files::remove(path);
    log.logObject("model::CDataManager", "lost");
    EXPECT_FALSE(files::exists(path));
}

} // namespace
} // namespace shell
