#include "PageScreenTest.h"
#include "shell/navigation/Destinations.h"
#include "web/bridge/PageBridge.h"
#include "web/bridge/PageCommand.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using web::PageBridgeEvent;

// Takes the text between the first and second quote, which works because Base64 contains no
// quotes, and decodes it into the call's JSON. Text that is not JSON yields an empty object.
QJsonObject sentBy(const QString& script) {
    EXPECT_TRUE(script.startsWith("javascript:PageBridge.doCall('"));
    return QJsonDocument::fromJson(QByteArray::fromBase64(script.section('\'', 1, 1).toLatin1())).object();
}

TEST(CodecTest, NamesAResultOnlyWhenItIsWantedAndGivesItToTheLatestCaller) {
    web::PageBridgeExternal codec;
    // Without a callback the message has no "callBack" key, so the page is not asked for an
    // answer.
    EXPECT_EQ(sentBy(codec.call("refreshcheck", nullptr, {QJsonValue::Null})),
              (QJsonObject{{"method", "refreshcheck"}, {"arguments", QJsonArray{QJsonValue::Null}}}));

    QStringList results;
    // Both callers use the same method name, and answers are matched by name. The second
    // registration therefore replaces the first, and "first" must not appear in the results.
    codec.call("submitComment", [&](const QJsonArray&) { results << "first"; }, {});
    const auto second = [&](const QJsonArray& values) { results << values[0].toString(); };
    EXPECT_EQ(sentBy(codec.call("submitComment", second, {"好"})),
              (QJsonObject{{"method", "submitComment"},
                           {"arguments", QJsonArray{"好"}},
                           {"callBack", "[PageMethod]submitComment"}}));

    const QString answer =
        QByteArray(R"({"method":"[PageMethod]submitComment","arguments":["收到"]})").toBase64();
    // The decoder has to skip white space in the middle of the Base64 text and stop at the
    // padding, dropping whatever follows.
    codec.parseCallBack(answer.left(9) + " \n" + answer.mid(9) + "=ignored");
    EXPECT_THAT(results, ElementsAre("收到"));
}

TEST(PageCommandTest, DecodesOnceAndDropsMalformedEscapes) {
    // One round of decoding turns %2525 into %25. A second round would leave a bare percent sign.
    EXPECT_EQ(web::PageCommand("a:%E4%BA%91%2C%2525").text(), "a:云%2C%25");
    // The cases are a lone percent sign, a single digit, digits that are not hexadecimal, and the
    // first two bytes of a three-byte UTF-8 character. A bad escape voids the whole command, even
    // the intact "back:" in front of it.
    for (const char* broken : {"back:%", "back:%4", "back:%zz", "back:%E4%BA"})
        EXPECT_FALSE(web::PageCommand(broken).has("back:")) << broken;
    // The result runs from the first marker to the next one, so the space before the second marker
    // is kept.
    EXPECT_EQ(web::PageCommand("x publish:one publish:two").after("publish:"), "one ");
}

using BridgeTest = PageScreenTest;

TEST_F(BridgeTest, AnnouncesLoadsNavigationsAndFragmentsOnceEach) {
    startAsGuest();
    const QString url = server().serve("/v8/bare.html", BarePage);
    const auto bridge = stage().add<web::CPageBridge>();
    QStringList announced;
    bridge->addEventListener(PageBridgeEvent::ON_DOM_READY, bridge.get(),
                             [&](PageBridgeEvent& event) { announced << event.domLoadedData().toString(); });
    const auto reaches = [&](const QString& address) {
        return waitUntil([&] { return bridge->nativeView().pageLocation() == url + address; });
    };

    bridge->loadURL(url + "?a=%20");
    // Loading escapes the percent sign itself, so %20 becomes %2520 in the page's address, while
    // the announcement gives the address as it was passed in.
    ASSERT_TRUE(reaches("?a=%2520"));
    bridge->nativeView().runScript("location.href = '?b=云&applink:/a.html'");
    ASSERT_TRUE(reaches("?b=%E4%BA%91&applink:/a.html"));
    bridge->nativeView().runScript("location.hash = 'part'");
    ASSERT_TRUE(reaches("?b=%E4%BA%91&applink:/a.html#part"));

    // Announced addresses have their escapes undone byte by byte, so the three UTF-8 bytes of the
    // character arrive as three Latin-1 characters. The "applink:/" inside the query is plain text
    // and does not trigger a local link.
    const QString second = url + "?b=" + QString::fromLatin1("云") + "&applink:/a.html";
    EXPECT_THAT(announced, ElementsAre(url + "?a=%20", second, second + "#part"));
}

TEST_F(BridgeTest, TheNativeViewFollowsVisibilityAndTheStage) {
    startAsGuest();
    const auto holder = stage().add<platform::Container>();
    holder->setPosition(10, 20);
    const auto image = std::make_shared<web::CPageBridge>(100, 200, 300, 400);
    const auto& native = image->nativeView();
    // Being visible is not enough: the native view is attached once the bridge is also on the
    // stage.
    image->setVisible(true);
    EXPECT_FALSE(native.attached());
    holder->addChild(image);
    EXPECT_TRUE(native.attached());
    // The native view is placed in stage coordinates: 10 + 100 = 110 and 20 + 200 = 220.
    EXPECT_EQ(native.viewPort(), QRectF(110, 220, 300, 400));

    image->setSnapShotVisible(true);
    EXPECT_FALSE(native.attached());
    image->setSnapShotVisible(false);
    image->removeFromParent();
    // Once the bridge has been removed, putting it back does not by itself attach the native view
    // again.
    holder->addChild(image);
    EXPECT_FALSE(native.attached());

    // The overlay's kind also follows its ancestors.
    const auto picture = holder->add<web::PageBridge>();
    for (const bool visible : {false, true}) {
        holder->setVisible(visible);
        frame();
        EXPECT_EQ(picture->nativeView().attached(), visible);
    }
}

TEST_F(BridgeTest, ALocalLinkOpensALocalPageThatMayUseTheBridge) {
    startAsGuest();
    writeStorage("wwwSource/本地.html", BarePage);
    openBare();
    navigate("applink:/本地.html");
    // The file scheme shows that the page came from storage. It can still open WeChat through the
    // bridge.
    ASSERT_TRUE(waitUntil([&] { return view().pageLocation().startsWith("file:"); }));
    send("openWx");
    EXPECT_THAT(services().launcher.opened, ElementsAre("weixin://"));
}

TEST_F(BridgeTest, AForeignPageShowsButNeitherCommandsNorHears) {
    startSignedIn();
    // The local page exists, so if the link below fails to open it, the reason is the origin of
    // the page that asks.
    writeStorage("wwwSource/local.html", BarePage);
    standin::Server stranger;
    openBare(stranger, "?cart.php");

    for (const char* command : {"openWx", "back:", "inited:html/#/ticket", R"(paydata:{"ordersn":"1"})"})
        send(command);
    navigate("applink:/local.html");
    // The other direction is closed as well: the result is not delivered, and calls() stays empty.
    controller().passResult("pay", "0");
    advance(1100);

    EXPECT_TRUE(pageIsLive());
    EXPECT_EQ(controller().data.mode, web::CWBCtrl::TYPE_ALLWEBVIEW);
    EXPECT_TRUE(view().location().startsWith(stranger.webRoot()));
    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_THAT(services().launcher.opened, IsEmpty());
}

TEST_F(BridgeTest, AForeignFrameInsideOurPageCannotCommand) {
    startAsGuest();
    openBare();
    standin::Server stranger;
    // The same command that works from the page itself at the end of the test, here wrapped for
    // use inside the frame.
    const QString command = message(R"({"method":"fnCalledFromJS","arguments":["openWx"]})");
    // The frame tries by itself when it loads, and again through a link that fills it when the
    // user taps. Each try sets the location first and posts afterwards, so the count rises only
    // after an attempt was made.
    const QString attack =
        "<body style='margin: 0'><a style='display: block; height: 100vh' target=_blank href='" + command +
        "' onclick='setTimeout(go, 0)'></a><script>function go() { location = '" + command +
        "'; parent.postMessage(1, '*'); } onload = go;</script>";
    view().runScript("tries = 0; onmessage = () => ++tries; document.body.innerHTML = '<iframe src=" +
                     stranger.serve("/frame.html", attack.toUtf8()) + "></iframe>'");
    const auto tried = [&](int times) {
        return waitUntil([&] { return evaluate(view(), "tries").toInt() >= times; });
    };
    ASSERT_TRUE(tried(1));
    // The tap is repeated on every poll until the frame has reacted to one, as a single tap could
    // come too early.
    ASSERT_TRUE(waitUntil([&] {
        tap(QPointF(300, 200));
        return evaluate(view(), "tries").toInt() >= 2;
    }));

    // The page around the frame is still heard.
    send("openWx");
    // Exactly one entry means that the page's own command went through and none of the frame's
    // attempts did.
    EXPECT_THAT(services().launcher.opened, ElementsAre("weixin://"));
}

TEST_F(BridgeTest, HostileMessagesChangeNothing) {
    startSignedIn();
    openBare();
    const auto first = page();
    const QString location = view().location();
    // Forgets the requests made while the page loaded, so that the count below covers just the
    // messages.
    server().clearRequests();

    // Covers paths that climb out of their folder, a link without its slash, payloads that do not
    // decode, calls with a missing, empty, non-text or surplus argument, and a valid message that
    // does not stand at the start of the address.
    for (const QString& address :
         {QString("applink:/../QDXY.dat"), QString("applink:/%2E%2E/QDXY.dat"),
          QString("doclink:/../../etc/passwd"), QString("applink:page.html"), QString("tuoba:[PageData]!!!"),
          message("{broken"), message("[]"), message(R"({"method":"fnCalledFromJS"})"),
          message(R"({"arguments":["back:"]})"), message(R"({"method":"fnCalledFromJS","arguments":[]})"),
          message(R"({"method":"fnCalledFromJS","arguments":[7]})"),
          message(R"({"method":"fnCalledFromJS","arguments":["back:","back:"]})"),
          "other:" + message(R"({"method":"fnCalledFromJS","arguments":["back:"]})")})
        navigate(address);
    for (const char* command : {"inweb:url:file:///etc/passwd", "inwebx:url:javascript:alert(1)",
                                "inweb:", "inweb:url:http://a/%25zz", "videoPlay:file:///etc/passwd",
                                "picsave:file:///etc/passwd#http:", "back:%zz", "buy_video:cid:1",
                                "paydata:{", "paydata:null", "paywechat:%7B%7D", "payalipay:false",
                                "signin_share_note:%25,%25", "share:", "redirect:", "redirect:106",
                                "inited:file:///etc/passwd?cart.php", "audioPlay:1&action=logout"})
        send(command);

    // The page may try to leave for a file or a script of its own making.
    for (const char* address : {"file:///etc/passwd", "javascript:location.href='file:///etc/hosts'"})
        view().runScript(QString("location.href = \"%1\"").arg(address));
    // Gives delayed effects time to show before the checks that nothing happened.
    advance(600);
    settle();

    EXPECT_EQ(page(), first);
    EXPECT_TRUE(pageIsLive());
    EXPECT_EQ(view().location(), location);
    // One request is expected: the audioPlay command is well formed apart from its odd id. The
    // whole text after the colon must arrive as the product id, with the ampersand escaped and no
    // second action added.
    EXPECT_THAT(server().actions(), ElementsAre("contentlist"));
    EXPECT_EQ(server().lastRequest("contentlist").parameter("productid"), "1&action=logout");
    EXPECT_FALSE(services().video.shown);
    EXPECT_THAT(services().album.saved, IsEmpty());
    EXPECT_THAT(services().alipay.calls, IsEmpty());
    EXPECT_FALSE(findText("确定"));

    // What the page announced is not what comes back.
    controller().hidePage();
    screen<shell::WebPageDestination>("webview")->showHistory();
    ASSERT_TRUE(waitUntil(pageIsLive));
    EXPECT_EQ(view().location(), location);
}

} // namespace
