/*
 * Builds a card of labels, optional content and buttons in the middle of a dimmed cover, and shows
 * it as part of its construction. A button press ends in answer(), as does Escape where there is a
 * button for it, and the sheet is dismissed before the callback runs. Sheets are made with new and
 * left to delete themselves.
 */
#include "platform/services/Sheet.h"

#include "platform/core/Trace.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace platform {
namespace {

constexpr const char* Style = R"(
    #card { background: white; border-radius: 16px; }
    QLabel { color: #595757; font-size: 15px; }
    #title { font-size: 18px; font-weight: bold; }
    QPushButton { min-height: 40px; border: none; border-radius: 20px; font-size: 16px;
                  color: #595757; background: #F2F2F2; }
    QPushButton#main { color: white; background: #FF5876; }
    QPushButton:pressed, QPushButton#main:pressed { color: white; background: #FE817F; }
    QComboBox { min-height: 36px; padding-left: 10px; font-size: 16px; color: #595757; background: #F9F9F9;
                combobox-popup: 0; selection-background-color: #FE817F; }
)";

QLabel* makeLabel(const QString& text, const char* name) {
    auto* label = new QLabel;

    // The text may come from a server, and must not be read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

Sheet::Sheet(const QString& title, const QString& text, const QStringList& buttons,
             std::function<void(int)> onAnswer, QWidget* content)
    : Cover(Window::Layer::Sheet, QColor(0, 0, 0, 110)), m_onAnswer(std::move(onAnswer)) {
    setStyleSheet(Style);
    auto* card = new QFrame;
    card->setObjectName("card");
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(20, 22, 20, 20);
    column->setSpacing(16);
    if (!title.isEmpty())
        column->addWidget(makeLabel(title, "title"));
    if (!text.isEmpty())
        column->addWidget(makeLabel(text, "text"));
    // The layout makes the content a child of the card, so it is deleted with the sheet.
    if (content)
        column->addWidget(content);

    // Escape presses "cancel", or the only button; the first of the others is the one that stands out.
    const int cancel = buttons.size() == 1 ? 0 : static_cast<int>(buttons.indexOf("取消"));
    // For "取消" and "确定", cancel is 0 and main 1; a single button is both, at 0. Without "取消" among
    // several, cancel is -1 and onEscape stays unset.
    const int main = cancel == 0 && buttons.size() > 1 ? 1 : 0;
    if (cancel >= 0)
        onEscape = [this, cancel] { answer(cancel); };

    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    for (int index = 0; index < buttons.size(); ++index) {
        auto* button = new QPushButton(buttons[index]);
        button->setObjectName(index == main ? "main" : "other");
        // A click must not take the focus from the sheet, where Escape is handled.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, index] { answer(index); });
        row->addWidget(button);
    }
    column->addLayout(row);

    auto* outer = new QVBoxLayout(this);
    // Cover has already set the size, so a width of 400 leaves 40 on each side. The margins keep
    // these values when the window is resized.
    outer->setContentsMargins(width() / 10, 0, width() / 10, 0);
    outer->addStretch();
    outer->addWidget(card);
    outer->addStretch();
    present();
}

Sheet* Sheet::simulation(const QString& title, const QString& text, const QString& withheld,
                         const QStringList& buttons, std::function<void(int)> onAnswer) {
    return new Sheet("模拟 · " + title, text + "\n（这是模拟，" + withheld + "。）", buttons,
                     std::move(onAnswer));
}

// Dismissing only schedules the deletion, so the callback can still read the content. If it opens
// another sheet, this one is already hidden and the new one keeps the focus.
void Sheet::answer(int index) {
    dismiss();
    runHandler([&] { callOnce(m_onAnswer, index); });
}

} // namespace platform
