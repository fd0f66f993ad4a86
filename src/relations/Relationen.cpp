#include "Relationen.h"

#include "list/ListColumns.h"
#include "list/Liste.h"
#include "platform/Host.h"
#include "platform/grid/FlexGrid.h"
#include "shell/ErrorHandling.h"
#include "shell/Messages.h"

Relationen::Relationen() {
    setObjectName(QStringLiteral("Relationen"));
    setModal(true);
}

void Relationen::Form_Load() {
    guarded(HandlerMode::Leave, [&] {
        const FlexGrid& g = *Forms::liste()->MSFlexGrid1;
        const QString cell =
            g.Row() >= 1 && g.Row() < g.Rows() ? g.TextMatrix(g.Row(), ListCol::ID) : QString();
        if (cell == QLatin1String("*")) {
            ZeigeMeldung(tr("This entry has not yet been saved to the database"), MsgStyle::Critical);
            m_closedAtLoad = true;
            return;
        }
        m_id = cell.toInt();
    });
}

void Relationen::zeigeModal() {
    Relationen* w = Forms::relationen();
    if (!w->m_closedAtLoad)
        host().runDialog(*w);
    Forms::unload(w);
}
