#pragma once

// Runs the screen maps, and knows which screen comes first.

namespace toolkit {
class CScreenNavigatorEx;
}

namespace shell {

class CMapFactory {
public:
    // Makes and registers every screen.
    static void init(toolkit::CScreenNavigatorEx& nav);
    static void doStart(toolkit::CScreenNavigatorEx& nav);
};

} // namespace shell
