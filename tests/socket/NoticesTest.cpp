#include "shell/hubs/CGlobalData.h"
#include "socket/pages/CSKAdv.h"
#include "socket/personal/CSKBindOrvikCard.h"
#include "socket/personal/CSKFeedBack.h"
#include "socket/statistics/CSKStatistics.h"
#include "support/AppTest.h"

namespace sockets {
namespace {

using shell::CGlobalData;

class NoticesTest : public support::AppTest {
protected:
    void SetUp() override { reachStartScreen(Device::SignedIn); }

    bool comesToShow(const QString& text) {
        settle();
        advance(500);
        return showsText(text);
    }
};

TEST_F(NoticesTest, PromptsAndRefusalsAreToasted) {
    server().patchContent("like_log", {{"prompt", "点赞成功"}});
    CGlobalData::g_skstatistics->likesend(CSKStatistics::TYPE_VIDEO, "10101", {});
    EXPECT_TRUE(comesToShow("点赞成功"));

    server().patchContent("play_log", {{"prompt", "积分到账"}});
    CGlobalData::g_skstatistics->playsend(CSKStatistics::TYPE_VIDEO, "10101", {});
    EXPECT_TRUE(comesToShow("积分到账"));

    server().fail("check_point", {.message = "卡号无效"});
    CGlobalData::g_skbindorvikcard->send("1", "2", [](const QString&) { ADD_FAILURE(); });
    EXPECT_TRUE(comesToShow("卡号无效"));

    server().fail("openning_ads", {.message = "暂无广告"});
    CGlobalData::g_adv->send();
    EXPECT_TRUE(comesToShow("暂无广告"));
}

TEST_F(NoticesTest, RefusedFeedbackAlertsAndStaysOutOfTheTrace) {
    server().fail("feedback", {.message = "内容太短"});
    CGlobalData::g_skfeedback->send("personal-words", "", [] { ADD_FAILURE(); });
    settle();
    ASSERT_EQ(services().alert.open.size(), 1u);
    EXPECT_EQ(services().alert.open.front().text, "内容太短");
    EXPECT_FALSE(traced().join('\n').contains("personal-words"));
}

} // namespace
} // namespace sockets
