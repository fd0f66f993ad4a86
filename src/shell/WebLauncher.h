#pragma once

#include <QString>

// The program's web page. The two addresses (host name and path, no scheme) are settings of the
// section "Parameters".
namespace WebPage {
inline constexpr const char* kKeyEnglish = "WebPageEn";
inline constexpr const char* kKeyGerman = "WebPageDe";
inline constexpr const char* kDefaultEnglish = "www.example.org/lexiqo/en";
inline constexpr const char* kDefaultGerman = "www.example.org/lexiqo/de";

// The address for the interface language: the English one when UILanguage is "En".
QString address();
} // namespace WebPage

// Opens the address in the desktop's web browser; "http://" is put in front of an address without
// a scheme. False after a message when no browser could be found or the page was not opened.
bool LaunchWebBrowser(QString& url);

// The web command of the Help menu: opens the page for the interface language.
void mnWeb_Click();
