/*
 * Gives one shared spelling to the event type strings that controls dispatch and listeners
 * register for, so that both sides use the same text. The constants are inline, so the header can
 * be included in many translation units without a separate definition.
 */
#pragma once

// The names of the toolkit's events.

namespace toolkit::MyEventTypes {

inline constexpr const char* UI_DRAGING = "saux_uiDraging";
inline constexpr const char* UI_CLICK = "saux_uiClick";
inline constexpr const char* WND_CREATED = "saux_windowCreated";
inline constexpr const char* WND_CLOSED = "saux_windowClosed";
inline constexpr const char* WND_DESTROYED = "saux_windowDestroyed";
inline constexpr const char* DYN_TEXTURE_FULL = "saux_textureFull";
// Raised by MControlFeasEx when a whole chain of moves has ended, not after each step. Its clean()
// drops the listeners for it.
inline constexpr const char* OBJ_MOVED = "saux_objectMoved";
inline constexpr const char* STATUS_CHANGED = "saux_statusChanged";
inline constexpr const char* WRITE_AREA_CHANGED = "saux_writeAreaChanged";
inline constexpr const char* SAVE_COMPLETE = "saux_saveComplete";
inline constexpr const char* LOAD_COMPLETE = "saux_loadComplete";
inline constexpr const char* GENERAL_DATA_UPDATED = "saux_gdataUpdated";
inline constexpr const char* GENERAL_BUSY_CHANGED = "saux_gBusy";
inline constexpr const char* CHARTS_SHOW_TOOLTIP = "saux_charts.showTooltip";
inline constexpr const char* CHARTS_HIDE_TOOLTIPS = "saux_charts.hideTooltips";
inline constexpr const char* RESET = "saux_reset";
inline constexpr const char* ITEM_UPDATED = "saux_itemUpdated";
inline constexpr const char* ITEM_ADDED = "saux_itemAdded";
inline constexpr const char* ITEM_REMOVED = "saux_itemRemoved";
inline constexpr const char* ITEM_REPLACED = "saux_itemReplaced";
inline constexpr const char* ITEM_SELECTED = "saux_itemSelected";
// Has no "saux_" prefix, unlike the other names here.
inline constexpr const char* DOUBLE_CLICK = "double_click";
inline constexpr const char* SELECTED_CHANGED = "saux_selectedChanged";

} // namespace toolkit::MyEventTypes
