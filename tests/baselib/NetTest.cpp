/*
 * Checks what goes over the network: addresses, masking, MD5, multipart bodies, signatures,
 * sharing and a download. Expected texts are written out in full, because a receiver sees the
 * exact bytes. The later tests need the stage fixture for its settings, clock and storage; the
 * download runs against a local server that starts without the picture.
 */
#include "baselib/log/Ret.h"
#include "baselib/net/CSecret.h"
#include "baselib/net/CShareUtil.h"
#include "baselib/net/CWebUtils.h"
#include "baselib/net/MD5.h"
#include "baselib/net/MultiPart_form_data.h"
#include "baselib/settings/Settings.h"
#include "baselib/values/UrlBuilder.h"
#include "platform/clock/Clock.h"
#include "platform/runtime/Files.h"
#include "shell/hubs/CExchageInfo.h"
#include "standin/Server.h"
#include "support/StageTest.h"

using namespace baselib;

namespace {

TEST(UrlBuilder, KeepsTheOrderAndEncodesValuesOnce) {
    // add() encodes its value, even a percent sign, so "%41" becomes "%2541" and does not arrive
    // as "A". addRaw() leaves the value alone, and addBare() appends text that brings its own "&".
    const QString url = UrlBuilder("http://h/a.php")
                            .add("name", "云 &a=%41~")
                            .add("n", 7)
                            .addRaw("token", "a+b=")
                            .addBare("&x=1")
                            .text();
    EXPECT_EQ(url, "http://h/a.php?name=%E4%BA%91%20%26a%3D%2541~&n=7&token=a+b=&x=1");
    // A plus sign and incomplete or invalid escapes pass through unchanged.
    EXPECT_EQ(percentDecode("%E4%BA%91+%zz%4"), "云+%zz%4");
}

TEST(UrlBuilder, MasksSecretsAndNothingElse) {
    // Names must match as a whole: "urlencode" and "device_token" merely end like secret ones and
    // keep their values. A plain value runs to the next "&" or line break, so the "%26" in the
    // password is masked along with it. In an address nested inside a value, the encoded "%3D" and
    // "%26" mark the borders instead.
    const std::pair<const char*, const char*> cases[] = {
        {"a?smstoken=1&uid=7&password=p%26q&token=x==\nnext", "a?smstoken=&uid=7&password=&token=\nnext"},
        {"a?card_pwd=1&smscode=2&code=3&access_token=4", "a?card_pwd=&smscode=&code=&access_token="},
        {"a#/b?queryid=f0&urlencode=1&device_token=7", "a#/b?queryid=&urlencode=1&device_token=7"},
        {"a?back=b%3Fqueryid%3Df0%26uid%3D7&c=1", "a?back=b%3Fqueryid%3D%26uid%3D7&c=1"}};
    for (const auto& [text, masked] : cases)
        EXPECT_EQ(maskSecrets(text), masked);
}

TEST(CWebUtils, LeavesTheStructureOfAnAddressAlone) {
    EXPECT_EQ(CWebUtils::UrlEncode("http://h/#/a?b=云 %20&c=@[(+)]"),
              "http://h/#/a?b=%E4%BA%91%20%2520&c=@%5B(+)%5D");
    // Decodes one level only, so "%2520" becomes "%20". Escaped separators such as "%2f" and "%26"
    // stay, as decoding them would change the address's structure.
    EXPECT_EQ(CWebUtils::UrlDecode("%E4%BA%91%20%2520%2f%26%40%"), "云 %20%2f%26%40%");
}

TEST(MD5, AgreesWithRfc1321) {
    const std::pair<QString, const char*> vectors[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "D174AB98D277D9F5A5611C2C9F419D9F"},
        {QString("1234567890").repeated(8), "57EDF4A22BE3C955AC49DA2E2107B67A"}};
    for (const auto& [text, digest] : vectors)
        EXPECT_EQ(MD5::encode(text), digest);
    // Text is hashed as UTF-8, here three bytes for one character.
    EXPECT_EQ(MD5::encode("云"), MD5::encodeBytes(QByteArray("\xE4\xBA\x91")));
    // No bytes at all give an empty text, unlike an empty array, which has a digest.
    EXPECT_EQ(MD5::encodeBytes(std::nullopt), "");
}

TEST(MD5, RefusesFeedsWhenFinishedOrSpoiled) {
    MD5 digest;
    EXPECT_EQ(digest.CrunchString("a"), Ret::NOTHING);
    // A missing array is refused without spoiling the digest, which goes on to take "bc".
    EXPECT_EQ(digest.CrunchByteArray(std::nullopt, 0), Ret::INVALID_PARAM);
    // Length comes before offset: 2 bytes from offset 1 are "bc", which completes "abc".
    EXPECT_EQ(digest.CrunchByteArray(QByteArray("xbcx"), 2, 1), Ret::NOTHING);
    EXPECT_EQ(digest.GetMD5_String(), MD5::encode("abc"));
    EXPECT_EQ(digest.CrunchString("d"), Ret::INVALID_STATE);
    EXPECT_EQ(digest.GetMD5_String(), MD5::encode("abc"));

    digest.Reset();
    // Two bytes from offset 1 would run past the end of "ab". From then on even valid input is
    // refused, until Reset().
    EXPECT_EQ(digest.CrunchByteArray(QByteArray("ab"), 2, 1), Ret::EXCEPTION);
    EXPECT_EQ(digest.CrunchString("a"), Ret::EXCEPTION);
    digest.Reset();
    EXPECT_EQ(digest.CrunchString("a"), Ret::NOTHING);
    EXPECT_EQ(digest.GetMD5_String(), MD5::encode("a"));
}

TEST(MultiPart, BuildsTheBodyByteForByte) {
    MultiPart_form_data form;
    // The boundary differs from form to form, so it has to be read back from the header.
    const QByteArray boundary =
        form.getRHeader_content_type().second.mid(qstrlen("multipart/form-data; boundary="));
    form.addField("title", "云\"");
    // A quote or line break would end the file name or its header early, so they are
    // percent-encoded there. The quote in the field's value above needs no such care. The array
    // gets its length explicitly because it starts with a zero byte.
    form.addFile_octet_stream("file", "42\"\r\n.jpg", QByteArray("\0\xFF", 2));
    EXPECT_FALSE(form.packed_data());
    form.pack();
    // Packing twice must not add a second closing boundary.
    form.pack();
    EXPECT_FALSE(form.addField("late", "1"));

    const QByteArray delimiter = "--" + boundary;
    const QByteArray expected =
        delimiter + "\r\nContent-Disposition: form-data; name=\"title\"\r\n\r\n云\"\r\n" + delimiter +
        "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"42%22%0D%0A.jpg\""
        "\r\nContent-Length: 2\r\nContent-Type: application/octet-stream\r\n\r\n" +
        QByteArray("\0\xFF", 2) + "\r\n" + delimiter + "--";
    EXPECT_EQ(form.packed_data(), expected);
    EXPECT_NE(MultiPart_form_data().getRHeader_content_type(), form.getRHeader_content_type());
}

using NetTest = support::StageTest;

TEST_F(NetTest, SignsWithTheSortedTextsAlsoAfter2038) {
    Settings::current().secret = "5ec";
    Settings::current().appId = "app";
    // The first factor makes the product 64 bits wide. The step alone is 2207520000 seconds,
    // already more than a signed 32-bit number holds.
    platform::Clock::step(qint64{70} * 365 * 24 * 3600 * 1000);

    const QString time = QString::number(platform::Clock::wallTime().toSecsSinceEpoch());
    ASSERT_GT(time.toLongLong(), INT_MAX);
    EXPECT_EQ(CSecret::getbackparamforKVZ("9"),
              "&timestamp=" + time + "&queryid=" + CSecret::getMD5Value("9", "5ec", time) + "&appid=app");
    // The three parts are sorted as texts, not numbers: "1700", "5ec", "9". The digest is then put
    // in lower case.
    EXPECT_EQ(CSecret::getMD5Value("9", "5ec", "1700"), MD5::encode("17005ec9").toLower());
}

TEST_F(NetTest, SharesToAChatOrToMoments) {
    QList<QJsonObject> shares;
    shell::CExchageInfo::instance().sharecontentwithWX = [&](const QJsonObject& share) { shares << share; };
    CShareUtil::instance().dowexinshare("http://h/a", "儿歌", "");
    CShareUtil::instance().dowecircleshare("http://h/a", "儿歌", "");

    QJsonObject chat{{"action", "分享"},  {"webpageUrl", "http://h/a"},
                     {"title", "儿歌"},   {"thumbPath", storagePath("html/icon128.png")},
                     {"description", ""}, {"pengyouquan", false}};
    // The two shares may differ in this one flag only.
    QJsonObject moments = chat;
    moments["pengyouquan"] = true;
    EXPECT_EQ(shares, (QList{chat, moments}));
}

TEST_F(NetTest, MarksTheSharePictureOnlyWhenItArrived) {
    standin::Server server;
    Settings::current().webRoot = server.url("/site/");
    CShareUtil& share = CShareUtil::instance();
    share.downloadpic();
    settle();
    // Nothing is served at the picture's path yet, so the finished but failed download must leave
    // the mark unset.
    EXPECT_FALSE(share.pictureDownloaded());

    server.serve("/site/images/share.jpg", "picture");
    share.downloadpic();
    settle();
    EXPECT_TRUE(share.pictureDownloaded());
    EXPECT_EQ(platform::files::read(storagePath("image/pic.jpg")), QByteArray("picture"));
}

} // namespace
