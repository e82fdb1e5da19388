/*
 * Checks that the machine's interface list contains the loopback with plain addresses, and that a
 * test can put its own list in place of it.
 */
#include "platform/net/NetworkInterfaces.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace platform::net;

TEST(NetworkInterfaces, ListsTheLoopbackWithItsAddressAndTakesATestSource)
{
    const auto all = NetworkInterfaces::list();
    bool sawLoopback = false;
    for (const auto& i : all) {
        if (i.addresses.contains(QStringLiteral("127.0.0.1")))
            sawLoopback = true;
        for (const QString& a : i.addresses)
            EXPECT_FALSE(a.contains(u'%')) << a.toStdString();  // no zone suffix
    }
    EXPECT_TRUE(sawLoopback);

    // The source is shared by all callers of list(), so it is taken out again below, after which
    // the real interfaces must return.
    NetworkInterfaces::setSourceForTests([] {
        return QList<NetworkInterfaceInfo>{{"eth9", "eth9", "00-1A-2B-3C-4D-5E", true, {"10.0.0.7"}}};
    });
    ASSERT_EQ(NetworkInterfaces::list().size(), 1);
    EXPECT_EQ(NetworkInterfaces::list()[0].hardwareAddress, "00-1A-2B-3C-4D-5E");
    NetworkInterfaces::setSourceForTests(nullptr);
    EXPECT_EQ(NetworkInterfaces::list().size(), all.size());
}
