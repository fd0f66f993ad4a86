/*
 * Implements the core test host. The constructor installs it through setHost and keeps the host
 * that was there; the destructor puts that host back, so hosts nest by scope. Each Host call
 * records what it received and then pops the next queued answer. An empty queue, or any dialog or
 * printer dialog, goes through fail, which adds the text to unexpected, marks the current test
 * failed and returns a neutral default. problems() reports those records together with any answers
 * left unused.
 */
#include "ScriptedCoreHost.h"

#include <QCoreApplication>
#include <QTest>

// setHost returns the host it replaces, and that host is kept for the destructor.
ScriptedCoreHost::ScriptedCoreHost() : m_previous(setHost(this)) {}

ScriptedCoreHost::~ScriptedCoreHost() {
    // An inner host of a nested scope hands back to the outer one, not to production.
    setHost(m_previous);
}

QStringList ScriptedCoreHost::messageTexts() const {
    QStringList out;
    for (const auto& m : messages)
        out << m.text;
    return out;
}

QString ScriptedCoreHost::problems() const {
    // The report starts from the unscripted interactions and adds the count of each kind of
    // leftover answer.
    QStringList p = unexpected;
    if (!messageAnswers.empty())
        p << QStringLiteral("%1 message answer(s) not used").arg(messageAnswers.size());
    if (!fileAnswers.empty())
        p << QStringLiteral("%1 file answer(s) not used").arg(fileAnswers.size());
    return p.join(QLatin1Char('\n'));
}

void ScriptedCoreHost::fail(const QString& what) {
    unexpected << what;
    // qFail marks the test failed without leaving the caller, so each caller still returns a
    // default value.
    QTest::qFail(qPrintable(what), __FILE__, __LINE__);
}

int ScriptedCoreHost::messageBox(const QString& text, int style, const QString& title) {
    Message m{text, style, title};
    messages << m;
    // onMessage sees the box after it is recorded and before its answer is taken from the queue.
    if (onMessage)
        onMessage(m);
    if (messageAnswers.empty()) {
        fail(QStringLiteral("unexpected message box: ") + text);
        // Ok is returned so that the program under test can go on after the failure.
        return MsgAnswer::Ok;
    }
    int answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

int ScriptedCoreHost::runDialog(QDialog&) {
    fail(QStringLiteral("unexpected dialog"));
    return 0; // QDialog::Rejected
}

QString ScriptedCoreHost::fileDialog(const FileDialogRequest& request) {
    fileRequests << request;
    if (fileAnswers.empty()) {
        fail(QStringLiteral("unexpected file dialog: ") + request.title);
        // An empty string is returned, which is what a cancelled file dialog returns.
        return {};
    }
    QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

bool ScriptedCoreHost::printerDialog(QPrinter&, QWidget*) {
    fail(QStringLiteral("unexpected printer dialog"));
    return false;
}

UrlOpenResult ScriptedCoreHost::openUrl(const QString& url) {
    urls << url;
    // Every URL is recorded, whatever result is scripted.
    return urlResult;
}

quint32 ScriptedCoreHost::random(quint32 bound) {
    // A scripted randomFn replaces the built-in generator entirely.
    if (randomFn)
        return randomFn(bound);
    // xorshift64*: deterministic, so a failing shuffle test fails the same way every run.
    m_seed ^= m_seed >> 12;
    m_seed ^= m_seed << 25;
    m_seed ^= m_seed >> 27;
    // The upper 32 bits of the product are reduced modulo bound, so for example a bound of 4
    // yields 0 to 3.
    return quint32(((m_seed * 0x2545F4914F6CDD1DULL) >> 32) % bound);
}

void ScriptedCoreHost::processEvents() {
    QCoreApplication::processEvents();
}
