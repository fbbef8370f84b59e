#pragma once

// The list of all audio albums, three to a row, under the course bar's tab "听听".

#include "coursehome/common/ContentScreen.h"

namespace coursehome {

class CBottomPage;
class CPageTop;
class CSDCLKuang;

class SSKCSound : public ContentScreen {
public:
    SSKCSound();

    void update() override;

protected:
    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;

private:
    void rebuild();
    void releaseRows();

    std::shared_ptr<CPageTop> m_topBar;
    std::shared_ptr<CBottomPage> m_footer;
    std::vector<std::shared_ptr<CSDCLKuang>> m_rows;
    int m_albumCount = 0;
};

} // namespace coursehome
