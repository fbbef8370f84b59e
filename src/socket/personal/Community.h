#pragma once

// Redeeming a card and passing an enterprise's check may both make the user a member of a community.

namespace sockets {

class Record;

// Copies the community's name and picture into the user record, each only when the reply has one.
void takeCommunity(const Record& reply);

} // namespace sockets
