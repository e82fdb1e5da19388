#include "platform/log/Redaction.h"
#include "platform/log/Trace.h"

#include "support/QtPrint.h"

#include <QUrl>
#include <gtest/gtest.h>

using namespace platform::log;

TEST(Redaction, MasksSecretValuesInEveryShapeAndLeavesTheRest)
{
    struct Row {
        const char* in;
        const char* out;
    };
    const Row rows[] = {
        {"userName=waiter&password=hunter2&typeCode=H1", "userName=waiter&password=***&typeCode=H1"},
        {"POST /loginCenter pwd=1234 pwdMod=0", "POST /loginCenter pwd=*** pwdMod=0"},
        // A pair's value never hides the pairs that follow it.
        {"user=waiter,password=hunter2", "user=waiter,password=***"},
        {"back=http://h/p?token=abc&size=1", "back=http://h/p?token=***&size=1"},
        {R"([Login faultCode="1" password="hunter 2; x" n=1])", R"([Login faultCode="1" password="***" n=1])"},
        {R"({"code":"W1","password":"a\"b","n":1})", R"({"code":"W1","password":"***","n":1})"},
        {R"({"userDto":{"user":{"code":"W1","password":"x"}},"ok":true})", R"({"userDto":"***","ok":true})"},
        {R"({"sessionToken": 123, "a": [1,2]})", R"({"sessionToken": "***", "a": [1,2]})"},
        {"GET /x\nAuthorization: Basic dXNlcjpwYXNz\nAccept: */*", "GET /x\nAuthorization: ***\nAccept: */*"},
        {"userDto: {\"user\":{\"code\":\"W1\"}}", "userDto: ***"},
        {"Cookie: JSESSIONID=abc; theme=dark", "Cookie: ***"},
        {R"({"headers":{"userInfo":"{\"user\":{\"password\":\"x\"}}","DSId":"c1"}})",
         R"({"headers":{"userInfo":"***","DSId":"***"}})"},
        // The runtime's display form of values (call arguments in the remoting traces).
        {R"(login : com.orvalen.entity.User {id:"1", code:"W1", password:"hunter 2"},)",
         R"(login : com.orvalen.entity.User {id:"1", code:"W1", password:"***"},)"},
        {R"(headers:{userDto:{user:{...}}, DSId:"abc", n:[1, 2]})", R"(headers:{userDto:"***", DSId:"***", n:[1, 2]})"},
        {"hotelFoodColumn=3 useEnglishLanguage=0", "hotelFoodColumn=3 useEnglishLanguage=0"},
        {"登录地址 http://10.0.0.1/pos/", "登录地址 http://10.0.0.1/pos/"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Redaction::redactText(QString::fromUtf8(r.in)), QString::fromUtf8(r.out)) << r.in;

    EXPECT_EQ(Redaction::redactUrl(QUrl("http://u:pw@h.example/p?token=abc&size=10")),
              "http://u:***@h.example/p?token=***&size=10");
    for (const char* k : {"password", "PASSWORD", "newPassword", "pwd", "token", "Authorization", "userDto", "userInfo", "session", "DSId"})
        EXPECT_TRUE(Redaction::isSecretKey(k)) << k;
    for (const char* k : {"userName", "code", "pwdMod", "size", "hotelCode", "keyword"})
        EXPECT_FALSE(Redaction::isSecretKey(k)) << k;
}

TEST(Trace, IsOffByDefaultAndRedactsWhenOn)
{
    QStringList lines;
    Trace::setSink([&](const QString& l) { lines << l; });
    EXPECT_FALSE(Trace::enabled());
    Trace::line("http", "password=hunter2");
    EXPECT_TRUE(lines.isEmpty());
    Trace::setEnabled(true);
    Trace::line("http", "POST x password=hunter2");
    Trace::setEnabled(false);
    Trace::setSink(nullptr);
    EXPECT_EQ(lines, QStringList({"[http] POST x password=***"}));
}
