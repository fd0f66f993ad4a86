/*
 * Reads the web page address for the interface language from the settings, falling back to a
 * built-in default. It hands the address to the host's URL opener and turns each failure kind into
 * an English message box. Opened returns true, and every other result returns false.
 */
#include "WebLauncher.h"

#include "core/Global.h"
#include "platform/Host.h"
#include "platform/Settings.h"

namespace WebPage {

QString address() {
    const bool en = IsEnglishUI();
    return GetSetting(AppName, QStringLiteral("Parameters"), QLatin1String(en ? kKeyEnglish : kKeyGerman),
                      QLatin1String(en ? kDefaultEnglish : kDefaultGerman));
}

} // namespace WebPage

bool LaunchWebBrowser(QString& url) {
    const QString target = url.contains(QLatin1String("://")) ? url : QStringLiteral("http://") + url;
    // The messages exist in English only.
    switch (host().openUrl(target)) {
    case UrlOpenResult::Opened:
        return true;
    case UrlOpenResult::NoOpener:
        host().messageBox(QStringLiteral("Could not find associated Browser"), MsgStyle::Exclamation,
                          QStringLiteral("Browser Not Found"));
        return false;
    case UrlOpenResult::Failed:
        break;
    }
    host().messageBox(QStringLiteral("Web Page not Opened"), MsgStyle::Exclamation,
                      QStringLiteral("URL Failed"));
    return false;
}

void mnWeb_Click() {
    QString url = WebPage::address();
    LaunchWebBrowser(url);
}
