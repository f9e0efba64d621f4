/*
 * Builds each service's base address on every call, from its environment variable when that holds
 * a usable http(s) address, else from the built-in default. Override validates the variable, and
 * WithSlash, WithoutSlash and DefaultPort shape the accepted QUrl. No state is kept between calls.
 */
#include "framework/net/CServiceAddresses.h"

#include <QUrl>

namespace {

// The override in `variable` as a valid http(s) address, or an invalid QUrl.
QUrl Override(const char* variable)
{
    // Surrounding blanks are dropped; an unset or blank variable gives the invalid QUrl that every
    // caller treats as no override.
    const QString text = qEnvironmentVariable(variable).trimmed();
    if (text.isEmpty()) {
        return {};
    }
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    // Any other scheme, such as ftp, or an address without a host falls back to the default
    // instead of failing.
    if (!url.isValid() || url.host().isEmpty() || !web) {
        return {};
    }
    return url;
}

QString WithSlash(const QUrl& url)
{
    QString text = url.toString(QUrl::FullyEncoded);
    if (!text.endsWith(QLatin1Char('/'))) {
        text += QLatin1Char('/');
    }
    return text;
}

QString WithoutSlash(const QUrl& url)
{
    QString text = url.toString(QUrl::FullyEncoded);
    while (text.endsWith(QLatin1Char('/'))) {
        text.chop(1);
    }
    return text;
}

int DefaultPort(const QUrl& url)
{
    // An explicit port wins; otherwise 443 for https and 80 for anything else.
    return url.port(url.scheme().toLower() == QLatin1String("https") ? 443 : 80);
}

} // namespace

QString CServiceAddresses::ResultsServerUrl()
{
    const QUrl url = Override(kResultsServerVariable);
    if (url.isValid()) {
        return WithSlash(url);
    }
    return QStringLiteral("http://%1:80/").arg(QLatin1String(kDefaultResultsServerHost));
}

QString CServiceAddresses::ResultsServerSecureUrl()
{
    const QUrl url = Override(kResultsServerVariable);
    if (url.isValid()) {
        return WithSlash(url);
    }
    return QStringLiteral("https://%1/").arg(QLatin1String(kDefaultResultsServerHost));
}

QString CServiceAddresses::ResultsServerHost()
{
    const QUrl url = Override(kResultsServerVariable);
    return url.isValid() ? url.host() : QString::fromLatin1(kDefaultResultsServerHost);
}

int CServiceAddresses::ResultsServerPort()
{
    const QUrl url = Override(kResultsServerVariable);
    return url.isValid() ? DefaultPort(url) : 80;
}

QString CServiceAddresses::FederationSiteUrl()
{
    const QUrl url = Override(kFederationSiteVariable);
    return url.isValid() ? WithSlash(url) : QString::fromLatin1(kDefaultFederationSiteUrl);
}

QString CServiceAddresses::LidraughtsUrl()
{
    const QUrl url = Override(kLidraughtsVariable);
    return url.isValid() ? WithoutSlash(url) : QString::fromLatin1(kDefaultLidraughtsUrl);
}

QString CServiceAddresses::LidraughtsHost()
{
    const QUrl url = Override(kLidraughtsVariable);
    const QUrl effective = url.isValid() ? url : QUrl(QString::fromLatin1(kDefaultLidraughtsUrl));
    return effective.port() >= 0 ? QStringLiteral("%1:%2").arg(effective.host()).arg(effective.port())
                                 : effective.host();
}
