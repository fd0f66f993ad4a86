// Applies changes to every entry of a file and stops for good after k rows were written inside the
// transaction, printing "reached k", so that the test can kill it there. Arguments: file, k.

#include "../ApplyTestSupport.h"

#include "core/Global.h"
#include "database/DBHandler.h"

#include <QApplication>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    InitGlobals();
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int k = QByteArray(argv[2]).toInt();
    CDBHandler h;
    h.dbKopieren = Database::open(path);
    if (!h.OpenAllRecordsets() || !h.GetLanguages())
        return 3;

    applytest::MemoryRows rows;
    PendingChanges pending;
    int lfd = 0, DelLfd = 0, AddLfd = 0;
    for (QStringList cells : listtest::listRows(*h.dbKopieren)) {
        cells[ListCol::Beispielsatz] = QStringLiteral("changed ") + cells[ListCol::ID];
        cells[ListCol::Bereich] = QStringLiteral("crash; ") + cells[ListCol::Bereich];
        cells[ListCol::Spanisch_Main] += QStringLiteral("'");
        ChangeTracking::append(pending.Indices, lfd, cells[ListCol::ID].toInt());
        rows.cells.push_back(cells);
    }
    ApplyChanges::rowWrittenHook() = [k](int written) {
        if (written != k)
            return;
        std::printf("reached %d\n", written);
        std::fflush(stdout);
        for (;;)
            ::pause();
    };
    ApplyChanges apply(h, rows, QDate(2026, 12, 14));
    apply.run(pending, lfd, DelLfd, AddLfd);
    std::printf("done\n");
    return 0;
}
