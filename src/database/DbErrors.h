#pragma once

#include "platform/LxbError.h"

#include <QString>
#include <functional>

// How the database layer reports a failure that it handles itself. The program installs its own
// error box (which also keeps the program's last-error text); until it does, a stop box is shown
// through the host.
namespace DbErrors {

using Reporter = std::function<void(const QString& description)>;

// Installs the reporter; an empty one restores the default box.
void setReporter(Reporter reporter);

// The installed reporter (empty while the default box is used).
Reporter reporter();

using Rememberer = std::function<void(const QString& description)>;

// Installs a hook called with every description this layer stores, shown or silent, so that the
// program's own last-error text follows; an empty one removes it.
void setRememberer(Rememberer rememberer);

// Description of the last error this layer handled (also of silent ones).
QString LetzterFehler();

// Stores the description without showing it.
void remember(const LxbError& e);

// Stores the description and shows it, unless the error was already reported (kSilentError).
void report(const LxbError& e);

// Stores the description and shows it whatever its number.
void reportAlways(const LxbError& e);

} // namespace DbErrors
