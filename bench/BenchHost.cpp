/*
 * The constructor installs the instance as the program's host and as the database layer's error
 * reporter, and the destructor removes both in reverse order; every stubbed interaction appends a
 * line to m_problems, which takeProblems and throwIfProblems drain.
 */
#include "BenchHost.h"

#include "BenchRunner.h"
#include "database/DbErrors.h"

#include <QDialog>

BenchHost::BenchHost() {
    setHost(this);
    DbErrors::setReporter([this](const QString& description) {
        m_problems << QStringLiteral("error reported: ") + description;
    });
}

BenchHost::~BenchHost() {
    DbErrors::setReporter({});
    setHost(nullptr);
}

QStringList BenchHost::takeProblems() {
    QStringList out;
    // Swapping leaves m_problems empty, so each recorded problem is reported once.
    out.swap(m_problems);
    return out;
}

void BenchHost::throwIfProblems() {
    const QStringList p = takeProblems();
    if (!p.isEmpty())
        throw BenchFailure(p.join(QStringLiteral("; ")));
}

int BenchHost::messageBox(const QString& text, int style, const QString& title) {
    m_problems << QStringLiteral("message box (style %1, \"%2\"): %3").arg(style).arg(title, text);
    return MsgAnswer::Cancel;
}

int BenchHost::runDialog(QDialog& dialog) {
    m_problems << QStringLiteral("dialog: ") + dialog.windowTitle();
    return QDialog::Rejected;
}

QString BenchHost::fileDialog(const FileDialogRequest& request) {
    m_problems << QStringLiteral("file dialog: ") + request.title;
    return {};
}

bool BenchHost::printerDialog(QPrinter&, QWidget*) {
    m_problems << QStringLiteral("printer dialog");
    return false;
}

UrlOpenResult BenchHost::openUrl(const QString& url) {
    m_problems << QStringLiteral("web page: ") + url;
    return UrlOpenResult::Failed;
}

quint32 BenchHost::random(quint32 bound) {
    // xorshift64*: fixed seed, so that every run draws the same numbers.
    m_random ^= m_random >> 12;
    m_random ^= m_random << 25;
    m_random ^= m_random >> 27;
    // After the three shift steps the multiply mixes the state, the upper 32 bits of the product
    // are kept and the modulo brings them into 0 to bound - 1.
    return quint32((m_random * 0x2545F4914F6CDD1DULL) >> 32) % bound;
}
