#pragma once

// The host of the screens that were drawn for 640 × 1136, which the application itself never shows. It runs
// the real shell, models and bridge on a stage of that size at scale 1, and the files of assets/layouts640
// replace the layouts of the same names. A start ends on an empty screen:
//
//     TEST_F(OlderSettingsTest, GoesBack) {
//         startSignedIn();
//         show("settings");
//         tapNamed("_btnback");
//     }
//
// The 640-wide screens take the ids of their live twins, and a test may give any id to a screen of its own.

#include "shell/maps/CMapBase.h"
#include "support/AppTest.h"

namespace support {

// The rows of the 640-wide design. It also opens the table's helpers to tests: SmallTable::page("personal"),
// SmallTable::toBackId().
class SmallTable : public shell::CMapBase {
public:
    using CMapBase::course;
    using CMapBase::page;
    using CMapBase::prepare;
    using CMapBase::root;
    using CMapBase::row;
    using CMapBase::shared;
    using CMapBase::toBackId;

    // The two screens that have no id of their own.
    static constexpr const char* OlderWebScreen = "olderwebview";
    static constexpr const char* CommunityList = "communitylist";

    void doMap() override;

private:
    static void mapSignIn();
    static void mapPersonal();
    static void mapPages();
};

class SmallStageTest : public AppTest {
protected:
    static constexpr QSize SmallStage{640, 1136};
    static constexpr const char* EmptyScreen = "empty";

    SmallStageTest() : AppTest(SmallStage) {}

    // After the start. Further arguments go to the screen's constructor.
    template <class Screen, class... Arguments>
    Screen& addScreen(const QString& id, std::vector<platform::Route> routes = {}, Arguments&&... arguments) {
        return *SmallTable::row<Screen>(id, std::move(routes), std::forward<Arguments>(arguments)...);
    }

    void launch() override;

private:
    void skipAdvert() override;
};

} // namespace support
