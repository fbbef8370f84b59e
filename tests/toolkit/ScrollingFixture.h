/*
 * Prepares scrolling tests on the package's own assets. When a RowScreen comes on stage it takes
 * rows from a shared pool and registers each as a view with its rectangle, and when it leaves it
 * hands them back. A tapped row bubbles "open" with its number, which the screen collects, while
 * its accessors tell which rows are built and how far the container has moved.
 */
#pragma once

// A scaled root with a navigator, and a screen of numbered rows that records what was tapped.

#include "platform/display/TextField.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "shell/startup/CResConfig.h"
#include "support/StageTest.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/screens/CMControl7.h"
#include "toolkit/screens/CScreenNavigatorEx.h"
#include "toolkit/scrolling/CLock.h"
#include "toolkit/scrolling/Taps.h"
#include "toolkit/views/ItemPool.h"
#include "toolkit/views/UScreen.h"

namespace toolkit::fixture {

class Row : public UScreen {
public:
    static constexpr int Height = 500;
    int number = 0;

protected:
    void onInitialize() override {
        // This leaves 40 on both sides of a row 1125 wide (40 + 1045 + 40) and 15 above and below,
        // so 30 between neighbours.
        add<platform::Quad>(1045, Height - 30)->setPosition(40, 15);
        m_label = add<platform::TextField>(1125, Height, "", platform::TextFormat{.size = 80});
        addEventListener(platform::TouchEvent::Type, this, [this](platform::TouchEvent& event) {
            if (isTap(event, this))
                bubble("open", {{"number", number}});
        });
    }
    // The caption is made from number, so a pooled row must be given its number before it is
    // created.
    void onCreate() override { m_label->setText(QString("Row %1").arg(number)); }
    void onClean() override { m_label->setText({}); }

private:
    std::shared_ptr<platform::TextField> m_label;
};

class RowScreen : public CMControl7 {
public:
    explicit RowScreen(int count = 0, const QStringList& filter = {}) : m_count(count) {
        _filterbackid = filter;
        addEventListener("open", this,
                         [this](platform::Event& event) { opened << event.field("number").toInt(); });
    }

    Container& content() const { return *_container; }
    // Scrolling down moves the container up, so its y is negated.
    double scrolled() const { return -_container->y(); }
    double extent() const { return _container->height(); }

    QList<int> built() const {
        QList<int> numbers;
        for (const auto& row : m_rows) {
            if (row->bcreate())
                numbers << row->number;
        }
        return numbers;
    }

    QList<int> opened;

protected:
    void initialize() override {
        CMControl7::initialize();
        createTopSP();
    }

    void addedToStageHandler() override {
        CMControl7::addedToStageHandler();
        enableScrolling();
        for (int i = 0; i < m_count; ++i) {
            const auto row = m_rows.emplace_back(ItemPool<Row>::instance().getKuang());
            row->number = i;
            row->setY(i * Row::Height);
            addView(row, QRectF(0, row->y(), 640, Row::Height));
        }
        setTotalCount(m_count);
        setContentHeight(m_count * Row::Height);
        // Comes last, once the content has its full height to scroll in: ten rows make 5000.
        restoreScrollPosition();
    }

    void removedFromStageHandler() override {
        releaseScrolling();
        // The rows leave the screen before they enter the pool, from which another screen may take
        // them.
        removeAllViews();
        ItemPool<Row>::instance().recycle(m_rows);
        CMControl7::removedFromStageHandler();
    }

private:
    int m_count;
    std::vector<std::shared_ptr<Row>> m_rows;
};

class ScrollingFixture : public support::StageTest {
protected:
    ScrollingFixture() {
        shell::CQApp::THEME = loadPackageAssets();
        shell::CExchageInfo::instance().bAssertFinished = true;
        shell::CQGlobal::SYSTEM_BAR = 0;
        // Runs before the navigator is made, which takes its scale from CPosUtil.
        shell::CResConfig::configscreen(stage(), 2);

        navigator = stage().add<CScreenNavigatorEx>();
        navigator->setScale(CPosUtil::viewscalex);
        navigator->addScreen("other", std::make_shared<RowScreen>());
    }

    // Takes the screen off while the stage still exists, so that removedFromStageHandler() can
    // return its rows to the pool.
    ~ScrollingFixture() override { navigator->clearScreen(); }

    RowScreen& showRows(int count) {
        const auto screen = std::make_shared<RowScreen>(count);
        navigator->addScreen("rows", screen);
        navigator->showScreen("rows");
        frame();
        return *screen;
    }

    // Moves the pressed finger in even steps, one to a frame.
    void slide(const QPointF& from, const QPointF& to, int steps = 20) {
        // Counting starts at 1 because the finger is already down at the start: 0 to 400 in 20
        // steps visits 20, 40 and so on up to 400. The finger stays down, so the caller has to
        // release it.
        for (int step = 1; step <= steps; ++step) {
            moveTo(from + (to - from) * step / steps);
            frame();
        }
    }

    std::shared_ptr<CScreenNavigatorEx> navigator;
};

} // namespace toolkit::fixture
