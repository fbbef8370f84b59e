#pragma once

// A native field for a phone number or an SMS code. Its own text doubles as its prompt, and giving it the
// focus empties it. It floats above the display tree, so its screen opens and closes it.

#include "platform/kit/NativeTextField.h"

namespace signin {

class NativeEntry : public platform::Object {
public:
    struct Options {
        QString prompt;
        platform::Keyboard keyboard = platform::Keyboard::Number;

        // 0 is no limit.
        int maxChars = 0;

        // Both in stage pixels.
        QRectF viewPort;
        double fontSize = 0;
    };

    explicit NativeEntry(const Options& options);

    // Stage pixels per unit of the 640-wide design.
    static double pixelsPerUnit();

    // Puts the prompt back, and appears half a second later unless it is closed before.
    void open();
    void close();

    // While a dialog of the display tree needs the room.
    void setCovered(bool covered) { m_field.setVisible(!covered); }

    // Empty while the prompt shows.
    QString typed() const { return m_prompting ? QString() : m_field.text(); }

private:
    void showPrompt();
    void onFocusIn();
    void onFocusOut();

    platform::NativeTextField m_field;
    QString m_prompt;
    bool m_prompting = true;
    bool m_open = false;
};

} // namespace signin
