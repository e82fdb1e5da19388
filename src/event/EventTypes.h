/*
 * Holds the strings that registration and dispatch on the event bus must agree on. A listener is
 * registered under one of these constants and an event is sent with the same constant as its type,
 * so the text is what joins the two sides. The struct has no state beyond the constants and needs
 * no instance. Using a constant rather than a literal lets the compiler catch a misspelt name; as
 * a literal it would find no listener and EventLocator::dispatchEvent would drop the event.
 */
#pragma once
// The event names of the application's event bus. Only the three client ones are sent;
// the rest are kept so the list stays whole.
#include <QString>

namespace orvalen::event {

// `static inline` gives one definition of each string for the whole program, however many units
// include the header; without `inline` these QString members would need definitions in a source
// file. A namespace-scope object defined after this include finds them already constructed.
struct EventTypes {
    // A name has room for one listener on the bus: a second registerHandler with this constant
    // returns 0 and its handler is dropped, until the first one is removed.
    static inline const QString CLIENT_SESSION_INVALID = QStringLiteral("CLIENT_SESSION_INVALID");
    static inline const QString CLIENT_ERROR_MSG = QStringLiteral("CLIENT_ERROR_MSG");
    // A separate name from CLIENT_ERROR_MSG, so a receiver that wants both kinds has to register
    // twice and keep two ids for removal.
    static inline const QString CLIENT_ERROR_BIZ_MSG = QStringLiteral("CLIENT_ERROR_BIZ_MSG");
    static inline const QString SWITCH_WINDOW = QStringLiteral("SWITCH_WINDOW");
    static inline const QString SWITCH_TOOLBAR = QStringLiteral("SWITCH_TOOLBAR");
    static inline const QString LOGOUT = QStringLiteral("LOGOUT");
    static inline const QString SYNC_SUCCESS = QStringLiteral("SYNC_SUCCESS");
    static inline const QString HOTEL_CHANGE = QStringLiteral("HOTEL_CHANGE");
    static inline const QString TASKBAR_TRIGGER_CHANGE = QStringLiteral("TASKBAR_TRIGGER_CHANGE");
    static inline const QString STEP_SELECTED_CHANGE = QStringLiteral("STEP_SELECTED_CHANGE");
    static inline const QString SCALELIST_SELECTED_CHANGE = QStringLiteral("SCALELIST_SELECTED_CHANGE");
    static inline const QString BREADTRAIL_SELECTED_CHANGE = QStringLiteral("BREADTRAIL_SELECTED_CHANGE");
    static inline const QString WALKIN_CONTENT_SELECTED_CHANGE = QStringLiteral("WALKIN_CONTENT_SELECTED_CHANGE");
    static inline const QString RESERVATION_CONTENT_SELECTED_CHANGE = QStringLiteral("RESERVATION_CONTENT_SELECTED_CHANGE");
    static inline const QString PREVIEW_SELECTED_REPORT = QStringLiteral("PREVIEW_SELECTED_REPORT");
    static inline const QString NEXT_STEPENABLE = QStringLiteral("NEXT_STEPENABLE");
    static inline const QString RUSH_ACCOUNT_CHANGE = QStringLiteral("RUSH_ACCOUNT_CHANGE");
    static inline const QString DATAGRID_CHANGE = QStringLiteral("DATAGRID_CHANGE");
    // Shares its beginning with DATAGRID_CHANGE but is a different key, with a listener place of
    // its own.
    static inline const QString DATAGRID_CHANGE_AR = QStringLiteral("DATAGRID_CHANGE_AR");
    static inline const QString RESRV_DTO_CHANGED = QStringLiteral("RESRV_DTO_CHANGED");
    static inline const QString RESRV_REFRESH_RESRV_LIST = QStringLiteral("RESRV_REFRESH_RESRV_LIST");
    // The shorter text here is the start of RESRV_REFRESH_RESRV_LIST above; take care to pick the
    // intended constant, as either one compiles.
    static inline const QString RESRV_REFRESH_RESRV = QStringLiteral("RESRV_REFRESH_RESRV");
    static inline const QString MASTER_QUICK_REFRESH_DETAIL_LIST = QStringLiteral("MASTER_QUICK_REFRESH_DETAIL_LIST");
    static inline const QString MASTER_QUICK_CURRENT_DTO_CHANGED = QStringLiteral("MASTER_QUICK_CURRENT_DTO_CHANGED");
    static inline const QString MASTER_QUICK_SELECTED_RESRVLISTDTO_CHANGED = QStringLiteral("MASTER_QUICK_SELECTED_RESRVLISTDTO_CHANGED");
    static inline const QString MASTER_QUICK_CLOSE_CLIENT = QStringLiteral("MASTER_QUICK_CLOSE_CLIENT");
    static inline const QString RMRELATION_CHANGE = QStringLiteral("RMRELATION_CHANGE");
    static inline const QString RMTYPE_CHANGE = QStringLiteral("RMTYPE_CHANGE");
    static inline const QString HOURRMTYPE_CHANGE = QStringLiteral("HOURRMTYPE_CHANGE");
    static inline const QString LIVEHOUR_CHANGE = QStringLiteral("LIVEHOUR_CHANGE");
    static inline const QString VIP_WALKIN = QStringLiteral("VIP_WALKIN");
    static inline const QString VIP_WALKOUT = QStringLiteral("VIP_WALKOUT");
    static inline const QString AUTH_CLICK = QStringLiteral("AUTH_CLICK");
    static inline const QString AR_AUTH_CLICK = QStringLiteral("AR_AUTH_CLICK");
    static inline const QString OPENRMRELATION = QStringLiteral("OPENRMRELATION");
    static inline const QString RSVCLASS_CHANGE = QStringLiteral("RSVCLASS_CHANGE");
    static inline const QString GUESTINFO_CHANGE = QStringLiteral("GUESTINFO_CHANGE");
    static inline const QString RATECODE_CHANGE = QStringLiteral("RATECODE_CHANGE");
    static inline const QString INCLUDE_AGENT = QStringLiteral("INCLUDE_AGENT");
    static inline const QString MASTER_REFRESH = QStringLiteral("MASTER_REFRESH");
    static inline const QString MTDATA_REFRESH = QStringLiteral("MTDATA_REFRESH");
    static inline const QString DATAGRID_REFRESH = QStringLiteral("DATAGRID_REFRESH");
    static inline const QString AC_CUR_ROOM_SELECTED = QStringLiteral("AC_CUR_ROOM_SELECTED");
    // Having its own name keeps an acknowledgement from competing with AC_CUR_ROOM_SELECTED for
    // that name's single listener place.
    static inline const QString AC_CUR_ROOM_SELECTED_ACK = QStringLiteral("AC_CUR_ROOM_SELECTED_ACK");
    static inline const QString RESRV_STATISTIC_PRODUCTION_RM = QStringLiteral("RESRV_STATISTIC_PRODUCTION_RM");
    static inline const QString READ_SERIALNUMBER = QStringLiteral("READ_SERIALNUMBER");
    static inline const QString GET_CARD_LIST = QStringLiteral("GET_CARD_LIST");
    // The value repeats the constant's spelling letter for letter, so code that wrote the string
    // by hand would have to spell it the same way to match.
    static inline const QString GET_IMAGE_SOUCRE = QStringLiteral("GET_IMAGE_SOUCRE");
    static inline const QString SERIALNUMBER_READED = QStringLiteral("SERIALNUMBER_READED");
    static inline const QString CARD_LIST_GETED = QStringLiteral("CARD_LIST_GETED");
    // Begin, end and progress are three names, so following a load from start to finish takes
    // three registrations.
    static inline const QString IMAGE_LOAD_BEGIN = QStringLiteral("IMAGE_LOAD_BEGIN");
    static inline const QString IMAGE_LOAD_END = QStringLiteral("IMAGE_LOAD_END");
    static inline const QString IMAGE_LOAD_PROGRESS = QStringLiteral("IMAGE_LOAD_PROGRESS");
    static inline const QString RN_RELATION_DETAIL = QStringLiteral("RN_RELATION_DETAIL");
    static inline const QString CLIENT_INIT = QStringLiteral("CLIENT_INIT");
    static inline const QString CLIENT_INIT_COMPLETE = QStringLiteral("CLIENT_INIT_COMPLETE");
    static inline const QString REGISTSUCCESS = QStringLiteral("REGISTSUCCESS");
    static inline const QString ARMASTERREFRESH = QStringLiteral("ARMASTERREFRESH");
    static inline const QString ARLINKDEL = QStringLiteral("ARLINKDEL");
    static inline const QString ARSTEPINFO5REFRESH = QStringLiteral("ARSTEPINFO5REFRESH");
    static inline const QString AROPENLINK = QStringLiteral("AROPENLINK");
    static inline const QString ARDTOCHANGE = QStringLiteral("ARDTOCHANGE");
    static inline const QString ARPROFILECHANGE = QStringLiteral("ARPROFILECHANGE");
    static inline const QString ARACCOUNTDTOCHANGE = QStringLiteral("ARACCOUNTDTOCHANGE");
    static inline const QString CHECKBOX_RENDERER_CHANGED = QStringLiteral("CHECKBOX_RENDERER_CHANGED");
    // A name added to this list must differ in its text from those above: two constants with equal
    // text would share one listener place, and the later registration would return 0.
    static inline const QString TIME_REFRESH = QStringLiteral("TIME_REFRESH");
};

} // namespace orvalen::event
