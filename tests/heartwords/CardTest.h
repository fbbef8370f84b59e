#pragma once

// The application with one starter card, so that the preview's suggestion is known.

#include "heartwords/showcase/CEdShowCase.h"
#include "heartwords/units/CTXTouchUnit.h"
#include "heartwords/units/CTouchUnit.h"
#include "platform/display/Image.h"
#include "support/AppTest.h"

#include <QJsonArray>

#include <gmock/gmock.h>

namespace heartwords {

using standin::Fault;
using testing::ElementsAre;

class CardTest : public support::AppTest {
protected:
    using AppTest::AppTest;

    static constexpr const char* Upload = "uploaded_user_content";

    void openPreview() {
        server().patchReply("heartlan_init", [](QJsonObject& reply) {
            reply["content"] = QJsonArray{reply["content"].toArray().first()};
        });
        startSignedIn();
        show("xinyuview");
        rest();
    }

    void openEditor() {
        openPreview();
        choose("编辑");
        ASSERT_EQ(activeScreenId(), "xinyuedit");
    }

    // Long enough for a list full of tiles, which are fetched two a second.
    static constexpr int AllTiles = 8000;

    // Lets the pictures arrive, the slides end and a toast go.
    void rest(int milliseconds = 3200) {
        for (int waited = 0; waited < milliseconds; waited += 200) {
            settle();
            advance(200);
        }
    }

    void choose(const QString& text) {
        tapText(text);
        rest();
    }

    // Taps a cell of the swatches or the tiles, as they lie before any scrolling.
    void pickCell(const QString& listName, int column, int row = 0) {
        const auto* list = findNamed(listName);
        ASSERT_TRUE(list);
        const double pitch = listName == "quadlist" ? 280 : 232;
        tap(list->localToGlobal({96 + 211.0 * column, 130 + pitch * row}));
        rest(AllTiles);
    }

    standin::Request save() {
        choose("保存");
        choose("保存到手机相册");
        return server().lastRequest(Upload);
    }

    template <class T>
    T& the() const {
        return *findAll<T>().at(0);
    }

    CEdShowCase& canvas() const { return the<CEdShowCase>(); }
    CTXTouchUnit& sentence() const { return the<CTXTouchUnit>(); }
    CTouchUnit& sticker() const { return the<CTouchUnit>(); }
    bool showsFrame() const { return findTexture("edclose") != nullptr; }

    static QPointF placeOf(const platform::DisplayObject& unit) { return {unit.x(), unit.y()}; }
    QPointF onStage(const QPointF& cardPoint) const { return canvas().localToGlobal(cardPoint); }

    static void expectNear(const QPointF& actual, const QPointF& expected) {
        EXPECT_NEAR(actual.x(), expected.x(), 1);
        EXPECT_NEAR(actual.y(), expected.y(), 1);
    }

    static QStringList fieldNames(const standin::Request& request) {
        QStringList names;
        for (const auto& field : request.fields)
            names << field.first;
        return names;
    }
};

} // namespace heartwords
