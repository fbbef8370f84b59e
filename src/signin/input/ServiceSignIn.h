#pragma once

// Signing in through WeChat or Weibo. The user waits behind the popup, which the service's result closes;
// where a success leads is up to the root.

namespace signin {

void signInWithWeChat();
void signInWithWeibo();

} // namespace signin
