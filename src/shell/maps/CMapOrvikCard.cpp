/*
 * Adds two rows that chain: "bindcardregister" leads on to "bindcard", which goes to
 * "duzedokecheng" on completion and to "personal" on back.
 */
#include "shell/maps/CMapOrvikCard.h"

#include "signin/card/SSBindCard.h"
#include "signin/card/SSBindCardRegister.h"

namespace shell {

// clang-format off
void CMapOrvikCard::doMap() {
    row<signin::SSBindCardRegister>("bindcardregister", {
        {"back", shared(&CMapHandle::onpreactiveback)},
        {"bindcard", "bindcard"},
    });
    row<signin::SSBindCard>("bindcard", {
        {"back", "personal"},
        {"complete", "duzedokecheng"},
    });
}
// clang-format on

} // namespace shell
