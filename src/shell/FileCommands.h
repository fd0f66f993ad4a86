#pragma once

#include <QString>

// Helpers of the main window's database file commands.
namespace FileCommands {

// The filter of the file dialogs that choose a database file.
QString databaseFilter();

// The list's unsaved changes: changed, deleted and added rows (0 while the list is not loaded).
int pendingChanges();
// Drops the list's unsaved changes (its three counters become 0; the rows stay until the next
// refresh clears them).
void dropPendingChanges();

} // namespace FileCommands
