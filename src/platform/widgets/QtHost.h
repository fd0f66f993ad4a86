#pragma once

#include "platform/Host.h"

// Registers the production host: real Qt dialogs and message boxes, the desktop's clipboard and
// URL opener, the system clock. Every program that shows windows calls it once, after creating its
// QApplication and before the first call of host(); a host installed with setHost() still goes first.
void installQtHost();
