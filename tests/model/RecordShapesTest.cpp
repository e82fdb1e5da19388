// The shape of every record class as the server and the local cache know it: package, base,
// observability, its own fields in declaration order with their kinds, the fields it lists
// with its bases', its local-cache tags, the wire name it travels under and the place of that
// name in the order of registration. One row per class; a class missing here fails.
#include "entity/PropertyChangeEvent.h"
#include "entity/Record.h"
#include "entity/RecordCatalog.h"

#include "support/QtPrint.h"

#include <QHash>
#include <QSet>
#include <gtest/gtest.h>
#include <algorithm>

using namespace orvalen::entity;
using platform::core::Value;

namespace {

// One expected row. The texts must not be null, as they are read without a check; an empty text
// stands for "none". A class that gains a field needs its own counts and list changed here, and if
// it serves as a base, the total of each class derived from it as well.
struct Shape {
    // The key of the row: it finds the descriptor in the catalogue and labels failures, and it may
    // appear only once in the table.
    const char* className;
    // Not to be derived from the wire name, because the two can differ: CompressedResult sits in
    // "vo" but travels as com.orvalen.util.CompressedResult.
    const char* package;
    const char* base;  // nearest record base, "" for none
    // Stated for each class by itself and not taken from the base: PosMaster is observable
    // although its base OperationInfo is not.
    bool observable;
    // Written out although the list below could be counted, as a check on the list. The longer
    // lists are built from adjacent string literals, and a missing blank at the end of one would
    // fuse two names into one; the count then comes out one short.
    int ownFields;
    // Own fields plus all those of the bases. EntityInfo has 3, OperationInfo adds 4 and reaches
    // 7, and User adds 27 to arrive at 34.
    int allFields;
    // The ranks of the rows together must form one unbroken run, so a new wire class takes the
    // next number after the highest, and one inserted in the middle shifts all the ranks behind
    // it.
    int wireRank;          // place in the order of registration, counted from 1; 0 for none
    const char* wireName;  // "" for a class that travels as a plain object
    // This is about the tag and not about a field that happens to be called id: HotelGroup
    // declares an id field without the tag, so its entry is empty, while Hotel's is "id".
    const char* idField;   // the field that carries the Id tag, own or inherited; "" for none
    // Compared as one text, so the order of the indexes and of the columns within each counts, and
    // so does the spacing: no blank after a comma, a single blank between two indexes.
    const char* indexes;   // "index_1=a,b index_2=c", "" for none
    // Own fields in declaration order, blank-separated. A bare name is a text; otherwise
    // "name:kind", with "/Class" after a record or list kind when the element class is fixed.
    const char* fields;
};

// The first three registrations are the object-relational layer's own table descriptions,
// which are not records of the model; the model's names start at the fourth.
constexpr int kFirstModelRank = 4;

// clang-format off
const Shape kShapes[] = {
    // record bases
    {"BaseEntity", "entity", "", false, 0, 0, 0, "", "", "",
         ""},
    {"EntityInfo", "entity", "BaseEntity", false, 3, 3, 0, "", "id", "",
         "id hotelGroupId hotelId"},
    {"OperationInfo", "entity", "EntityInfo", false, 4, 7, 0, "", "id", "",
         "createUser createDatetime:date-time modifyUser modifyDatetime:date-time"},
    // login context
    {"UserDto", "dto", "BaseEntity", false, 16, 16, 5, "com.orvalen.dto.UserDto", "", "",
         "user:record/User workStation:record/WorkStation hotel:record/Hotel hotelGroup:record/HotelGroup "
         "app:record/App authCode currentDate:date-time loginType loginTimeClient:date-time "
         "loginTimeAppServer:date-time idle version bizDate:date-time alert buildingStr cashier"},
    {"SessionDto", "dto", "BaseEntity", false, 10, 10, 47, "com.orvalen.dto.SessionDto", "", "",
         "workStationId hotelGroupId hotelId userId loginType loginTimeClient:date-time "
         "loginTimeAppserver:date-time appId bizDate:date-time cashier"},
    {"LoginAppDto", "dto", "BaseEntity", false, 10, 10, 4, "com.orvalen.dto.LoginAppDto", "", "",
         "token mac computerName ip appType loginType loginTypeCode loginTimeClient:date-time "
         "runTimeClient:date-time clientType"},
    {"User", "entity", "OperationInfo", false, 27, 34, 10, "com.orvalen.entity.User", "id", "",
         "deptId code cardno cashier name nameEn password deptCode job lockDate:date-time language phone "
         "birth:date-time lockStatus isFuncSpecial loginDate:date-time mobile sex bb country cacheId "
         "isHalt listOrder saveId extraFlag email authPassword"},
    {"WorkStation", "entity", "OperationInfo", false, 17, 24, 8, "com.orvalen.entity.WorkStation", "id", "",
         "code descript descriptEn principal phone appCodes appCodesMustRun loginUsers notifyUsers mac "
         "computerInfo feecode isHalt listOrder codeType groupCode isGroup"},
    {"Hotel", "entity", "BaseEntity", false, 44, 44, 9, "com.orvalen.entity.Hotel", "id", "",
         "id hotelGroupId code sta audit descript descriptEn descriptShort country city address1 address2 "
         "phone fax phoneRsv website email dns remark logo:bytes photo htmlInfo listOrder createUser "
         "createDatetime:date-time modifyUser modifyDatetime:date-time provinceCode cityCode districtCode "
         "townCode shoppingDistrictCode scenicSpotCode bookListOrder startLevelCode brandCode score "
         "categoryCode manageType mapHtml pairPic appType onlineCheck clientType"},
    {"HotelGroup", "entity", "BaseEntity", false, 27, 27, 7, "com.orvalen.entity.HotelGroup", "", "",
         "id code sta audit descript descriptEn descriptShort country city address1 address2 phone fax "
         "phoneRsv website email dns remark logo:bytes photo htmlInfo listOrder createUser "
         "createDatetime:date-time modifyUser modifyDatetime:date-time isSingle"},
    {"App", "entity", "BaseEntity", false, 13, 13, 6, "com.orvalen.entity.App", "id", "",
         "id code descript descriptEn appType remark exeName isHalt listOrder createUser "
         "createDatetime:date-time modifyUser modifyDatetime:date-time"},
    // staff rights
    {"UserPosAuth", "entity", "OperationInfo", true, 8, 15, 45, "com.orvalen.entity.UserPosAuth", "id", "",
         "appCode code parentCode descript descriptEn authFlag isHalt listOrder"},
    {"UserPosAuthUserAuth", "entity", "OperationInfo", true, 5, 12, 46, "com.orvalen.entity.UserPosAuthUserAuth", "id", "",
         "userCode roleCode authCode authHotelGroupId authHotelId"},
    {"PosUserRole", "entity", "OperationInfo", true, 12, 19, 60, "com.orvalen.entity.PosUserRole", "id", "",
         "saveId parentId code descript descriptEn cacheId isHalt isGroup isSys listOrder brands "
         "tempHotelId"},
    {"PosRoleAuth", "entity", "OperationInfo", true, 5, 12, 61, "com.orvalen.entity.PosRoleAuth", "id", "",
         "userCode roleCode authHotelGroupId authHotelId authCode"},
    {"PosUserCfgUserRole", "entity", "OperationInfo", true, 5, 12, 59, "com.orvalen.entity.PosUserCfgUserRole", "id", "",
         "saveId userCode roleCode authHotelGroupId authHotelId"},
    {"PosRoleDiscounts", "entity", "OperationInfo", true, 16, 23, 0, "", "id", "",
         "fullDsc singleDsc quotaDsc code descript quotaEnt mode flag dc1 dc2 dc3 dc4 p1 p2 p3 p4"},
    // small value objects
    {"LocalStore", "vo", "", true, 3, 3, 11, "com.orvalen.vo.LocalStore", "id", "",
         "id key value"},
    {"CompressedResult", "vo", "", false, 1, 1, 13, "com.orvalen.util.CompressedResult", "", "",
         "data:bytes"},
    {"ROResult", "vo", "", false, 1, 1, 12, "com.orvalen.util.ROResult", "", "",
         "result:any"},
    {"OperationVO", "vo", "", false, 7, 7, 0, "", "", "",
         "endpoint operation destination count:real request:real response:real average:real"},
    {"Locale", "vo", "", false, 3, 3, 0, "", "", "",
         "label code path"},
    {"LocaleXml", "vo", "", false, 2, 2, 0, "", "", "",
         "locale:record/Locale xml:xml"},
    {"QueryConditionDto", "dto", "", false, 6, 6, 54, "com.orvalen.dto.opera.QueryConditionDto", "", "",
         "roomNum requestType payMethod catPosting postingSeqNum workstationId"},
    // menu
    {"PosPluAll", "entity", "OperationInfo", true, 40, 47, 22, "com.orvalen.entity.PosPluAll", "id", "",
         "code sortCode descript descriptEn helpcode price referencePrice unit costPrice mode menu flag "
         "condgp1 tocode timecode ptNum hasPic picPath1 isCentral introduction pluMaterial remark isHalt "
         "listOrder codeType groupCode isGroup scanCode itemClear:bool itemNum itemUidNum materialCode "
         "baseunit subjectCode conversionRate insideCode consignFlag uidCode isSellOff uidNumber"},
    {"PosSortAll", "entity", "OperationInfo", true, 12, 19, 21, "com.orvalen.entity.PosSortAll", "id", "",
         "code descript descriptEn pluCode condst tocode isHalt listOrder codeType groupCode isGroup "
         "itemNum"},
    {"PosPccodeNote", "entity", "OperationInfo", true, 9, 16, 17, "com.orvalen.entity.PosPccodeNote", "id", "",
         "pccode noteCode isHalt listOrder isGroup groupCode codeType effectiveDate:date-time "
         "expiryDate:date-time"},
    {"PosPccodeNoteType", "entity", "OperationInfo", true, 8, 15, 18, "com.orvalen.entity.PosPccodeNoteType", "id", "",
         "pccode masterType noteCode isHalt listOrder isGroup groupCode codeType"},
    {"PosAccess", "entity", "OperationInfo", true, 12, 19, 23, "com.orvalen.entity.PosAccess", "id", "",
         "bizDate:date-time pluCode pluUnit number number1 number2 payout isHalt listOrder codeType "
         "groupCode isGroup"},
    {"PosPccode", "entity", "OperationInfo", true, 30, 37, 0, "", "id", "",
         "taCode code descript descriptEn menuType dscRate serveRate taxRate decLength decMode groundBmp "
         "quantity overquan deptno language remark exp1 exp2 exp3 exp4 isGroup groupCode codeType isHalt "
         "listOrder profitCenter storage staticalCode sowingNum pccodeType"},
    // code tables, system options and cooking methods
    {"CodeBase", "entity", "OperationInfo", false, 15, 22, 26, "com.orvalen.entity.CodeBase", "id", "index_1=hotelGroupId,hotelId,parentCode,code",
         "parentId descript descriptEn codeType code codeCategory groupCode isSys isGroup isHalt listOrder "
         "parentCode maxLen flag selected:bool"},
    {"SysOption", "entity", "OperationInfo", false, 11, 18, 28, "com.orvalen.entity.SysOption", "id", "index_1=hotelGroupId,hotelId,catalog,item",
         "catalog item setValue defValue isMod remark descriptEn descript isHalt listOrder ctrlStr"},
    {"CodeCache", "entity", "OperationInfo", true, 3, 10, 27, "com.orvalen.entity.CodeCache", "id", "index_1=hotelGroupId,hotelId,modifyDatetime index_2=hotelGroupId,hotelId,entityName",
         "entityName flexService flexMethod"},
    {"PosCondst", "entity", "OperationInfo", true, 11, 18, 15, "com.orvalen.entity.PosCondst", "id", "",
         "code descript descriptEn pccode sortCode isHalt listOrder codeType groupCode isGroup itemNum:int"},
    {"PosConddtl", "entity", "OperationInfo", true, 26, 33, 16, "com.orvalen.entity.PosConddtl", "id", "",
         "code descript descriptEn helpcode unit price empflag barflag condstCode empid date:date-time "
         "logid wpcode numbmode number ratemode dscmode dscrate paycode billprint isHalt kitchenmsg "
         "listOrder codeType groupCode isGroup"},
    {"CondstDto", "dto", "", false, 2, 2, 40, "com.orvalen.dto.CondstDto", "", "",
         "type list:list/PosConddtl"},
    {"CodeTransaction", "entity", "OperationInfo", true, 30, 37, 14, "com.orvalen.entity.CodeTransaction", "id", "index_1=hotelGroupId,hotelId,code index_2=hotelGroupId,hotelId,descript",
         "code descript descriptEn moduCode codeTag commission creditLimit isNeedReason scene categoryCode "
         "appScope isRebate catDept catPosting catBal catSum catInv tailCode arrangeCode arAccnt "
         "extraCategroy1 extraCategroy2 extraCategroy3 extraCategroy4 isShow isHalt listOrder codeType "
         "groupCode isGroup"},
    {"MrtReport", "entity", "OperationInfo", true, 2, 9, 35, "com.orvalen.entity.MrtReport", "id", "index_1=hotelGroupId,hotelId,code",
         "code reportString"},
    {"PosIp", "entity", "OperationInfo", true, 3, 10, 29, "com.orvalen.entity.PosIp", "id", "",
         "code descript serverIp"},
    {"EdmVerify", "entity", "OperationInfo", true, 8, 15, 38, "com.orvalen.entity.EdmVerify", "id", "",
         "linkType linkId linkCode linkMobile linkMoney verifyCode verigySign verifyTime:date-time"},
    // bills and order lines
    {"PosMaster", "entity", "OperationInfo", true, 62, 69, 33, "com.orvalen.entity.PosMaster", "id", "",
         "accnt type1 type2 type3 type4 type5 pccode mode shift empid sta osta bizDate:date-time tableno "
         "exttableno gsts children phone market source haccnt name cusno cusinfo cardno cardinfo saleid "
         "saleinfo dsc reason srv tax amount amount1 amount2 amount3 amount4 amount5 maxamount charge "
         "credit bal billno dscamount srvamount taxamount paycode extra lastnum lastrnum lastpnum pcrec "
         "cmscode receiptNo receiptAmount info toaccnt accntinfo resno seat qrCode flight"},
    {"PosDetail", "entity", "OperationInfo", true, 57, 64, 19, "com.orvalen.entity.PosDetail", "id", "",
         "accnt inumber tnumber anumber mnumber type billno orderno sta shift empid bizDate:date-time "
         "noteCode sortCode code tocode condCode cook printid descript descriptEn unit number pinumber "
         "price amount amount1 amount2 amount3 amount4 amount5 cost flag flag1 reason dsc srv srv0 srvDsc "
         "tax tax0 taxDsc tableno siteno info cardno cardinfo kitchen pcid empid1 empid2 empid3 "
         "drawDate:date-time orderDate:date-time channel taxRate remark"},
    {"PosOrder", "entity", "OperationInfo", true, 41, 48, 20, "com.orvalen.entity.PosOrder", "id", "",
         "pcid accnt inumber tnumber anumber mnumber type orderno condCode descript descriptEn noteCode "
         "sortCode pluCode tocode pinumber unit price number amount sta flag flag1 empid logdate:date-time "
         "saleid tableno siteno cook remark printer empid1 empid2 empid3 dsc srv tax info appid openid "
         "cardno"},
    {"PosMasterDto", "dto", "", false, 11, 11, 39, "com.orvalen.dto.PosMasterDto", "", "",
         "posMaster:record/PosMaster list1:list/PosDetail list2:list/PosOrder list3:list accnts tablenos "
         "amount srvamount taxamount dscamount credit"},
    {"LocalPluDto", "dto", "", false, 2, 2, 0, "", "", "",
         "accnt list:list"},
    {"OrderPageDto", "dto", "", false, 3, 3, 41, "com.orvalen.dto.OrderPageDto", "", "",
         "list1:list list2:list list3:list"},
    // tables, stations, printers and reservations
    {"PosTableMap", "entity", "BaseEntity", true, 23, 23, 52, "com.orvalen.entity.PosTableMap", "", "",
         "hotelGroupId hotelId pccode pccodeDescript type typeDescript code tableDescript sta staDesc "
         "accnt masterExtra pcrec tblchk base serverCode gsts:real isTimeOut isWechat isMember "
         "tableDescriptEn inumber:real charge"},
    {"PosPccodeTable", "entity", "OperationInfo", true, 25, 32, 63, "com.orvalen.entity.PosPccodeTable", "id", "",
         "code type pccode descript descriptEn sta mode amount minId area regcode x y width height tag "
         "mapcode modi reason placecode isGroup groupCode codeType isHalt listOrder"},
    {"PosStation", "entity", "OperationInfo", true, 24, 31, 24, "com.orvalen.entity.PosStation", "id", "",
         "code descript descriptEn pccodes pccode printers tag tag1 tag2 tag3 tag4 tag5 billprinter "
         "localprinter printer1 printer2 printer3 printer4 printer5 listOrder isHalt isGroup groupCode "
         "codeType"},
    {"PosVirtualStation", "entity", "OperationInfo", true, 14, 21, 25, "com.orvalen.entity.PosVirtualStation", "id", "",
         "code descript descriptEn pccode tag billprinter localprinter printer1 printer2 printer3 printer4 "
         "printer5 listOrder isHalt"},
    {"PosPrinter", "entity", "OperationInfo", true, 21, 28, 50, "com.orvalen.entity.PosPrinter", "id", "",
         "code descript descriptEn ipAddr printMode printerType printServer dishChk sta osta valueSta "
         "printer1 set0 set1 set2 set3 set4 set5 set6 serverCode available:bool"},
    {"PosRes", "entity", "OperationInfo", true, 47, 54, 32, "com.orvalen.entity.PosRes", "id", "",
         "accnt type1 type2 type3 type4 type5 resDate:date-time resName pccode mode shift empid sta osta "
         "bizDate:date-time tableType tableno exttableno numb gsts children market source haccnt name "
         "cusno cusinfo cardno cardinfo saleid saleinfo phone email beginTime endTime arrtime amount type "
         "paytype pay charge toaccnt accntinfo cmscode info love qrCode"},
    {"PosResLocal", "entity", "OperationInfo", true, 23, 30, 62, "com.orvalen.entity.PosResLocal", "id", "",
         "accnt masterAccnt resName resDate:date-time pccode shift empid sta osta bizDate:date-time "
         "tableType tableno exttableno gsts:int children:int market source saleid saleinfo phone extra "
         "info lastnum:int"},
    {"PosResLocalOrder", "entity", "OperationInfo", true, 41, 48, 64, "com.orvalen.entity.PosResLocalOrder", "id", "",
         "pcid accnt inumber tnumber anumber mnumber type orderno condCode descript descriptEn noteCode "
         "sortCode pluCode tocode pinumber unit price number amount sta flag flag1 empid logdate:date-time "
         "saleid tableno siteno cook remark printer empid1 empid2 empid3 dsc srv tax info appid openid "
         "cardno"},
    {"PosKitchenScreenMessage", "entity", "OperationInfo", true, 7, 14, 0, "", "id", "",
         "mode bizDate:date-time accnt tableno code remark isDone"},
    // payments, accounts, coupons and receipts
    {"PosPay", "entity", "OperationInfo", true, 37, 44, 31, "com.orvalen.entity.PosPay", "id", "",
         "accnt inumber anumber subid trand taccnt tnumber tsubid shift empid tshift tempid "
         "bizDate:date-time logdate:date-time tbdate:date-time oldate:date-time opccode pccode descript "
         "descriptEn paytype numb charge credit bal billno foliono orderno sign flag sta reason info1 "
         "info2 bank cardcode dtlAccnt"},
    {"PosAccount", "entity", "OperationInfo", true, 29, 36, 30, "com.orvalen.entity.PosAccount", "id", "",
         "accnt number inumber subid shift pccode tableno empid bizDate:date-time logdate:date-time "
         "paycode descript descriptEn paytype amount credit bal billno foliono orderno sign flag sta "
         "reason info1 info2 bank cardno dtlAccnt"},
    {"PosCouponType", "entity", "OperationInfo", true, 19, 26, 36, "com.orvalen.entity.PosCouponType", "id", "",
         "code descript pccode pccodeDescript plucode pluDescript paycode paycodeDescript gsts exp1 exp2 "
         "exp3 flag date1:date-time date2:date-time date3:date-time amount1 amount2 shift"},
    {"PosCouponUserDetail", "entity", "OperationInfo", true, 23, 30, 37, "com.orvalen.entity.PosCouponUserDetail", "id", "",
         "couponCode couponDescript no bizDate:date-time shift pccode pccodeDescript gsts plucode "
         "pluDescript amount paycode paycodeDescript sta remark amount1 amount2 date1:date-time "
         "date2:date-time exp1 exp2 number1 number2"},
    {"PosHotelTransfer", "entity", "OperationInfo", true, 9, 16, 48, "com.orvalen.entity.PosHotelTransfer", "id", "",
         "transferHotelGroupId transferHotelId transactionPmsCode transactionPmsDescript transferServerIp "
         "transactionArCode transactionArDescript transferHotelCode transferHotelDescript"},
    {"ReceiptEnterprise", "entity", "OperationInfo", true, 26, 33, 51, "com.orvalen.entity.ReceiptEnterprise", "id", "",
         "enterpriseName taxpayerNum legalPersonName contactsName contactsEmail contactsPhone "
         "contactsBankName contactsBankAccount regionCode cityName enterpriseAddress enterpriseMobile "
         "taxMode customerCode platformCode platformCodeShort casherName reviewerName drawerName "
         "deviceType appKey appSecret userName password userSalt defaultInfo"},
    {"QRCodeRSDto", "entity", "", true, 21, 21, 0, "", "", "",
         "resultCode:int resultMessage expireSeconds:int sceneId:int url qrCodeByte:bytes token openId "
         "userCode qrcodeId message req:any status code selectCashier hotelGroupCode hotelCode "
         "hotelGroupId hotelId type createDatetime:date-time"},
    {"PosReceiptListDto", "dto", "", true, 13, 13, 53, "com.orvalen.dto.PosReceiptListDto", "", "",
         "accnt pcrec tableno sta companyName receiptNo amount remark createUser createDatetime:date-time "
         "receiptId detailId modifyUser"},
    {"PosCheckOutInfoDto", "dto", "", false, 18, 18, 44, "com.orvalen.dto.PosCheckOutInfoDto", "", "",
         "payCode reason info1 info2 cardNo credit balance masterId raccnt tag foliono orderno "
         "cardAccntMasterId sign orgPayCode passWord vipType issHotel"},
    {"ScanPayInfoDto", "dto", "", false, 18, 18, 0, "", "", "",
         "errorCode errorMessage scanChannel authCode channelDescript pccode pccodeDescript masterId "
         "masterAccnt fee hotelOutId tradeNo subTransMode terminalCode transMode subTransChannel tableno "
         "payCode"},
    {"KestroInvoiceInfo", "dto", "", true, 25, 25, 55, "com.orvalen.dto.KestroInvoiceInfo", "", "",
         "accnt posAccnt bizDate:date-time invoiceType isEle sourceFlag isEarly company phone address "
         "taxpayerId bank bankAccount openId invoiceNo invoiceDate:date-time remark invoiceCode "
         "invoiceUnit invoiceResMsg invoiceDBUrl cashierName reviewerName drawerName amountWithTax"},
    // outside-platform records
    {"WeChatPosMaster", "entity", "OperationInfo", true, 61, 68, 34, "com.orvalen.entity.WeChatPosMaster", "id", "",
         "accnt type1 type2 type3 type4 type5 pccode mode shift empid sta osta bizDate:date-time tableno "
         "exttableno gsts children phone market source haccnt name cusno cusinfo cardno cardinfo saleid "
         "saleinfo dsc reason srv tax amount amount1 amount2 amount3 amount4 amount5 maxamount charge "
         "credit bal billno dscamount srvamount taxamount paycode extra lastnum lastrnum lastpnum pcrec "
         "cmscode receiptNo receiptAmount info toaccnt accntinfo resno qrCode stateFlag"},
    {"PosMeituanRecord", "entity", "BaseEntity", true, 28, 28, 0, "", "", "",
         "id hotelGroupId hotelId accnt amountSup count couponBuyPrice couponCode isVoucher couponEndTime "
         "dealBeginTime dealId dealMenu dealPrice dealTitle dealValue message minConsume result sta epoiId "
         "bizDate:date-time pccode createUser createTime:date-time modifyUser modifyTime:date-time "
         "isNeedPosAccount:bool"},
    {"PosMeituanHexiaoRecord", "entity", "BaseEntity", true, 12, 12, 0, "", "", "",
         "id hotelGroupId hotelId couponCode dealId sta endTime parentCouponCode createUser "
         "createTime:date-time modifyUser modifyTime:date-time"},
    {"PosMeituanSetForWSId", "entity", "OperationInfo", true, 3, 10, 0, "", "id", "",
         "code functionCode functionValue"},
    {"PosMeituanSetWorkstation", "entity", "OperationInfo", true, 3, 10, 0, "", "id", "",
         "code functionCode functionValue"},
    {"POSInterfaceScanDto", "dto", "", false, 12, 12, 43, "com.orvalen.dto.POSInterfaceScanDto", "", "",
         "hotel_out_id master_id rsv_no descript scan_channel fee trade_no refund_id pay_status "
         "account_status scanPayId empno"},
    // other menu transfer records
    {"PosHotPlu", "entity", "OperationInfo", true, 8, 15, 58, "com.orvalen.entity.PosHotPlu", "id", "",
         "bizDate:date-time pccode sortCode pluCode number:real number1:real isHalt listOrder"},
    {"PosPluModel", "entity", "OperationInfo", true, 7, 14, 0, "", "id", "",
         "code sortCode descript descriptEn descriptSort descriptEnSort workStationCode"},
    {"PosOpenFoodHistory", "entity", "OperationInfo", true, 7, 14, 49, "com.orvalen.entity.PosOpenFoodHistory", "id", "",
         "code descript helpcode unit price number cook"},
    {"PosPluTimeRule", "entity", "OperationInfo", true, 45, 52, 57, "com.orvalen.entity.PosPluTimeRule", "id", "",
         "code pluId initialTime initialAmount intervalTime intervalAmount timeBegin timeEnd userWeek "
         "tableType flag type lev1Time lev1InitialTime lev1InitialAmount lev2Time lev2InitialTime "
         "lev2InitialAmount lev3Time lev3InitialTime lev3InitialAmount st1TimeBegin st1TimeEnd "
         "st1IntervalTime st1IntervalAmount st2TimeBegin st2TimeEnd st2IntervalTime st2IntervalAmount "
         "st3TimeBegin st3TimeEnd st3IntervalTime st3IntervalAmount st4TimeBegin st4TimeEnd "
         "st4IntervalTime st4IntervalAmount exp1 exp2 exp3 amount1 amount2 amount3 number1 number2"},
    {"PosTimingPluNote", "entity", "", true, 14, 14, 56, "com.orvalen.entity.PosTimingPluNote", "", "",
         "accnt detailId code descript inumber sta type logdate:date-time times date1:date-time exp1 exp2 "
         "number1 number2"},
    {"PosPluDto", "dto", "", false, 2, 2, 42, "com.orvalen.dto.PosPluDto", "", "",
         "list1:list list2:list"},
};
// clang-format on

QString q(const char* s) { return QString::fromUtf8(s); }

// Skipping empty parts makes the empty list of BaseEntity give zero entries; a plain split would
// return one empty name and upset its count of 0. It also lets a doubled blank between two names
// pass without creating a nameless field.
QStringList ownFieldsOf(const Shape& s) { return q(s.fields).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// A value of the field's kind that differs from a fresh record's, for the notification check.
Value freshChange(FieldKind kind)
{
    // The value must really differ from what a new record holds, because setting an equal value
    // raises no event and the count of changes would then exceed the count of events. A new field
    // kind without a case here falls to the default and goes unchecked for notification.
    switch (kind) {
    case FieldKind::Text: return Value(QStringLiteral("changed"));
    // A value that is neither 0 nor NaN, so it is a change from either starting point.
    case FieldKind::Real: return Value(2.5);
    case FieldKind::Int: return Value(7);
    // A flag has just one other value, so this counts as a change only where a fresh flag is not
    // already true. An observable class with a flag that starts out true would come up one event
    // short.
    case FieldKind::Bool: return Value(true);
    // 86400000 ms is one day, so this is midnight on 2 January 1970. The zone is given as UTC so
    // that the moment does not depend on the machine running the test.
    case FieldKind::DateTime: return Value(QDateTime::fromMSecsSinceEpoch(86400000, Qt::UTC));
    // Records, lists, bytes, XML and free values get no sample. The undefined value is the signal
    // on which the caller skips the field, so it must not be used as a sample for any kind above.
    default: return Value();
    }
}

// Writes a descriptor's indexes the way the table spells them, so that a single text comparison
// covers names, columns and order. For CodeCache this gives
// "index_1=hotelGroupId,hotelId,modifyDatetime index_2=hotelGroupId,hotelId,entityName".
QString indexesOf(const RecordDescriptor& d)
{
    QStringList parts;
    // The columns are already one comma-separated text in the descriptor and are copied unchanged,
    // and the order of the indexes is the descriptor's own.
    for (const auto& [name, columns] : d.indexes())
        parts << name + QLatin1Char('=') + columns;
    // Without indexes the join yields an empty text, which equals the "" of the row.
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Walks from the table to the catalogue, so it notices a row whose class is gone or altered; a
// class without a row is caught by the coverage test. The ASSERT checks leave the whole test and
// not just the current row, so after such a failure the rows further down have not been looked at.
// The EXPECT checks let the loop go on.
TEST(RecordShapes, EachClassAsTheServerKnowsIt)
{
    for (const Shape& s : kShapes) {
        // All rows share the same check lines, so without the class name in the trace a failure
        // would not tell which row it came from.
        SCOPED_TRACE(s.className);
        // Looked up by the plain class name, since that is the one name each row has; the wire
        // name may be empty.
        const RecordDescriptor* d = RecordCatalog::byClassName(q(s.className));
        ASSERT_NE(d, nullptr) << "not in the record catalogue";
        EXPECT_EQ(d->packageName(), q(s.package));
        // A class without a record base has a null base pointer. It is turned into an empty text
        // here, which equals the "" in the row.
        EXPECT_EQ(d->base() ? d->base()->className() : QString(), q(s.base));
        EXPECT_EQ(d->observable(), s.observable);
        // The table is checked against itself before it is held against the class. A slip in the
        // row is thus reported as such and does not look like a change in the record.
        ASSERT_EQ(int(ownFieldsOf(s).size()), s.ownFields) << "the row's own count and list disagree";
        ASSERT_EQ(int(d->ownFields().size()), s.ownFields);
        EXPECT_EQ(int(d->fields().size()), s.allFields);
        EXPECT_EQ(d->wireName(), q(s.wireName));
        // Looks the class up the other way round and expects the very same descriptor object, not
        // an equal one. For a class that travels as a plain object the lookup is made with an
        // empty name and must find nothing, otherwise all the unnamed classes would answer to it.
        EXPECT_EQ(RecordCatalog::byWireName(d->wireName()), *s.wireName ? d : nullptr);
        // The tag may come from a base: PosMaster does not list an id among its own fields, yet
        // its row expects the one that EntityInfo declares.
        EXPECT_EQ(d->idField() ? d->idField()->name : QString(), q(s.idField));
        EXPECT_EQ(indexesOf(*d), q(s.indexes));

        auto r = d->create();
        // On an instance className() gives the wire name and not the plain class name held by the
        // descriptor. For a plain-object class it is therefore empty.
        EXPECT_EQ(r->className(), q(s.wireName));
        // Names and order must both agree, so code that walks a record by its property names meets
        // the fields as the descriptor lists them.
        EXPECT_EQ(r->propertyNames(), d->fieldNames());
        // An observable class reports a real change of each own field it can; the others
        // have no channel worth the name: subscribing hears nothing.
        int heard = 0;
        // Subscribed before any field is set, since the count below covers every change made. The
        // listener is put on unobservable records too, to show that subscribing is accepted and
        // stays silent.
        r->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, [&](const PropertyChangeEvent&) { ++heard; });
        int changed = 0;
        // Own fields only. The inherited ones, such as modifyUser, are declared by OperationInfo,
        // whose own row is not observable, and would blur the count.
        for (const FieldDescriptor& f : d->ownFields()) {
            Value v = freshChange(f.kind);
            // A field without a sample value is left out of both sides of the comparison: it is
            // not set and not counted.
            if (v.isUndefined())
                continue;
            // Setting by name has to succeed for each field that gets here. A refusal ends the
            // test, because the totals compared below would no longer mean anything.
            ASSERT_TRUE(r->setProperty(f.name, v)) << f.name.toStdString();
            ++changed;
        }
        // The totals must match exactly, so a field that reports twice is noticed as well as one
        // that stays silent. QRCodeRSDto has 21 own fields, of which qrCodeByte and req get no
        // sample, so 19 events are expected. CodeBase is not observable: its 15 changes must give
        // 0 events.
        EXPECT_EQ(heard, s.observable ? changed : 0);
    }
}

// Compares field by field and by position, so two fields that have swapped places fail even though
// the set of names is the same. Only own fields are covered here; those of a base are checked in
// the base's row.
TEST(RecordShapes, FieldKindsAsDeclared)
{
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.className);
        const RecordDescriptor* d = RecordCatalog::byClassName(q(s.className));
        ASSERT_NE(d, nullptr);
        const QStringList expected = ownFieldsOf(s);
        // Both lists are indexed by the same counter below, so unequal lengths must end the test
        // before the loop.
        ASSERT_EQ(int(d->ownFields().size()), int(expected.size()));
        for (int i = 0; i < int(expected.size()); ++i) {
            const FieldDescriptor& f = d->ownField(i);
            // The entry is taken apart in steps. "user:record/User" gives the name "user", the
            // type "record/User", the kind "record" and the element "User"; "code" gives only the
            // name, with an empty type.
            const QString name = expected[i].section(QLatin1Char(':'), 0, 0);
            const QString type = expected[i].section(QLatin1Char(':'), 1);
            // Text is the default kind and is left unsaid in the table, so an empty type has to be
            // turned into the word "text" before the comparison.
            const QString kind = type.isEmpty() ? QStringLiteral("text") : type.section(QLatin1Char('/'), 0, 0);
            // Empty when the type has no slash, as in "date-time" or a bare "list".
            const QString element = type.section(QLatin1Char('/'), 1);
            EXPECT_EQ(f.name, name) << "field " << i;
            // Kinds are compared by name, so the words in the table must be spelled exactly as
            // fieldKindName returns them, for instance "date-time" with its hyphen.
            EXPECT_EQ(fieldKindName(f.kind), kind) << name.toStdString();
            // Works in one direction only: a row that names an element class demands it, but a
            // bare "list", such as list3 of PosMasterDto, says nothing about whether the field has
            // an element type.
            if (!element.isEmpty()) {
                // The element type is called to get its descriptor, so it must be known to be set
                // before the next line.
                ASSERT_NE(f.elementType, nullptr) << name.toStdString();
                EXPECT_EQ(f.elementType().className(), element) << name.toStdString();
            }
            // Compares descriptor addresses. Many classes have fields with the same name, such as
            // code or isHalt, so the name alone would not show that a field belongs to this class.
            EXPECT_EQ(f.declaredIn, d) << name.toStdString();
        }
    }
}

// Closes the gap left by the row-by-row tests, which look up only classes they have a row for and
// would pass over a new class in silence.
TEST(RecordShapes, TheTableCoversTheWholeCatalogue)
{
    QSet<QString> rows;
    for (const Shape& s : kShapes) {
        // The set would swallow a repeated row without a trace, so the repetition is looked for
        // before the insert.
        EXPECT_FALSE(rows.contains(q(s.className))) << s.className << " twice";
        rows.insert(q(s.className));
    }
    QSet<QString> catalogue;
    for (const RecordDescriptor* d : RecordCatalog::all())
        catalogue.insert(d->className());
    // Equality works in both directions: it fails for a catalogue class without a row and for a
    // row without a catalogue class.
    EXPECT_EQ(catalogue, rows);
    // Sets hide repetition, so the plain lengths are compared too. A class listed twice in the
    // catalogue leaves the sets equal but makes this count one too high.
    EXPECT_EQ(int(RecordCatalog::all().size()), int(std::size(kShapes)));
}

// Checks the ranks in three steps: that the table's numbers form one run, that the catalogue
// follows them, and that the type registry does. The first comes before the others because they
// take the table as their measure.
TEST(RecordShapes, WireNamesAreRegisteredInTheirOrder)
{
    // Keyed by wire name. Two rows with the same wire name would share one entry while both are
    // counted in wired, so the two totals would drift apart.
    QHash<QString, int> rankOf;
    int wired = 0;
    for (const Shape& s : kShapes)
        if (*s.wireName) {
            rankOf.insert(q(s.wireName), s.wireRank);
            ++wired;
        } else {
            // A rank on a class without a wire name would be left out of the run checked below, so
            // it is refused here.
            EXPECT_EQ(s.wireRank, 0) << s.className;
        }
    // Ranks run without gaps from the model's first registration on.
    QList<int> ranks = rankOf.values();
    // A hash hands out its values in no particular order, so they must be sorted before they can
    // be compared by position.
    std::sort(ranks.begin(), ranks.end());
    // Position i must hold 4 + i, which finds gaps and repeats alike. With ranks 4, 5, 5, 7 the
    // third is 5 where 6 is due. A wired row left at rank 0 sorts to the front and fails against
    // 4.
    for (int i = 0; i < ranks.size(); ++i)
        EXPECT_EQ(ranks[i], kFirstModelRank + i);

    // The catalogue lists the registered classes first, in registration order.
    int next = kFirstModelRank;
    const auto& all = RecordCatalog::all();
    for (size_t i = 0; i < all.size(); ++i) {
        // The number of wired rows marks the border: every place before it must hold a registered
        // class, every place from it on a class without a wire name.
        if (i < size_t(wired)) {
            // A wire name that the table does not know gives 0 here, which no expected rank can
            // equal since they start at 4, so it fails as well.
            EXPECT_EQ(rankOf.value(all[i]->wireName()), next) << all[i]->className().toStdString();
            ++next;
        } else {
            EXPECT_TRUE(all[i]->wireName().isEmpty()) << all[i]->className().toStdString();
        }
    }

    // And the registry receives them in that order.
    platform::core::TypeRegistry& reg = platform::core::TypeRegistry::instance();
    // The registry is a single shared instance, so it may hold aliases from elsewhere.
    // Registration has to come before the aliases are read below.
    RecordCatalog::registerWireClasses(reg);
    // Keeps only aliases that the table knows, in the order in which the registry lists them.
    // Others, such as those of the object-relational layer, are passed over and do not disturb the
    // count.
    QStringList seen;
    for (const QString& alias : reg.aliases())
        if (rankOf.contains(alias))
            seen << alias;
    // Being in order proves nothing about being complete, so the number is settled first: a
    // missing alias makes it too small, a repeated one too large.
    ASSERT_EQ(int(seen.size()), wired);
    // Only the relative order is checked, since foreign aliases may stand in between and an
    // alias's place in the registry need not equal its rank. The comparison is strict, so the same
    // rank twice in a row fails too.
    for (int i = 1; i < seen.size(); ++i)
        EXPECT_LT(rankOf.value(seen[i - 1]), rankOf.value(seen[i])) << seen[i].toStdString();
}
