#pragma once

// The application with what the tests of its content screens share.

#include "platform/display/TextField.h"
#include "shell/bar/CBottomBar.h"
#include "shell/bar/CMusicBar.h"
#include "support/AppTest.h"
#include "toolkit/screens/CMControl7.h"

#include <gmock/gmock.h>

namespace coursehome {

class ContentTest : public support::AppTest, public platform::Object {
protected:
    using AppTest::AppTest;

    // Pictures are fetched one after another, then fade in.
    void loadPictures() {
        for (int round = 0; round < 40; ++round) {
            settle();
            advance(250);
        }
    }

    void scrollBy(double pixels) {
        const double start = pixels > 0 ? 1600 : 300;
        drag({12, start}, {12, start - pixels});
        advance(1500);
    }

    void scrollToEnd() {
        for (int before = -1; before < scrollPosition();) {
            before = scrollPosition();
            scrollBy(1300);
        }
    }

    int scrollPosition() const { return screen<toolkit::CMControl7>(activeScreenId())->getverScrollBar(); }

    // Whether the object lies between the top bar and the tab bar.
    bool inSight(const platform::DisplayObject* object) const {
        const QRectF page(0, 146, stage().stageWidth(), stage().stageHeight() - 146 - 142);
        return object && page.contains(object->boundsIn(nullptr).adjusted(1, 1, -1, -1));
    }

    // The music strip shows, without anything being played.
    static void showMusicStrip() {
        for (const auto& update : shell::CBottomBar::amusicbarfunc)
            update("摇篮曲", {});
    }

    bool aboveMusicStrip(const platform::DisplayObject* object) const {
        return inSight(object) && object->boundsIn(nullptr).bottom() <
                                      findAll<shell::CMusicBar>().at(0)->localToGlobal({}).y() + 2;
    }

    // Keeps the data of an event in `heard`, and keeps the event from the screen's routes.
    void intercept(const QString& type) {
        const auto record = [this](platform::Event& event) {
            heard << event.data().toMap();
            event.stopImmediatePropagation();
        };
        screen(activeScreenId())->addEventListener(type, this, record, 1);
    }

    // Column, type and item of the last click statistic.
    QStringList lastClick() {
        settle();
        const auto request = server().lastRequest("stats");
        return {request.parameter("column_id"), request.parameter("type_id"), request.parameter("item_id")};
    }

    QList<QVariantMap> heard;
};

} // namespace coursehome
