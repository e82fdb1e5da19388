/*
 * Gives client code static entry points for the remote "posMasterFacade" service, which works on
 * bills and the guests, cards, kitchen messages and invoices around them. A call carries its
 * request arguments first and then a success and a fault handler; it returns void, so an answer
 * can't be read from the call expression itself. No state is kept between calls: account, shift,
 * user, hotel and business date have to be passed again wherever an operation asks for them. The
 * account number that savePosMaster answers with is the kind of key that later operations take as
 * accnt, so a caller has to hold on to it.
 */
#pragma once
// Bills and what hangs on them ("posMasterFacade"): opening, reading, listing and rebuilding
// bills, table moves, merges and links, revocation, discounts, audit checks, look-ups of guests,
// accounts, companies and cards, kitchen messages, receipts and invoices, outside systems,
// scan pay, kitchen screens, the service bell, fast-food self-service, voyages and change logs.
//
// The business date goes as a date to getPosLinkDtot, updateGetPosMasterDtoForCo,
// getScanListWithDate, updatePrepareBeginAudit and updateApportionAll, and as text to the
// operations that take it as text (updateTableNoByAccnt, updateCheckoutRevoke, ...).
// Three operations take the hotel id before the hotel-group id: countPosWechatMaster,
// getWeChatMasterList and doUpdatePosWechatMasterFlag.
#include "service/FacadeCall.h"

#include "dto/KestroInvoiceInfo.h"
#include "dto/PosCheckOutInfoDto.h"
#include "dto/PosReceiptListDto.h"
#include "dto/QueryConditionDto.h"
#include "entity/PosAccount.h"
#include "entity/PosHotelTransfer.h"
#include "entity/PosKitchenScreenMessage.h"
#include "entity/PosMaster.h"
#include "entity/PosMeituanHexiaoRecord.h"
#include "entity/PosMeituanRecord.h"
#include "entity/PosMeituanSetForWSId.h"
#include "entity/PosMeituanSetWorkstation.h"
#include "entity/PosRes.h"

namespace orvalen::service {

// The handlers sit at the end, success before fault, and both default to nullptr. To pass only a
// fault handler, the success place must still be filled: getArList(key, nullptr, onFault). The one
// parameter behind them is showBusyCursor of updatePosMasterByAccnt, so switching the mask off
// takes updatePosMasterByAccnt(accnt, nullptr, nullptr, false). Keep this order when adding an
// operation, since existing calls pass the handlers by position.
class PosMasterFacade {
public:
    // With this deleted, a plain PosMasterFacade f; doesn't compile. Nothing is lost by it, as the
    // members are static and are called through the class name. An operation added without static
    // would need an object that callers are not meant to have.
    PosMasterFacade() = delete;
    // The name is matched as text, so a typing error here would not be caught by the compiler.
    // Being inline, it is one object shared by every source file that includes the header, with no
    // separate definition needed; QStringLiteral lays out the characters at compile time, so no
    // heap copy is made at start-up.
    static inline const QString DESTINATION = QStringLiteral("posMasterFacade");

    // ---- bills, tables and bill records
    // Opens a bill; answers a text whose piece before the first "," is the new account number.
    static void savePosMaster(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& pcid,
                              SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Takes the reservation object first and the bill second. The pcid is a separate text, as in
    // savePosMaster, and is not taken over from either object by this signature.
    static void updateResNewMaster(const std::shared_ptr<entity::PosRes>& posRes,
                                   const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& pcid,
                                   SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // The bill with its lines on the bill and its held lines.
    static void getPosMasterDtoByAccnt(const MaybeText& accnt, const MaybeText& tableNo, const MaybeText& sta,
                                       SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Has the same parameter list as getPosMasterDto and getPosMasterHistoryData, so the compiler
    // can't notice when one is called in place of another; the name alone decides which operation
    // runs.
    static void getPosMaterByAccnt(const MaybeText& accnt, SuccessHandler success = nullptr,
                                   FaultHandler fault = nullptr);
    static void getPosMasterDto(const MaybeText& accnt, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Takes a whole bill object where the readers above take an account text. A caller that has
    // only an account number must build a PosMaster first.
    static void listPosMaster(const std::shared_ptr<entity::PosMaster>& posMaster, SuccessHandler success = nullptr,
                              FaultHandler fault = nullptr);
    static void getPosMasterHistoryData(const MaybeText& accnt, SuccessHandler success = nullptr,
                                        FaultHandler fault = nullptr);
    static void getPosLinkDtot(const MaybeText& accnt, const MaybeText& tableNo, const MaybeDate& bizDate,
                               SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Has the server rebuild the bill.
    static void updateGetPosMasterDtoForCo(const MaybeText& accnt, const MaybeText& tableNo, const MaybeDate& bizDate,
                                           SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // The busy mask follows the trailing switch, on unless told otherwise.
    static void updatePosMasterByAccnt(const MaybeText& accnt, SuccessHandler success = nullptr,
                                       FaultHandler fault = nullptr, bool showBusyCursor = true);
    // This operation, updatePosMasterExtra and updatePosMasterSeat share one signature, as does
    // listPosMaster. A mix-up between them compiles, so check the name and not just the argument
    // when moving a call.
    static void updatePosMasterInfo(const std::shared_ptr<entity::PosMaster>& pm, SuccessHandler success = nullptr,
                                    FaultHandler fault = nullptr);
    static void updatePosMasterExtra(const std::shared_ptr<entity::PosMaster>& pm, SuccessHandler success = nullptr,
                                     FaultHandler fault = nullptr);
    static void updatePosMasterSeat(const std::shared_ptr<entity::PosMaster>& posMaster,
                                    SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // The account appears twice in different forms: accnt is text, accntId is a 32-bit number. An
    // id above 2147483647 doesn't fit and would be narrowed on the way in, so check the range if
    // the id comes from a wider type.
    static void updateMasterAccountInfo(const MaybeText& accnt, qint32 accntId, const MaybeText& name,
                                        SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updatePosMasterBySQLIsCloud(const MaybeText& hotelGroupId, const MaybeText& hotelId,
                                            const MaybeText& sql, SuccessHandler success = nullptr,
                                            FaultHandler fault = nullptr);
    // Old table before new table, and the shift stands between the account and the tables. Moving
    // a bill from table 5 to table 8 passes "5" and then "8"; the reverse order compiles just as
    // well and asks for the opposite move.
    static void updateTableNoByAccnt(const MaybeText& bizDate, const MaybeText& accnt, const MaybeText& shift,
                                     const MaybeText& oldTableNo, const MaybeText& newTableNo,
                                     SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Arguments are grouped by kind, not by bill: both accounts first, then both tables. With old
    // bill A1 at table 5 and new bill B2 at table 8 the call starts "A1", "B2", "5", "8". Writing
    // "A1", "5", "B2", "8" also compiles, but hands a table number over as the new account.
    static void updateMasterMergerTable(const MaybeText& oldAccnt, const MaybeText& newAccnt,
                                        const MaybeText& oldTableno, const MaybeText& newTableno, const MaybeText& flag,
                                        SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Follows the old-then-new order of updateMasterMergerTable but has no table numbers, so flag
    // is third here and fifth there.
    static void updateMasterPcrec(const MaybeText& oldAccnt, const MaybeText& newAccnt, const MaybeText& flag,
                                  SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // The first two arguments are named in the plural yet are single texts, so several accounts
    // have to be packed into one value. The third is one account and the fourth the pcrec. The
    // four share a type, which leaves their order for the caller to get right.
    static void updateMasterByLink(const MaybeText& oldAccnts, const MaybeText& newAccnts, const MaybeText& accnt,
                                   const MaybeText& pcrec, SuccessHandler success = nullptr,
                                   FaultHandler fault = nullptr);
    // Here too the plural argument is one text and not a list: extra table numbers are joined
    // before the call, and the type doesn't say how.
    static void updateExtTableno(const MaybeText& accnt, const MaybeText& extTablenos, SuccessHandler success = nullptr,
                                 FaultHandler fault = nullptr);
    // The type comes first and the account second, whereas updateExtTableno and the other table
    // operations above lead with an account or the business date. The split parts travel together
    // as one list in a single call.
    static void saveSplitPosMasterDto(const MaybeText& type, const MaybeText& accnt, const MaybeText& tableNo,
                                      const AnyList& splitPosMasterDto, SuccessHandler success = nullptr,
                                      FaultHandler fault = nullptr);
    // Eight text arguments in a row, with no defaults among them. Leaving one out fails to compile
    // when no handlers are passed, but swapping two, such as status and type, goes unnoticed. The
    // hotel group comes before the hotel.
    static void getTableMapTakeAway(const MaybeText& hotelGroupId, const MaybeText& hotelId, const MaybeText& bizDate,
                                    const MaybeText& shift, const MaybeText& pccode, const MaybeText& status,
                                    const MaybeText& type, const MaybeText& flag, SuccessHandler success = nullptr,
                                    FaultHandler fault = nullptr);
    static void getPosPccodeByCode(const MaybeText& code, SuccessHandler success = nullptr,
                                   FaultHandler fault = nullptr);

    // ---- modes, discounts, suspension and revocation
    static void updatePosMode(const MaybeText& accnts, const MaybeText& mode, SuccessHandler success = nullptr,
                              FaultHandler fault = nullptr);
    // The mode is the last of the four texts here but the second argument of updatePosMode.
    // Copying a call from one to the other without moving it would send the mode as the dec value.
    // One text again stands for several accounts.
    static void updatePosDec(const MaybeText& accnts, const MaybeText& dec, const MaybeText& reason,
                             const MaybeText& mode, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Shift and user are stated by the caller for this one call; nothing in this class remembers
    // who is logged in.
    static void updatePosSuspend(const MaybeText& accnt, const MaybeText& shift, const MaybeText& user,
                                 SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // The only operation here that opens with a bool. A character pointer converts to bool as
    // true, so a string literal put first by mistake would still be accepted as isSure = true.
    // After it come seven texts in which shift and user are neighbours, as in updatePosSuspend.
    static void updateMasterRevoke(bool isSure, const MaybeText& accnt, const MaybeText& shift, const MaybeText& user,
                                   const MaybeText& workStation, const MaybeText& reason, const MaybeText& chudanCode,
                                   SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Keyed by the business date and a bill number, not by accnt as updateMasterRevoke is. The
    // flag stands between shift and user, so the shift-user pair used in the two operations above
    // can't be pasted in unchanged.
    static void updateCheckoutRevoke(const MaybeText& bizDate, const MaybeText& billno, const MaybeText& shift,
                                     const MaybeText& flag, const MaybeText& user, SuccessHandler success = nullptr,
                                     FaultHandler fault = nullptr);
    static void updateMasterCancelWarning(const MaybeText& accnt, SuccessHandler success = nullptr,
                                          FaultHandler fault = nullptr);

    // ---- detail, payment and order views
    static void getPosDetailModeView(const MaybeText& biz_date, const MaybeText& accnts, const MaybeText& flag,
                                     SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Date first, accounts second, as in getPosDetailModeView but without its flag. getPosLinkDtot
    // has the opposite order, with the account leading and the date last.
    static void getPosAccountPayView(const MaybeText& biz_date, const MaybeText& accnts,
                                     SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Takes a single accnt where the two views above take accnts. getPosOrderDetailInfo has the
    // same signature, so only the name keeps the two apart.
    static void getPosDetailTotalList(const MaybeText& accnt, SuccessHandler success = nullptr,
                                      FaultHandler fault = nullptr);
    static void getPosOrderDetailInfo(const MaybeText& accnt, SuccessHandler success = nullptr,
                                      FaultHandler fault = nullptr);
    // The request is described by a PosAccount object, not by an account text; what is to be
    // looked for must be set on that object before the call.
    static void getPosAccountList(const std::shared_ptr<entity::PosAccount>& posAccount,
                                  SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // The business date is the whole request. No account can be given, so a caller has no way to
    // narrow a call to one bill.
    static void updateApportionAll(const MaybeDate& bizDate, SuccessHandler success = nullptr,
                                   FaultHandler fault = nullptr);

    // ---- audit
    static void updatePosAuditProcessCkeck(const MaybeText& biz_date, SuccessHandler success = nullptr,
                                           FaultHandler fault = nullptr);
    // Of the three audit operations this one takes the hotel group and hotel from the caller; the
    // other two send nothing but the business date.
    static void updatePosAuditBeginCheck(const MaybeText& hotelGroupId, const MaybeText& hotelId,
                                         const MaybeText& bizDate, SuccessHandler success = nullptr,
                                         FaultHandler fault = nullptr);
    static void updatePrepareBeginAudit(const MaybeDate& bizDate, SuccessHandler success = nullptr,
                                        FaultHandler fault = nullptr);

    // ---- synchronisation of accounts
    static void getPosAccntSyncList(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Group, hotel, account: the usual order of the two hotel ids in this class.
    // getPosAccntSyncList above takes no ids at all.
    static void updatePosAccntSyncByPosMasterChanged(const MaybeText& hotelGroupId, const MaybeText& hotelId,
                                                     const MaybeText& accnt, SuccessHandler success = nullptr,
                                                     FaultHandler fault = nullptr);

    // ---- look-ups of guests, accounts, companies and cards
    static void getFoList(const MaybeText& key, const MaybeText& rsvClass, SuccessHandler success = nullptr,
                          FaultHandler fault = nullptr);
    // Same key and rsvClass as getFoList, with the transfer object put in front.
    // getArListHotelTransfer extends getArList in the same way, so a parameter added to a plain
    // look-up probably concerns its transfer twin as well.
    static void getFoListHotelTransfer(const std::shared_ptr<entity::PosHotelTransfer>& obj, const MaybeText& key,
                                       const MaybeText& rsvClass, SuccessHandler success = nullptr,
                                       FaultHandler fault = nullptr);
    static void getArList(const MaybeText& key, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getArListHotelTransfer(const std::shared_ptr<entity::PosHotelTransfer>& obj, const MaybeText& key,
                                       SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // The first argument is an account's arId and not the search key that getArList takes. Both
    // are text, so handing over the typed-in key compiles.
    static void getArGuestList(const MaybeText& arId, const MaybeText& relationCode, SuccessHandler success = nullptr,
                               FaultHandler fault = nullptr);
    // Repeats getArGuestList with the transfer object in front; arId and relationCode keep their
    // order behind it.
    static void getArGuestListForOther(const std::shared_ptr<entity::PosHotelTransfer>& hotelTransferData,
                                       const MaybeText& arId, const MaybeText& relationCode,
                                       SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getCardList(const MaybeText& key, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getGuestList(const MaybeText& key, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getCompanyList(const MaybeText& key, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // The Fk look-ups for guests in house, accounts, companies, cards and guest records mirror the
    // parameter lists of their plain partners: getFoFkList matches getFoList, getArFkList matches
    // getArList, and so on. Switching a call between the two families therefore changes only the
    // name, and a wrong pick raises no compile error.
    static void getFoFkList(const MaybeText& key, const MaybeText& rsvClass, SuccessHandler success = nullptr,
                            FaultHandler fault = nullptr);
    static void getArFkList(const MaybeText& key, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getCompanyFkList(const MaybeText& key, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getCardFkList(const MaybeText& key, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getGuestFkList(const MaybeText& key, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Keeps the argument order of getFoListHotelTransfer: transfer object, key, rsvClass.
    static void getFoListHotelTransferFk(const std::shared_ptr<entity::PosHotelTransfer>& obj, const MaybeText& key,
                                         const MaybeText& rsvClass, SuccessHandler success = nullptr,
                                         FaultHandler fault = nullptr);
    static void getArListHotelTransferFk(const std::shared_ptr<entity::PosHotelTransfer>& obj, const MaybeText& key,
                                         SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Needs a pccode besides the key, unlike getCardFkList and getGuestFkList, which take the key
    // alone.
    static void getCahFkList(const MaybeText& key, const MaybeText& pccode, SuccessHandler success = nullptr,
                             FaultHandler fault = nullptr);
    // Both isReadCard and mustRead are text, not bool like isSure in updateMasterRevoke, so the
    // type doesn't limit which values can be sent. They are neighbours of the same type: the
    // read-card switch goes first.
    static void getCardFkWithPccodeList(const MaybeText& key, const MaybeText& pccode, const MaybeText& isReadCard,
                                        const MaybeText& mustRead, SuccessHandler success = nullptr,
                                        FaultHandler fault = nullptr);
    static void getScanList(const MaybeText& key, SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // A name of its own instead of an overload of getScanList. In getScanList the second argument
    // is thus the success handler, while here it is the date and the handlers move one place back.
    static void getScanListWithDate(const MaybeText& key, const MaybeDate& bDate, SuccessHandler success = nullptr,
                                    FaultHandler fault = nullptr);
    // With nothing to ask for, the success handler is the first parameter. The same holds for
    // getPosAccntSyncList, getScanPayChannelList, getFastFoodForAutoSet and findCurrentVoyage.
    static void getPosHotelTransfer(SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // The key to pass is the masterId, which is not the guestId that getGuestSpecials takes; both
    // are plain text.
    static void getPosFoFkLinkByGuestIdDto(const MaybeText& masterId, SuccessHandler success = nullptr,
                                           FaultHandler fault = nullptr);
    static void getGuestSpecials(const MaybeText& guestId, const MaybeText& type, SuccessHandler success = nullptr,
                                 FaultHandler fault = nullptr);

    // ---- member cards
    static void getCardYearSaleInfo(const MaybeText& cardId, const MaybeText& year, SuccessHandler success = nullptr,
                                    FaultHandler fault = nullptr);
    // Cards are addressed in several ways in this section: cardId here, cardPayCode in
    // findCardInfoByCardPayCode, cardno in the updateKaiyuan operations and a general key in the
    // list look-ups. They share one text type, so check which of them a caller really holds.
    static void getCardAccountMasterInfoByCardId(const MaybeText& cardId, SuccessHandler success = nullptr,
                                                 FaultHandler fault = nullptr);
    static void findCardInfoByCardPayCode(const MaybeText& cardPayCode, const MaybeText& pccode,
                                          SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getCardQuiloList(const MaybeText& key, const MaybeText& passWord, const MaybeText& isNeedPd,
                                 SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Same signature as getCardQuiloList. isNeedPd is a text of its own, so leaving passWord empty
    // doesn't by itself tell the service whether a password is required.
    static void getCardQuiloListForVip(const MaybeText& key, const MaybeText& passWord, const MaybeText& isNeedPd,
                                       SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updateKaiyuanVipDiscount(const MaybeText& accnt, const MaybeText& cardno,
                                         SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Here the caller supplies the discounts, while updateKaiyuanVipDiscount sends just account
    // and card number. The five values are text and go in the order food, beve, misc, discount1,
    // discount2; numbers must be turned into text before the call.
    static void updateKaiyuanVipInfo(const MaybeText& accnt, const MaybeText& cardno, const MaybeText& foodDiscount,
                                     const MaybeText& beveDiscount, const MaybeText& miscDiscount,
                                     const MaybeText& discount1, const MaybeText& discount2,
                                     SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getKaiYuanCardFkList(const MaybeText& key, const MaybeText& pccode, SuccessHandler success = nullptr,
                                     FaultHandler fault = nullptr);
    // The key moves to the end: accnt, pccode, type1, key. In getKaiYuanCardFkList it comes first,
    // directly before pccode, so a call can't be turned into this one by adding arguments at one
    // end.
    static void getKaiYuanCardFkListByPos(const MaybeText& accnt, const MaybeText& pccode, const MaybeText& type1,
                                          const MaybeText& key, SuccessHandler success = nullptr,
                                          FaultHandler fault = nullptr);
    // Takes the hotel group but no hotel. The second place, which holds the hotel id in many other
    // operations, is the member id here.
    static void updateMemberPhotoAndSignByMemberId(const MaybeText& hotelGroupId, const MaybeText& memberId,
                                                   SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Six texts, among them linkMoney, so an amount has to be formatted before the call. Link
    // type, id and code lead, then mobile and money, with vipType last.
    static void createEdmVerify(const MaybeText& linkType, const MaybeText& linkId, const MaybeText& linkCode,
                                const MaybeText& linkMobile, const MaybeText& linkMoney, const MaybeText& vipType,
                                SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void useEdmVerify(const MaybeText& id, SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- kitchen
    static void updateKitchenMsg(const MaybeText& accnt, const MaybeText& type, const MaybeText& mode,
                                 const MaybeText& id, const MaybeText& oldTableNo, const MaybeText& newTableNo,
                                 const MaybeText& kitMsg, SuccessHandler success = nullptr,
                                 FaultHandler fault = nullptr);
    // Differs from updateKitchenMsg in taking an array of ids. One account, type, mode, table pair
    // and message hold for the whole array: ids 11, 12 and 13 in one call share the same kitMsg,
    // and lines that need different words need separate calls.
    static void updateKitchenMsgBatch(const MaybeText& accnt, const MaybeText& type, const MaybeText& mode,
                                      const PlainArray& id, const MaybeText& oldTableNo, const MaybeText& newTableNo,
                                      const MaybeText& kitMsg, SuccessHandler success = nullptr,
                                      FaultHandler fault = nullptr);
    static void getPosDishcardMsg(const MaybeText& accnt, const MaybeText& flag, SuccessHandler success = nullptr,
                                  FaultHandler fault = nullptr);
    static void updateKitchenScreenMessage(const std::shared_ptr<entity::PosKitchenScreenMessage>& posKitchenScreenMessage,
                                           SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Update, save and list share this signature and the same message object. The compiler can't
    // tell a save from an update, so the choice rests on the name.
    static void saveKitchenScreenMessage(const std::shared_ptr<entity::PosKitchenScreenMessage>& posKitchenScreenMessage,
                                         SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getKitchenScreenMessageList(const std::shared_ptr<entity::PosKitchenScreenMessage>& posKitchenScreenMessage,
                                            SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- receipts and invoices
    static void getPosReceiptDto(const MaybeText& accnt, const MaybeText& pcrec, const MaybeText& showX,
                                 const MaybeText& showLink, SuccessHandler success = nullptr,
                                 FaultHandler fault = nullptr);
    // Two texts come before the receipt object: type, then isHistory. The latter is text and not a
    // bool, as are the history switches of the log look-ups below.
    static void updatePosReceiptCashier(const MaybeText& type, const MaybeText& isHistory,
                                        const std::shared_ptr<dto::PosReceiptListDto>& posReceiptDto,
                                        SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void checkPosReceiptNo(const MaybeText& receiptNo, SuccessHandler success = nullptr,
                                  FaultHandler fault = nullptr);
    // The accounts are a text of their own next to the bill object. Filling in the bill doesn't
    // fill in accnts; a caller has to provide both.
    static void getMakeInvoiceList(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& accnts,
                                   const MaybeText& source, SuccessHandler success = nullptr,
                                   FaultHandler fault = nullptr);
    // Hotel group before hotel here, the reverse of the WeChat operations that follow. The invoice
    // information is one object, and the items go separately in dataList.
    static void savePosInvoceInterfaceWebByItem(const MaybeText& hotelGroupId, const MaybeText& hotelId,
                                                const std::shared_ptr<dto::KestroInvoiceInfo>& invoiceInfo,
                                                const PlainArray& dataList, SuccessHandler success = nullptr,
                                                FaultHandler fault = nullptr);

    // ---- WeChat orders and the service bell
    static void countPosWechatMaster(const MaybeText& hotelId, const MaybeText& hotelGroupId,
                                     const MaybeText& workStationCode, SuccessHandler success = nullptr,
                                     FaultHandler fault = nullptr);
    // Takes the same three arguments in the same order as countPosWechatMaster, so a count and the
    // list belonging to it can be requested with the same values.
    static void getWeChatMasterList(const MaybeText& hotelId, const MaybeText& hotelGroupId,
                                    const MaybeText& workStationCode, SuccessHandler success = nullptr,
                                    FaultHandler fault = nullptr);
    // For hotel group "1" and hotel "2" this call starts "2", "1", whereas
    // updatePosAccntSyncByPosMasterChanged starts "1", "2". Both ids are text, so a call copied
    // from elsewhere with the ids left as they were compiles and names the wrong hotel.
    static void doUpdatePosWechatMasterFlag(const MaybeText& hotelId, const MaybeText& hotelGroupId,
                                            const MaybeText& accnt, const MaybeText& stateFlag,
                                            SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getWeChatOrderPaySta(const MaybeText& accnt, SuccessHandler success = nullptr,
                                     FaultHandler fault = nullptr);
    static void getServiceBellBySta(const MaybeText& sta, SuccessHandler success = nullptr,
                                    FaultHandler fault = nullptr);
    // The table is given by pccode and tableno together, without an account; the state to set
    // comes last. In getServiceBellBySta the state is the sole argument.
    static void updatePosCallServiceSta(const MaybeText& pccode, const MaybeText& tableno, const MaybeText& sta,
                                        SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- Simphony
    static void simphonyCheckOutByRoom(const std::shared_ptr<entity::PosMaster>& posMaster,
                                       const std::shared_ptr<dto::PosCheckOutInfoDto>& baseCheckOut,
                                       const MaybeText& pmsHotelId, const MaybeText& guestName,
                                       const MaybeText& guestNum, const MaybeText& roomNum,
                                       SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Starts with the same bill and check-out objects as simphonyCheckOutByRoom, which adds four
    // texts for hotel, guest name, guest number and room before the handlers. Mind the capital S:
    // C++ names are case-sensitive.
    static void SimphonyupdateCheckOut(const std::shared_ptr<entity::PosMaster>& posMaster,
                                       const std::shared_ptr<dto::PosCheckOutInfoDto>& baseCheckOut,
                                       SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Looks up by table number and not by account, unlike getWeChatOrderPaySta.
    static void getSimphonyMasterPayInfo(const MaybeText& tableno, SuccessHandler success = nullptr,
                                         FaultHandler fault = nullptr);
    // The amount is a text in front of the payment object and not a field read from it by this
    // signature, so a caller has to keep the two in agreement.
    static void updateSimphonyCancelPayAccount(const MaybeText& amount,
                                               const std::shared_ptr<entity::PosAccount>& posAccount,
                                               SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // The conditions are packed in one object, where getFoFkList takes key and rsvClass as
    // separate texts.
    static void getSimphonyFoFkList(const std::shared_ptr<dto::QueryConditionDto>& queryCondition,
                                    SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- coupons and ticket platforms
    static void getZedoVeCouPonInfo(const MaybeText& key, SuccessHandler success = nullptr,
                                    FaultHandler fault = nullptr);
    static void savePosMeituanRecord(const std::shared_ptr<entity::PosMeituanRecord>& posMeituanRecord,
                                     SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void getPosMeituanRecords(const std::shared_ptr<entity::PosMeituanRecord>& posMeituanRecord,
                                     const MaybeText& sta, SuccessHandler success = nullptr,
                                     FaultHandler fault = nullptr);
    // Has no sta argument. A state given to getPosMeituanRecords can't be passed along here in the
    // same way, so don't assume that count and list cover the same records.
    static void getPosMeituanRecordCount(const std::shared_ptr<entity::PosMeituanRecord>& posMeituanRecord,
                                         SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Takes a list, so several records go out in one call; updatePosMeituanHexiaoRecordSta below
    // handles one record at a time.
    static void savePosMeituanHexiaoRecord(const ListOf<std::shared_ptr<entity::PosMeituanHexiaoRecord>>& posMeituanHexiaoRecords,
                                           SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void updatePosMeituanHexiaoRecordSta(const std::shared_ptr<entity::PosMeituanHexiaoRecord>& posMeituanHexiaoRecord,
                                                SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void readyCheckCoupon(const MaybeText& couponCode, const MaybeText& accnt, const MaybeText& pccode,
                                 SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Two coupon codes of the same type: the parent's is second, the coupon's own is last, with
    // dealId and count between them. The count is text, so a number must be converted first.
    static void checkCoupon(const std::shared_ptr<entity::PosMeituanRecord>& parentPosMeituanRecord,
                            const MaybeText& parentCouponCode, const MaybeText& dealId, const MaybeText& count,
                            const MaybeText& couponCode, SuccessHandler success = nullptr,
                            FaultHandler fault = nullptr);
    // The id is a double, which holds whole numbers exactly up to 9007199254740992;
    // 9007199254740993 would already be rounded to its neighbour. Pass whole ids below that bound
    // and don't compute them with fractions.
    static void cancelCoupon(double id, const MaybeText& couponCode, SuccessHandler success = nullptr,
                             FaultHandler fault = nullptr);
    static void getOrvalenTicketPlatformMessage(const MaybeText& couponNo, SuccessHandler success = nullptr,
                                                FaultHandler fault = nullptr);
    static void getOrvalenTicketCPoint(const MaybeText& combinationCode, SuccessHandler success = nullptr,
                                       FaultHandler fault = nullptr);

    // ---- scan pay
    static void getScanPayChannelList(SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- workstation function settings
    static void savePosFunctionSetForWSId(const std::shared_ptr<entity::PosMeituanSetForWSId>& posFunctionSetForWSId,
                                          SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // The getter takes the same kind of object as the saver. It has to be built before reading
    // too, and the answer is for the success handler.
    static void getPosFunctionSetForWSId(const std::shared_ptr<entity::PosMeituanSetForWSId>& posFunctionSetForWSId,
                                         SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // This pair works on PosMeituanSetWorkstation, while the pair above works on
    // PosMeituanSetForWSId. An object filled for one pair is not the argument of the other,
    // however alike the names look.
    static void getPosFunctionSetWorkstation(const std::shared_ptr<entity::PosMeituanSetWorkstation>& posFunctionSetWorkstation,
                                             SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    static void savePosFunctionSetWorkstation(const std::shared_ptr<entity::PosMeituanSetWorkstation>& posFunctionSetWorkstation,
                                              SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- fast-food self-service
    static void saveFastFoodForAuto(const std::shared_ptr<entity::PosMaster>& posMaster, const MaybeText& pcid,
                                    const MaybeText& cardId, const MaybeText& type, SuccessHandler success = nullptr,
                                    FaultHandler fault = nullptr);
    // Four texts, including isDefault, which is not a bool. The pccode is second and the payment
    // method third.
    static void saveFastFoodForAutoSet(const MaybeText& pluAllCode, const MaybeText& pccode,
                                       const MaybeText& payMethodCode, const MaybeText& isDefault,
                                       SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // The settings are saved with a pccode but read without one, so a caller that wants those of a
    // single pccode can't ask for them here and has to pick them from the answer.
    static void getFastFoodForAutoSet(SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- voyages
    static void findVoyageByBeginAndEndTime(const MaybeText& beginTime, const MaybeText& endTime,
                                            SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Takes no times; to ask for a chosen period use findVoyageByBeginAndEndTime, which expects
    // begin and end as text in that order.
    static void findCurrentVoyage(SuccessHandler success = nullptr, FaultHandler fault = nullptr);

    // ---- change logs and look-ups by number
    static void getMasterLogInfos(const MaybeText& ishistory, const MaybeText& accnt, SuccessHandler success = nullptr,
                                  FaultHandler fault = nullptr);
    // The history switch stands in the middle: table name, isHistory, id. In getMasterLogInfos it
    // comes first, before the account.
    static void getLogInfo(const MaybeText& tableName, const MaybeText& isHistory, const MaybeText& id,
                           SuccessHandler success = nullptr, FaultHandler fault = nullptr);
    // Has no history switch, so the id is second here and third in getLogInfo. Turning one call
    // into the other means adding or removing the middle argument.
    static void getLogInfoDelete(const MaybeText& tableName, const MaybeText& id, SuccessHandler success = nullptr,
                                 FaultHandler fault = nullptr);
    static void getDataByLockNumber(const MaybeText& lockNumber, SuccessHandler success = nullptr,
                                    FaultHandler fault = nullptr);
    // Same signature as getDataByLockNumber. A lock number passed here compiles and is simply
    // treated as a serial number.
    static void getDataBySerialNumber(const MaybeText& serialNumber, SuccessHandler success = nullptr,
                                      FaultHandler fault = nullptr);

    // ---- users
    static void updateUserPassword(const MaybeText& userId, const MaybeText& oldPwd, const MaybeText& pwd,
                                   SuccessHandler success = nullptr, FaultHandler fault = nullptr);
};

} // namespace orvalen::service
