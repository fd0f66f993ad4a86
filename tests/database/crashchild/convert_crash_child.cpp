// Converts an old file into a new one and stops for good at one step, printing "reached", so that
// the test can kill it there. Arguments: old file, new file, step (created, entry, move or none),
// entries (for "entry": stop after that many were written). An existing new file is replaced.

#include "database/CConverter.h"
#include "database/DBHandler.h"
#include "database/DbErrors.h"
#include "platform/Host.h"
#include "platform/db/Database.h"

#include <QCoreApplication>
#include <cstdio>
#include <unistd.h>

namespace {

class Answers final : public ConverterUi {
public:
    explicit Answers(QString target) : m_target(std::move(target)) {}
    QString NewDBName(const QString&) override { return m_target; }
    int AskOverwrite(const QString&) override { return MsgAnswer::Yes; }
    void RefuseSource(const QString&) override {}
    void ShowProgress(int) override {}
    void UpdateProgress(int, int) override {}
    void HideProgress() override {}
    QString ConvertOldDate(const QString& d) override { return d; }

private:
    QString m_target;
};

[[noreturn]] void stopHere() {
    std::printf("reached\n");
    std::fflush(stdout);
    for (;;)
        ::pause();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 5)
        return 2;
    const QString oldPath = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);
    const QByteArray step = argv[3];
    const int entries = QByteArray(argv[4]).toInt();
    DbErrors::setReporter(
        [](const QString& description) { std::fprintf(stderr, "%s\n", qPrintable(description)); });
    CConverter::stepHook() = [&](CConverter::Step s, int written, Database*) {
        if ((s == CConverter::Step::Created && step == "created") ||
            (s == CConverter::Step::EntryWritten && step == "entry" && written == entries) ||
            (s == CConverter::Step::BeforeMove && step == "move"))
            stopHere();
    };
    CDBHandler old;
    old.dbKopieren = Database::open(oldPath);
    Answers ui(target);
    CConverter converter;
    const bool ok = converter.Convert(old, oldPath, QStringLiteral("A"), QStringLiteral("B"), ui);
    std::printf(ok ? "done\n" : "failed\n");
    return ok ? 0 : 1;
}
