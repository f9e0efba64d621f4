/*
 * Tests how the service addresses come from three environment variables: defaults when the
 * variables are unset, normalised overrides when they hold a usable http URL, and defaults again
 * for unusable values. The fixture clears the variables before each test and puts back their
 * earlier state afterwards, so tests see no outside setting and leave none behind.
 */
#include "framework/net/CServiceAddresses.h"

#include <gtest/gtest.h>

namespace {

// Sets the three variables for one test and restores them afterwards.
class ServiceAddressesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Keeps the value and whether the variable was set as separate entries. A variable set to
        // an empty value must be put back as set, and the value alone cannot tell that.
        for (const char* name : kNames) {
            m_saved.append(qgetenv(name));
            m_wasSet.append(qEnvironmentVariableIsSet(name));
            qunsetenv(name);
        }
    }

    void TearDown() override
    {
        // Index i matches kNames[i] because SetUp appended in the same order.
        for (int i = 0; i < 3; ++i) {
            if (m_wasSet[i]) {
                qputenv(kNames[i], m_saved[i]);
            } else {
                qunsetenv(kNames[i]);
            }
        }
    }

    static constexpr const char* kNames[3] = {CServiceAddresses::kResultsServerVariable,
                                              CServiceAddresses::kFederationSiteVariable,
                                              CServiceAddresses::kLidraughtsVariable};
    QList<QByteArray> m_saved;
    QList<bool> m_wasSet;
};

TEST_F(ServiceAddressesTest, Defaults)
{
    EXPECT_EQ(CServiceAddresses::ResultsServerUrl(), QStringLiteral("http://results.fmjd.org:80/"));
    EXPECT_EQ(CServiceAddresses::ResultsServerSecureUrl(), QStringLiteral("https://results.fmjd.org/"));
    EXPECT_EQ(CServiceAddresses::ResultsServerHost(), QStringLiteral("results.fmjd.org"));
    EXPECT_EQ(CServiceAddresses::ResultsServerPort(), 80);
    EXPECT_EQ(CServiceAddresses::FederationSiteUrl(), QStringLiteral("https://www.fmjd.org/"));
    EXPECT_EQ(CServiceAddresses::LidraughtsUrl(), QStringLiteral("https://lidraughts.org"));
    EXPECT_EQ(CServiceAddresses::LidraughtsHost(), QStringLiteral("lidraughts.org"));
}

TEST_F(ServiceAddressesTest, EnvironmentOverrides)
{
    // The first two overrides gain a trailing slash, while the third loses its slash. The secure
    // URL follows the plain override, and the third's host keeps its port.
    qputenv(CServiceAddresses::kResultsServerVariable, "http://127.0.0.1:8123");
    qputenv(CServiceAddresses::kFederationSiteVariable, "http://127.0.0.1:8124/site");
    qputenv(CServiceAddresses::kLidraughtsVariable, "http://127.0.0.1:8125/");
    EXPECT_EQ(CServiceAddresses::ResultsServerUrl(), QStringLiteral("http://127.0.0.1:8123/"));
    EXPECT_EQ(CServiceAddresses::ResultsServerSecureUrl(), QStringLiteral("http://127.0.0.1:8123/"));
    EXPECT_EQ(CServiceAddresses::ResultsServerHost(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(CServiceAddresses::ResultsServerPort(), 8123);
    EXPECT_EQ(CServiceAddresses::FederationSiteUrl(), QStringLiteral("http://127.0.0.1:8124/site/"));
    EXPECT_EQ(CServiceAddresses::LidraughtsUrl(), QStringLiteral("http://127.0.0.1:8125"));
    EXPECT_EQ(CServiceAddresses::LidraughtsHost(), QStringLiteral("127.0.0.1:8125"));
}

TEST_F(ServiceAddressesTest, UnusableOverrideIsIgnored)
{
    // An empty value, one with no scheme, another scheme, and a scheme with no host each fall back
    // to the defaults.
    for (const char* value : {"", "127.0.0.1:8123", "ftp://127.0.0.1/", "http://"}) {
        SCOPED_TRACE(value);
        qputenv(CServiceAddresses::kResultsServerVariable, value);
        qputenv(CServiceAddresses::kLidraughtsVariable, value);
        EXPECT_EQ(CServiceAddresses::ResultsServerUrl(), QStringLiteral("http://results.fmjd.org:80/"));
        EXPECT_EQ(CServiceAddresses::LidraughtsUrl(), QStringLiteral("https://lidraughts.org"));
    }
}

} // namespace
