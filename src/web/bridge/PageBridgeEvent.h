#pragma once

// What a bridge view tells its owner. None of these events bubbles.

#include "platform/core/Event.h"

namespace web {

class PageBridgeEvent : public platform::Event {
public:
    // The view goes to a web address, or the page's script reports that its content has loaded.
    static constexpr const char* ON_DOM_READY = "DOM_COMPLETE";
    static constexpr const char* DEVICE_READY = "DEVICE_READY";
    static constexpr const char* ON_GET_SNAPSHOT = "ON_GET_SNAPSHOT";

    // Never raised.
    static constexpr const char* DOM_LOADED = "DOM_LOADED";

    using Event::Event;

    // The address decoded byte by byte, or whatever the page sent along.
    const QVariant& domLoadedData() const { return data(); }

    // The address as the web view reported it; empty when the report comes from the page's script.
    QString address;
};

using CPageBridgeEvent = PageBridgeEvent;

} // namespace web
