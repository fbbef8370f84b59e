#pragma once

// The personal centre of a visitor, in either design: it shows no personal data, and its header leads to
// login.

#include "personal/centre/CentreScreen.h"

namespace personal {

class GuestCentre : public CentreScreen {
public:
    const platform::PropertyTable& properties() const override;

protected:
    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;

private:
    ImagePtr _cat;
};

} // namespace personal
