#include "FuzzDriver.h"

#include "core/Global.h"
#include "platform/widgets/QtHost.h"

#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

namespace {
QString g_input;

// Qt's warnings (the offscreen platform's among them) would flood the fuzzer's output.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        std::abort();
    }
}
} // namespace

bool verbose() {
    static const bool on = !qgetenv("LEXIQO_FUZZ_VERBOSE").isEmpty();
    return on;
}

void initApplication() {
    if (qApp)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!verbose())
        qInstallMessageHandler(quietMessages);
    // Folders of the run for everything Qt or the program would write outside the inputs' copies.
    static QTemporaryDir runDir;
    const QString run = runDir.path();
    if (qgetenv("XDG_RUNTIME_DIR").isEmpty())
        qputenv("XDG_RUNTIME_DIR", run.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (run + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (run + QStringLiteral("/data")).toLocal8Bit());
    // QApplication keeps argc by reference and may take arguments out of argv: give it its own,
    // so that the fuzzer's flags stay as they are.
    static int argc = 1;
    static char name[] = "lexiqo-fuzz";
    static char* argv[] = {name, nullptr};
    auto* app = new QApplication(argc, argv); // lives for the whole process
    Q_UNUSED(app);
    QApplication::setApplicationName(QStringLiteral("LXB"));
    QApplication::setQuitOnLastWindowClosed(false);
    installQtHost();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, run);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, run);
    InitGlobals();
}

void setCurrentInput(const QString& name) {
    g_input = name;
}

void fail(const QString& what) {
    std::fprintf(stderr, "\n==== fuzz oracle: %s\n", qPrintable(what));
    if (!g_input.isEmpty())
        std::fprintf(stderr, "==== input: %s\n", qPrintable(g_input));
    std::fflush(stderr);
    std::abort();
}

AnsweringHost::AnsweringHost() : m_previous(&host()) {
    setHost(this);
}

AnsweringHost::~AnsweringHost() {
    setHost(m_previous);
}

int AnsweringHost::messageBox(const QString& text, int style, const QString&) {
    ++messages;
    lastMessage = text;
    const int buttons = style & 7;
    if (buttons == MsgStyle::YesNo || buttons == MsgStyle::YesNoCancel)
        return MsgAnswer::Yes;
    return MsgAnswer::Ok;
}

int AnsweringHost::runDialog(QDialog&) {
    return QDialog::Rejected;
}

QString AnsweringHost::fileDialog(const FileDialogRequest&) {
    if (fileAnswers.empty())
        return {};
    QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

quint32 AnsweringHost::random(quint32 bound) {
    m_seed ^= m_seed >> 12;
    m_seed ^= m_seed << 25;
    m_seed ^= m_seed >> 27;
    return quint32(((m_seed * 0x2545F4914F6CDD1DULL) >> 32) % bound);
}

void AnsweringHost::processEvents() {
    QCoreApplication::processEvents();
}

} // namespace fuzz
