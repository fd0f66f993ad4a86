#include "ScriptedHost.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTest>

ScriptedHost::ScriptedHost() : m_previous(&host()) {
    setHost(this);
}

ScriptedHost::~ScriptedHost() {
    // An inner host of a nested scope hands back to the outer one, not to production.
    setHost(m_previous);
}

QStringList ScriptedHost::messageTexts() const {
    QStringList out;
    for (const auto& m : messages)
        out << m.text;
    return out;
}

QString ScriptedHost::problems() const {
    QStringList p = unexpected;
    if (!messageAnswers.empty())
        p << QStringLiteral("%1 message answer(s) not used").arg(messageAnswers.size());
    if (!dialogScripts.empty())
        p << QStringLiteral("%1 dialog script(s) not used").arg(dialogScripts.size());
    if (!fileAnswers.empty())
        p << QStringLiteral("%1 file answer(s) not used").arg(fileAnswers.size());
    if (!printerAnswers.empty())
        p << QStringLiteral("%1 printer answer(s) not used").arg(printerAnswers.size());
    return p.join(QLatin1Char('\n'));
}

void ScriptedHost::fail(const QString& what) {
    unexpected << what;
    QTest::qFail(qPrintable(what), __FILE__, __LINE__);
}

int ScriptedHost::messageBox(const QString& text, int style, const QString& title) {
    Message m{text, style, title};
    messages << m;
    if (onMessage)
        onMessage(m);
    if (messageAnswers.empty()) {
        fail(QStringLiteral("unexpected message box: ") + text);
        return MsgAnswer::Ok;
    }
    int answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

int ScriptedHost::runDialog(QDialog& dialog) {
    QString name = dialog.objectName().isEmpty() ? QString::fromLatin1(dialog.metaObject()->className())
                                                 : dialog.objectName();
    dialogsShown << name;
    if (dialogScripts.empty()) {
        fail(QStringLiteral("unexpected dialog: ") + name);
        return QDialog::Rejected;
    }
    auto script = std::move(dialogScripts.front());
    dialogScripts.pop_front();
    if (!showDialogs)
        return script(dialog);
    dialog.show();
    dialog.activateWindow();
    if (!QTest::qWaitForWindowActive(&dialog))
        fail(QStringLiteral("dialog did not become active: ") + name);
    const int result = script(dialog);
    if (dialog.isVisible())
        dialog.hide();
    return result;
}

QString ScriptedHost::fileDialog(const FileDialogRequest& request) {
    fileRequests << request;
    if (fileAnswers.empty()) {
        fail(QStringLiteral("unexpected file dialog: ") + request.title);
        return {};
    }
    QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

bool ScriptedHost::printerDialog(QPrinter&, QWidget*) {
    if (printerAnswers.empty()) {
        fail(QStringLiteral("unexpected printer dialog"));
        return false;
    }
    bool answer = printerAnswers.front();
    printerAnswers.pop_front();
    return answer;
}

UrlOpenResult ScriptedHost::openUrl(const QString& url) {
    urls << url;
    return urlResult;
}

quint32 ScriptedHost::random(quint32 bound) {
    if (randomFn)
        return randomFn(bound);
    // xorshift64*: deterministic, so a failing shuffle test fails the same way every run.
    m_seed ^= m_seed >> 12;
    m_seed ^= m_seed << 25;
    m_seed ^= m_seed >> 27;
    return quint32(((m_seed * 0x2545F4914F6CDD1DULL) >> 32) % bound);
}

void ScriptedHost::processEvents() {
    QCoreApplication::processEvents();
}
