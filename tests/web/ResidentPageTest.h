#pragma once

// The application with the stand-in's pages in it, seen as a user sees it: "the page" is whichever is in
// view.

#include "platform/web/WebView.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

class ResidentPageTest : public support::AppTest {
protected:
    using AppTest::AppTest;

    static platform::WebView* pageInView() {
        const auto views = platform::WebView::shown();
        return !views.empty() && views.back()->viewPort().x() == 0 ? views.back() : nullptr;
    }

    // Runs a script in the page; nothing while there is none.
    QVariant inPage(const QString& script) {
        return pageInView() ? evaluate(*pageInView(), script) : QVariant();
    }
    QString pageText() { return inPage("document.body.textContent").toString(); }

    // Waits for the text, and then for the bars to come to rest.
    testing::AssertionResult pageSays(const QString& text) {
        constexpr int BarsAtRest = 900;
        if (!waitUntil([&] { return pageText().contains(text); }))
            return testing::AssertionFailure()
                   << qPrintable(activeScreenId() + " says " + pageText().simplified());
        advance(BarsAtRest);
        return testing::AssertionSuccess();
    }

    testing::AssertionResult reaches(const QString& screenId) {
        if (!waitUntil([&] { return activeScreenId() == screenId; }))
            return testing::AssertionFailure() << "stayed on " << qPrintable(activeScreenId());
        settle();
        return testing::AssertionSuccess();
    }

    void tapOnPage(const QString& selector) {
        ASSERT_TRUE(waitUntil(pageInView));
        // In the middle, where no header or dock of the page lies over it.
        const QString centre =
            "(e => (e?.scrollIntoView({block: 'center'}), !!e))(document.querySelector(`" + selector + "`))";
        ASSERT_TRUE(waitUntil([&] { return inPage(centre).toBool(); })) << "The page has no " << selector;
        tapInPage(*pageInView(), selector);
    }

    void look(const QString& name) {
        EXPECT_TRUE(waitUntil(
            [&] { return inPage("[...document.images].every(image => image.complete)").toBool(); }));
        EXPECT_TRUE(inPage("[...document.images].every(image => image.naturalWidth > 0)").toBool()) << name;
        // The engine draws a page some time after its script has seen it complete.
        QImage before;
        EXPECT_TRUE(waitUntil([&] {
            const QImage now = screenshot(name);
            return std::exchange(before, now) == now;
        }));
    }
};
