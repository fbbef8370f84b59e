/*
 * Measures the sign-in forms on a tall and a shorter stage. Each form is opened in turn, and the
 * rectangles of its inputs are held against those of its buttons and rules: nothing may leave the
 * stage, and no input may overlap a button or a rule.
 */
#include "platform/display/Quad.h"
#include "signin/SignInFixture.h"

namespace {

struct FormLooksTest : support::SignInTest, testing::WithParamInterface<int> {
    // The parameter is the stage height; it is already set when the fixture is constructed.
    FormLooksTest() : SignInFixture({1080, GetParam()}) {}

    // Inputs come in two kinds, fields with a view port of their own and text inputs drawn on the
    // stage, and a form may use either.
    std::vector<QRectF> fieldRectangles() {
        std::vector<QRectF> rectangles;
        for (const auto* field : fields())
            rectangles.push_back(field->viewPort());
        for (const auto* typedInto : findAll<platform::TextInput>())
            rectangles.push_back(typedInto->boundsIn(nullptr));
        return rectangles;
    }

    // Rules and buttons.
    std::vector<platform::DisplayObject*> obstacles() {
        return findAll([](platform::DisplayObject& object) {
            return dynamic_cast<toolkit::MyButtonEx*>(&object) ||
                   (dynamic_cast<platform::Quad*>(&object) && object.height() < 5);
        });
    }
};

TEST_P(FormLooksTest, EveryFieldLiesClearInItsRow) {
    startAsGuest();
    const QRectF whole(0, 0, 1080, GetParam());
    for (const QString id : {"login", "loginwithmsg", "register", "password", "modifypassword", "denglu",
                             "bindcard", "bindcardregister"}) {
        SCOPED_TRACE(id.toStdString());
        open(id);
        screenshot(QString("signin-%1-%2").arg(id).arg(GetParam()));
        // Without this, a form whose inputs were not found would pass, as the inner loop would
        // have nothing to compare.
        EXPECT_FALSE(fieldRectangles().empty());
        for (const auto* obstacle : obstacles()) {
            const QRectF bounds = obstacle->boundsIn(nullptr);
            // One unit of slack to the right and below allows for rounding.
            EXPECT_TRUE(whole.adjusted(0, 0, 1, 1).contains(bounds)) << obstacle->name().toStdString();
            // Rectangles that merely touch do not intersect, so a field may reach right up to a
            // rule.
            for (const QRectF& field : fieldRectangles())
                EXPECT_FALSE(field.intersects(bounds)) << obstacle->name().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, FormLooksTest, testing::Values(2340, 1920));

} // namespace
