// The login sequence against a loopback server that plays the central login (plain HTTP) and
// the application login (AMF): success, every fault code with and without the server's mark,
// empty and missing answers, the machine identity sent, and a password that reaches nothing
// but the central login request.
#include "util/LoginUtil.h"
#include "util/RpcClassAliasUtil.h"

#include "dto/LoginAppDto.h"
#include "dto/UserDto.h"
#include "entity/User.h"
#include "event/LoginEvent.h"
#include "service/MachineManager.h"
#include "service/RemoteConn.h"
#include "service/Service.h"
#include "service/UserManager.h"
#include "service/UserManagerContainer.h"

#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/log/Trace.h"
#include "support/AmfTestEndpoint.h"
#include "support/QtPrint.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace orvalen;
using platform::core::Value;
using service::Service;
using util::LoginUtil;
using Reply = AmfTestEndpoint::Reply;
using Request = AmfTestEndpoint::Request;

namespace {

const QString kPassword = QStringLiteral("Pw+9&secret");

struct FixedMachine : service::IMachineManagerContainer {
    platform::core::MaybeText name;
    void setMachineManager() override {}
    platform::core::MaybeText getMac() const override { return QStringLiteral("00155D0A4B7C"); }
    platform::core::MaybeText getIp() const override { return QStringLiteral("192.168.0.75"); }
    platform::core::MaybeText getComputerInfo() const override { return name; }
};

Value ov() { return Value::object({{QStringLiteral("from"), Value("OV")}}); }

class LoginUtilTest : public ::testing::Test {
protected:
    platform::core::FakeClock clock;
    std::unique_ptr<AmfTestEndpoint> server;
    QString centralReply = QStringLiteral("TOKEN-1");
    std::function<Reply(const Request&)> appReply;
    std::shared_ptr<FixedMachine> machine = std::make_shared<FixedMachine>();
    QStringList traced;
    QStringList debugOutput;
    static inline LoginUtilTest* current = nullptr;

    LoginUtilTest()
    {
        Service::resetForTests();
        service::UserManager::resetForTests();
        util::RpcClassAliasUtil::init();
        service::MachineManager::setContainer(machine);
        appReply = [](const Request& r) { return AmfTestEndpoint::result(r, userDto()); };
        server = std::make_unique<AmfTestEndpoint>([this](const Request& r) {
            if (r.path.endsWith("/loginCenter"))
                return Reply::raw(centralReply.toUtf8());
            if (r.isPing())
                return AmfTestEndpoint::pingAck(r);
            return appReply(r);
        });
        service::RemoteConn::endpoint = server->url().toString();
        // Every trace and debug line of the run, to look for the password.
        platform::log::Trace::setEnabled(true);
        platform::log::Trace::setSink([this](const QString& line) { traced << line; });
        current = this;
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
            if (current)
                current->debugOutput << m;
        });
    }
    ~LoginUtilTest() override
    {
        qInstallMessageHandler(nullptr);
        current = nullptr;
        platform::log::Trace::setSink(nullptr);
        platform::log::Trace::setEnabled(false);
        server.reset();
        platform::core::Scheduler::instance().clear();
        service::MachineManager::setContainer(nullptr);
        LoginUtil::mobilePlatform = nullptr;
        LoginUtil::deviceId = nullptr;
        Service::resetForTests();
        service::UserManager::resetForTests();
    }

    static Value userDto()
    {
        auto dto = dto::UserDto::create();
        auto user = entity::User::create();
        user->setCode(QStringLiteral("W1"));
        dto->setUser(user);
        dto->setLoginType(QStringLiteral("LOGIN_TYPE_HOTEL"));
        return Value(std::static_pointer_cast<platform::core::TypedObject>(dto));
    }

    struct Outcome {
        QString type;
        std::shared_ptr<dto::UserDto> userDto;
        platform::core::MaybeText error;
    };
    std::optional<Outcome> run(LoginUtil* login = nullptr)
    {
        std::unique_ptr<LoginUtil> own;
        if (!login) {
            own = std::make_unique<LoginUtil>("1", "W1", kPassword, "TLV01", "LOGIN_TYPE_HOTEL", "VELTRA");
            login = own.get();
        }
        std::vector<Outcome> seen;
        std::vector<platform::events::EventDispatcher::ListenerId> ids;
        for (const QString& type : {event::LoginEvent::LOGIN_SUCCESS, event::LoginEvent::LOGIN_FAILED})
            ids.push_back(login->addEventListener(type, [&](platform::events::Event& e) {
                auto& le = static_cast<event::LoginEvent&>(e);
                seen.push_back({le.type(), le.userDto, le.error});
            }));
        login->startLogin();
        const bool ended = AmfTestEndpoint::spinUntil([&] { return !seen.empty(); });
        AmfTestEndpoint::spinUntil([] { return false; }, 20);
        for (auto id : ids)
            login->removeEventListener(id);
        if (!ended)
            return std::nullopt;
        EXPECT_EQ(seen.size(), 1u);  // exactly one event per run
        return seen.front();
    }
    const Request* appLogin() const
    {
        for (const auto& r : server->requests())
            if (r.operation() == QLatin1String("loginAppById"))
                return &r;
        return nullptr;
    }
    int centralLogins() const
    {
        int n = 0;
        for (const auto& r : server->requests())
            n += r.path.endsWith("/loginCenter");
        return n;
    }
};

Value fieldOf(const Value& record, const QString& name)
{
    if (auto typed = record.asTyped())
        return typed->getProperty(name);
    if (auto object = record.asObject())
        return object->get(name);
    return Value();
}

} // namespace

TEST_F(LoginUtilTest, LogsInWithTheTokenAndTheMachine)
{
    Service::userDto = dto::UserDto::create();  // a failed run would drop it; a good one keeps it
    const auto outcome = run();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->type, QStringLiteral("loginSuccess"));
    ASSERT_NE(outcome->userDto, nullptr);
    EXPECT_EQ(outcome->userDto->user()->code(), QStringLiteral("W1"));
    EXPECT_EQ(outcome->error, std::nullopt);
    EXPECT_TRUE(service::UserManagerContainer::isFormal);
    EXPECT_EQ(service::UserManager::getToken(), QStringLiteral("TOKEN-1"));
    EXPECT_FALSE(Service::session_invalid);
    EXPECT_NE(Service::userDto, nullptr);

    // The central login's form.
    const auto& central = server->requests().front();
    EXPECT_EQ(central.path, QByteArray("/pos/loginCenter"));
    const QUrlQuery form(QString::fromUtf8(central.body));
    EXPECT_EQ(form.queryItemValue("userName"), QStringLiteral("W1"));
    EXPECT_EQ(form.queryItemValue("password", QUrl::FullyDecoded), kPassword);
    EXPECT_EQ(form.queryItemValue("typeCode"), QStringLiteral("TLV01"));
    EXPECT_EQ(form.queryItemValue("type"), QStringLiteral("LOGIN_TYPE_HOTEL"));

    // The application login's record, as the server decodes it.
    const Request* app = appLogin();
    ASSERT_NE(app, nullptr);
    ASSERT_EQ(app->arguments().size(), 2u);
    const Value dto = app->arguments()[0];
    EXPECT_EQ(fieldOf(dto, "token"), Value("TOKEN-1"));
    EXPECT_EQ(fieldOf(dto, "mac"), Value("00155D0A4B7C"));
    EXPECT_EQ(fieldOf(dto, "ip"), Value("192.168.0.75"));
    EXPECT_EQ(fieldOf(dto, "computerName"), Value(""));  // the name has not been gathered yet
    EXPECT_EQ(fieldOf(dto, "loginType"), Value("LOGIN_TYPE_HOTEL"));
    EXPECT_EQ(fieldOf(dto, "loginTypeCode"), Value("TLV01"));
    EXPECT_EQ(fieldOf(dto, "clientType"), Value("VELTRA"));
    EXPECT_EQ(fieldOf(dto, "loginTimeClient").toDate().toMSecsSinceEpoch(), clock.nowMs());
    EXPECT_TRUE(fieldOf(dto, "runTimeClient").isDate());
    EXPECT_TRUE(fieldOf(dto, "appType").isNullish());
    EXPECT_EQ(app->arguments()[1], Value("1"));
    EXPECT_TRUE(traced.filter(QStringLiteral("mac=00155D0A4B7C")).size() == 1) << traced.join('\n').toStdString();
}

TEST_F(LoginUtilTest, MobileSendsTheDeviceIdAndFixedValues)
{
    LoginUtil::mobilePlatform = [] { return true; };
    LoginUtil::deviceId = [] { return QStringLiteral("0F1E2D3C-0000-1111-2222-333344445555"); };
    machine->name = QStringLiteral("PAD");
    ASSERT_TRUE(run());
    const Value dto = appLogin()->arguments()[0];
    EXPECT_EQ(fieldOf(dto, "mac"), Value("0F1E2D3C-0000-1111-2222-333344445555"));
    EXPECT_EQ(fieldOf(dto, "ip"), Value("192.168.1.1"));
    EXPECT_EQ(fieldOf(dto, "computerName"), Value(""));
}

TEST_F(LoginUtilTest, DesktopSendsTheComputerNameOnceKnown)
{
    machine->name = QStringLiteral("POS-01");
    ASSERT_TRUE(run());
    EXPECT_EQ(fieldOf(appLogin()->arguments()[0], "computerName"), Value("POS-01"));
}

TEST_F(LoginUtilTest, EmptyTokenStillLogsIn)
{
    centralReply = QString();
    const auto outcome = run();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->type, QStringLiteral("loginSuccess"));
    EXPECT_TRUE(service::UserManagerContainer::isFormal);
    EXPECT_EQ(service::UserManager::getToken(), QString(""));
    ASSERT_NE(appLogin(), nullptr);
    EXPECT_EQ(fieldOf(appLogin()->arguments()[0], "token"), Value(""));
}

TEST_F(LoginUtilTest, ApplicationLoginAnsweringNoneFails)
{
    appReply = [](const Request& r) { return AmfTestEndpoint::result(r, Value::null()); };
    const auto outcome = run();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->type, QStringLiteral("loginFailed"));
    EXPECT_EQ(outcome->error, std::nullopt);
    EXPECT_EQ(outcome->userDto, nullptr);
    EXPECT_FALSE(Service::session_invalid);  // the application login answered
    EXPECT_EQ(service::UserManager::getToken(), QStringLiteral("TOKEN-1"));
}

TEST_F(LoginUtilTest, FaultCodesGiveTheirTextsOnlyWithTheServersMark)
{
    struct Row {
        QString code, string, detail, text;
    };
    const std::vector<Row> rows = {
        {"498", "s", "d", "酒店代码不存在，请联系软件提供商！"},
        {"499", "s", "d", "集团代码不存在，请联系软件提供商！"},
        {"503", "s", "d", "用户权限不足，请联系系统管理员！"},
        {"502", "s", "d", "登录出错，请重新登录！"},
        {"501", "s", "d", "用户不存在！"},
        {"500", "s", "d", "用户名或密码错误！"},
        {"1", "s", " \t ", "抱歉，权限不足，无法进入系统，请联系系统管理员！"},
        {"1", "s", "", "抱歉，权限不足，无法进入系统，请联系系统管理员！"},
        {"1", "s", " 营业点未授权 ", " 营业点未授权 "},
        {"510", "s", "d", "该工作站未注册，不允许登录此应用！"},
        {"495", "s", "d", "用户处于维护状态，无法使用应用！"},
        {"494", "s", "d", "用户处于锁定状态，无法使用应用！"},
        {"493", "s", "d", "用户使用期限已满，无法使用应用！"},
        {"492", "s", "d", "抱歉，当前用户不能使用该系统！"},
        {"491", "账号已在别处登录", "d", "491,账号已在别处登录"},
        {"777", "未知错误", "d", "未知错误"},
    };
    for (const auto& r : rows) {
        // The central login's own fault reply (the facade marks it as the server's).
        centralReply = "faultCode=" + r.code + ";faultString=" + r.string + ";faultDetail=" + r.detail;
        auto outcome = run();
        ASSERT_TRUE(outcome) << r.code.toStdString();
        EXPECT_EQ(outcome->type, QStringLiteral("loginFailed"));
        EXPECT_EQ(outcome->error, r.text) << "central " << r.code.toStdString() << " '" << r.detail.toStdString() << "'";

        // The application login's fault, marked and unmarked.
        centralReply = QStringLiteral("TOKEN-2");
        appReply = [&](const Request& q) { return AmfTestEndpoint::fault(q, r.code, r.string, r.detail, ov()); };
        outcome = run();
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->error, r.text) << "application " << r.code.toStdString();
        appReply = [&](const Request& q) { return AmfTestEndpoint::fault(q, r.code, r.string, r.detail); };
        outcome = run();
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->type, QStringLiteral("loginFailed"));
        EXPECT_EQ(outcome->error, std::nullopt) << "unmarked " << r.code.toStdString();
        appReply = [](const Request& q) { return AmfTestEndpoint::result(q, userDto()); };
    }
}

TEST_F(LoginUtilTest, FailureDropsTheChannelSetAndSessionRecord)
{
    // A transport failure of the central login: no text, the token untouched.
    service::UserManager::setToken(QStringLiteral("OLD"));
    Service::userDto = dto::UserDto::create();
    auto set = Service::singletonChannelSet();
    server->setHandler([](const Request& r) { return r.path.endsWith("/loginCenter") ? Reply::httpStatus(500) : AmfTestEndpoint::pingAck(r); });
    auto outcome = run();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->type, QStringLiteral("loginFailed"));
    EXPECT_EQ(outcome->error, std::nullopt);
    EXPECT_EQ(service::UserManager::getToken(), QStringLiteral("OLD"));
    EXPECT_EQ(Service::userDto, nullptr);
    EXPECT_NE(Service::singletonChannelSet(), set);
    EXPECT_EQ(appLogin(), nullptr);
}

TEST_F(LoginUtilTest, RunsAgainWithEachStart)
{
    LoginUtil login("1", "W1", kPassword, "TLV01", "LOGIN_TYPE_HOTEL", "VELTRA");
    ASSERT_TRUE(run(&login));
    ASSERT_TRUE(run(&login));
    EXPECT_EQ(centralLogins(), 2);
}

TEST_F(LoginUtilTest, PasswordReachesNothingButTheRequest)
{
    ASSERT_TRUE(run());
    centralReply = QStringLiteral("faultCode=500;faultString=") + kPassword + QStringLiteral(";faultDetail=x");
    ASSERT_TRUE(run());
    for (const QString& line : traced + debugOutput) {
        EXPECT_FALSE(line.contains(QStringLiteral("secret"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("TOKEN-1"))) << line.toStdString();
    }
    for (const auto& r : server->requests())
        if (!r.path.endsWith("/loginCenter"))
            EXPECT_FALSE(r.body.contains("secret"));
}
