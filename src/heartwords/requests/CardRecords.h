#pragma once

// Turns the server's records of cards and templates into the groups of the template model.

#include "heartwords/templates/CXinyinData.h"
#include "socket/frame/Reply.h"

namespace heartwords {

CXinyinData::Groups readStarterCards(const QJsonValue& content);
CXinyinData::Groups readSavedCard(const sockets::Record& card);

CXinyinData::Groups readSentences(const QJsonValue& content);
CXinyinData::Groups readBackgrounds(const QJsonValue& content);
CXinyinData::Groups readStickers(const QJsonValue& content);

} // namespace heartwords
