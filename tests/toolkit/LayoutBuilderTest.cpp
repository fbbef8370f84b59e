/*
 * Builds display trees from JSON and checks their placement, the members filled on a binder, the
 * error texts, localisation after building and the layouts that an editor saves again. The fixture
 * chains a store with one texture, a mediator over it and a builder, and several cases feed that
 * builder the same sample. One case runs the sample inside navigator screens, for which the theme
 * and the builder are static members that must be set before a screen is shown.
 */
#include "platform/runtime/Files.h"
#include "shell/hubs/CQApp.h"
#include "support/StageTest.h"
#include "toolkit/layoutbuilder/DefaultAssetMediator.h"
#include "toolkit/layoutbuilder/DefaultDataFormatter.h"
#include "toolkit/layoutbuilder/Layout.h"
#include "toolkit/layoutbuilder/UIBuilder.h"
#include "toolkit/screens/CMControl7.h"
#include "toolkit/screens/CScreenNavigatorEx.h"

using namespace platform;
using namespace toolkit;

namespace layouttest {

// Members are filled by matching a node's "name" with the property table that LAYOUT_MEMBERS
// defines below, so a member left out of that list cannot be bound.
struct Binder : Container {
    std::shared_ptr<MyImageEx> _picture;
    std::shared_ptr<MyLabelEx> _title;
    std::shared_ptr<MyButtonEx> _button;
    const PropertyTable& properties() const override;
};

LAYOUT_MEMBERS(Binder, Container, _picture, _title, _button)

struct SampleScreen : CMControl7 {
    // The listener can be added only after showLayout(), which fills _button.
    void addedToStageHandler() override {
        CMControl7::addedToStageHandler();
        showLayout("sample");
        _button->addEventListener(ButtonEx::Triggered, this, [this] { raiseBack(); });
    }
    // Undoes addedToStageHandler() in reverse, with the base class last.
    void removedFromStageHandler() override {
        releaseLayout();
        _button = nullptr;
        CMControl7::removedFromStageHandler();
    }

    std::shared_ptr<MyImageEx> _picture;
    std::shared_ptr<MyLabelEx> _title;
    std::shared_ptr<MyButtonEx> _button;
    const PropertyTable& properties() const override;
};

LAYOUT_MEMBERS(SampleScreen, CMControl7, _picture, _title, _button)

QString layoutOf(const QString& children) {
    // The root's y of 7 gives way to a system offset: with SystemOffset(-32) the root ends at -32,
    // not at -25.
    return R"({"layout": {"cls": "Group", "params": {"name": "root", "y": 7}, "children": [)" + children +
           "]}}";
}

// The picture's x has three decimals, which saving rounds to two, and its "unknown" parameter is
// passed over. The button tagged "notexture" is built without asking the store for "absent", since
// a missing name would fail the fixture. "_guide" is meant for an editor and is left out of a
// normal build, so Binder needs no member for it.
const QString Sample = layoutOf(R"(
    {"cls": "Image", "customParams": {}, "constructorParams": [{"cls": "Texture", "textureName": "tile"}],
     "params": {"name": "_picture", "scaleX": 3, "width": 100, "x": 50.127, "y": 60, "unknown": 1}},
    {"cls": "Group", "params": {"name": "row", "x": 100, "y": 300}, "children": [
      {"cls": "Text", "customParams": {"localizeKey": "title"},
       "constructorParams": [{"value": 200}, {"value": 50}, {"value": "标题"}],
       "params": {"name": "_title", "format": {"cls": "Format", "params": {"size": 36, "horizontalAlign": "right"}}}},
      {"cls": "Button", "customParams": {"tag": "notexture"},
       "constructorParams": [{"cls": "Texture", "textureName": "absent"}],
       "params": {"name": "_button", "text": "好", "y": 100, "width": 203, "height": 60}}]},
    {"cls": "Text", "customParams": {"forEditor": true}, "params": {"name": "_guide"}})");

// Offers the sample as external data.
struct NestingMediator : DefaultAssetMediator {
    using DefaultAssetMediator::DefaultAssetMediator;
    QJsonValue getExternalData(const QString&) const override { return Sample; }
};

class LayoutBuilderTest : public support::StageTest {
protected:
    LayoutBuilderTest() {
        store->addTexture("tile", Texture::fromImage(QImage(20, 10, QImage::Format_RGB32)));
    }

    // Store, mediator and builder must stay in this order, as each initialiser uses the member
    // before it.
    std::shared_ptr<AssetStore> store = std::make_shared<AssetStore>();
    std::shared_ptr<IAssetMediator> mediator = std::make_shared<NestingMediator>(store);
    UIBuilder builder{mediator};
    std::shared_ptr<Binder> binder = stage().add<Binder>();
};

TEST_F(LayoutBuilderTest, BuildsBindsAndPlacesATree) {
    builder.SystemOffset(-32);
    const BuildResult built = builder.load(Sample, false, binder.get());
    binder->addChild(built.object);

    // The root, the picture, the row, the title and the button make five; the editor's guide is
    // not among them.
    EXPECT_EQ(built.params.size(), 5u);
    EXPECT_EQ(built.object->y(), -32);
    // The tile is 20 wide. A width of 100 alone would mean a scale of 5, but scaleX 3 comes later
    // and leaves 60.
    EXPECT_NEAR(binder->_picture->width(), 60, 0.001) << "the scale is applied after the width";
    EXPECT_EQ(binder->_title->format().horizontalAlign, Align::End);
    // The row's 300, the button's 100 and the root's -32 make 368.
    EXPECT_EQ(findText("好")->boundsIn(nullptr), QRectF(100, 368, 203, 60));
    EXPECT_EQ(UIBuilder::find(static_cast<Container&>(*built.object), "row._title"), binder->_title);
    EXPECT_EQ(UIBuilder::find(static_cast<Container&>(*built.object), "_picture._title"), nullptr);
    EXPECT_EQ(UIBuilder::findByTag("notexture", built.params),
              std::vector<DisplayObjectPtr>{binder->_button});

    // With true, the empty space to the left of and above the children is removed, so the picture
    // moves from 50.127, 60 to the origin. Building again also binds the binder to the new
    // objects.
    builder.create(Sample, true, binder.get());
    EXPECT_EQ(binder->_picture->bounds().topLeft(), QPointF(0, 0));
}

TEST_F(LayoutBuilderTest, AFaultyLayoutSaysWhatIsWrong) {
    expectTrace("absent");
    // Each node is paired with text that its error must contain. Binder's namespace and name are
    // part of one message, so renaming either breaks that case.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"cls": "Image", "params": {"texture": {"cls": "Texture", "textureName": "absent"}}})",
         "Texture absent not found"},
        {R"({"cls": "Slider"})", "Class Slider not found"},
        {R"({"cls": "Text", "params": {"name": "_other"}})",
         "Property _other not defined in layouttest::Binder"},
        {R"({"cls": "Text", "params": {"name": "_button"}})", "wrong class"},
        {R"({"cls": "Text", "params": {"grid": {"cls": "Rect"}}})", "Cannot create property grid"},
        {"{", "Invalid JSON"},
    };
    for (const auto& [node, message] : cases) {
        try {
            builder.create(layoutOf(node), false, binder.get());
            ADD_FAILURE() << node;
        } catch (const Error& error) {
            EXPECT_TRUE(error.text().contains(message)) << error.what();
        }
    }
}

TEST_F(LayoutBuilderTest, AButtonMaySwitchItsOwnScreenAwayAndNothingIsLeftBehind) {
    store->addObject("sample", builder.paste(Sample).toObject());
    shell::CQApp::THEME = store;
    shell::CQApp::uiBuilder = std::make_shared<UIBuilder>(mediator);
    const auto navigator = stage().add<CScreenNavigatorEx>();
    navigator->addScreen("first", std::make_shared<SampleScreen>(), {{"back", "second"}});
    navigator->addScreen("second", std::make_shared<SampleScreen>(), {{"back", "first"}});
    navigator->showScreen("first");

    const auto showAndLeave = [&] {
        for (const char* next : {"second", "first"}) {
            tapText("好");
            ASSERT_EQ(navigator->activeScreenID(), next);
        }
    };
    // One round before the count lets whatever is created only once come into being. After 400
    // more switches the counts must match exactly, so even one object kept per switch would show.
    showAndLeave();
    const std::pair before(DisplayObject::liveCount(), Texture::liveCount());
    for (int round = 0; round < 200; ++round)
        showAndLeave();
    EXPECT_EQ(std::pair(DisplayObject::liveCount(), Texture::liveCount()), before);
}

TEST_F(LayoutBuilderTest, LocalisesNestedLayoutsWithoutBindingThem) {
    struct English : ILocalization {
        QString locale() const override { return "en"; }
        std::optional<QString> getLocalizedText(const QString&) const override { return "Title"; }
    };
    // The group's "source" brings in the sample through NestingMediator. Its objects show but are
    // not bound, so _title stays null although the nested layout has a node of that name.
    const auto built = builder.load(layoutOf(R"({"cls": "Group", "customParams": {"source": "sample"}})"),
                                    false, binder.get());
    binder->addChild(built.object);
    EXPECT_EQ(binder->_title, nullptr);
    EXPECT_TRUE(showsText("标题"));

    builder.localization = std::make_shared<English>();
    builder.localizeTexts(built.object, built.params);
    EXPECT_TRUE(showsText("Title"));
}

TEST_F(LayoutBuilderTest, AnEditorSavesWhatItChanged) {
    EXPECT_THROW(builder.save(*binder, {}, "2.0"), Error);
    // The template decides which parameters are written: those it lists, and only where they
    // differ from its defaults. The picture's y and width are not listed and its alpha is the
    // default 1, so its copied parameters are just the name and an x of 50.13. The title's size of
    // 36 differs from 12 and survives the round trip.
    UIBuilder editor(mediator, true,
                     builder
                         .paste(R"({
        "Group": {"container": true, "params": {"name": ""}},
        "Format": {"params": {"size": 12}},
        "toolkit.MyImageEx": {"params": {"name": "", "x": 0, "alpha": 1, "texture": null}},
        "toolkit.MyLabelEx": {"params": {"name": "", "text": "", "format": null}}})")
                         .toObject());
    const BuildResult built = editor.load(Sample);
    const auto canvas = std::make_shared<Container>();
    canvas->addChild(built.object);
    std::static_pointer_cast<MyLabelEx>(UIBuilder::find(*canvas, "root.row._title"))->setText("新");

    builder.create(editor.save(*canvas, built.params, "2.0"), false, binder.get());
    EXPECT_EQ(binder->_title->text(), "新");
    EXPECT_EQ(binder->_title->format().size, 36);
    EXPECT_EQ(binder->_picture->texture(), store->getTexture("tile"));
    const QJsonValue copied =
        editor.paste(editor.copy(UIBuilder::find(*canvas, "root._picture"), built.params));
    EXPECT_EQ(copied["params"], editor.paste(R"({"name": "_picture", "x": 50.13})"));
    EXPECT_EQ(DefaultDataFormatter().write(editor.paste(R"({"b": [1], "a": {}})")),
              "{\n  \"a\":{},\n  \"b\":[\n    1\n  ]\n}");
}

TEST_F(LayoutBuilderTest, EveryLayoutOfThePackageBuilds) {
    const auto assets = loadPackageAssets();
    UIBuilder packageBuilder(std::make_shared<DefaultAssetMediator>(assets));
    for (const char* batch : {"/layouts/2x/", "/layouts1/2x/"}) {
        const QString folder = Runtime::packagePath() + batch;
        const QStringList names = files::list(folder).filter(".json");
        // An empty listing would let the loop below pass without building anything.
        EXPECT_FALSE(names.isEmpty());
        for (const QString& name : names)
            EXPECT_NO_THROW(packageBuilder.load(QString::fromUtf8(*files::read(folder + name)))) << name;
    }
}

} // namespace layouttest
