#pragma once

#include "shell/Forms.h"

#include <QDialog>

// The relations window of the list's current entry. Shown modal by the list's References command
// and unloaded when it closes. An entry not yet stored has no relations: the window then says so
// and closes again.
class Relationen : public QDialog {
    Q_OBJECT
public:
    Relationen();
    void Form_Load();

    // Loads the window and shows it modal; it is unloaded afterwards.
    static void zeigeModal();

    // The entry whose relations the window shows; 0 when it closed at load.
    qint32 entryId() const { return m_id; }

private:
    qint32 m_id = 0;
    bool m_closedAtLoad = false;
};

namespace Forms {
inline Relationen* relationen() {
    return get<Relationen>();
}
} // namespace Forms
