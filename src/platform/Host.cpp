#include "Host.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <random>

namespace {

// The production host: real Qt dialogs, the desktop's clipboard and URL opener, the system clock.
class QtHost final : public Host {
public:
    int messageBox(const QString& text, int style, const QString& title) override {
        QMessageBox box(QApplication::activeWindow());
        // The activation service ignores this box: it is not one of our windows.
        box.setProperty("lexiqoMessageBox", true);
        box.setWindowTitle(title);
        box.setText(text);
        switch (style & 0x70) {
        case MsgStyle::Critical: box.setIcon(QMessageBox::Critical); break;
        case MsgStyle::Question: box.setIcon(QMessageBox::Question); break;
        case MsgStyle::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgStyle::Information: box.setIcon(QMessageBox::Information); break;
        default: break;
        }
        QList<QPair<QPushButton*, int>> buttons;
        switch (style & 0x0F) {
        case MsgStyle::YesNoCancel:
            buttons << qMakePair(box.addButton(QMessageBox::Yes), MsgAnswer::Yes)
                    << qMakePair(box.addButton(QMessageBox::No), MsgAnswer::No)
                    << qMakePair(box.addButton(QMessageBox::Cancel), MsgAnswer::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case MsgStyle::YesNo:
            buttons << qMakePair(box.addButton(QMessageBox::Yes), MsgAnswer::Yes)
                    << qMakePair(box.addButton(QMessageBox::No), MsgAnswer::No);
            break;
        default:
            buttons << qMakePair(box.addButton(QMessageBox::Ok), MsgAnswer::Ok);
            box.setEscapeButton(QMessageBox::Ok);
            break;
        }
        int def = (style & MsgStyle::DefaultButton2) && buttons.size() > 1 ? 1 : 0;
        box.setDefaultButton(buttons[def].first);
        box.exec();
        for (const auto& b : buttons)
            if (box.clickedButton() == b.first)
                return b.second;
        // Closed by the window manager: the escape answer of the box.
        return (style & 0x0F) == MsgStyle::YesNo ? MsgAnswer::No
               : (style & 0x0F) == MsgStyle::YesNoCancel ? MsgAnswer::Cancel
                                                        : MsgAnswer::Ok;
    }

    int runDialog(QDialog& dialog) override { return dialog.exec(); }

    QString fileDialog(const FileDialogRequest& r) override {
        QStringList filters = r.filter.split(QStringLiteral(";;"));
        QString selected = filters.value(r.filterIndex);
        if (r.forSave)
            return QFileDialog::getSaveFileName(QApplication::activeWindow(), r.title, r.fileName, r.filter,
                                                &selected, QFileDialog::DontConfirmOverwrite);
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), r.title, r.fileName, r.filter,
                                            &selected);
    }

    bool printerDialog(QPrinter& printer, QWidget* parent) override {
        QPrintDialog dlg(&printer, parent);
        return dlg.exec() == QDialog::Accepted;
    }

    void beep() override { QApplication::beep(); }

    void setClipboardText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
    QString clipboardText() override { return QGuiApplication::clipboard()->text(); }

    UrlOpenResult openUrl(const QString& url) override {
        // On a Linux desktop the URL opener is xdg-open; without it nothing can show the page.
        if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
            return UrlOpenResult::NoOpener;
        return QDesktopServices::openUrl(QUrl(url)) ? UrlOpenResult::Opened : UrlOpenResult::Failed;
    }

    QRect screenWorkArea() override {
        QScreen* s = QGuiApplication::primaryScreen();
        return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    }

    QDate today() override { return QDate::currentDate(); }

    quint32 random(quint32 bound) override {
        std::uniform_int_distribution<quint32> dist(0, bound - 1);
        return dist(m_engine);
    }

    void processEvents() override { QCoreApplication::processEvents(); }

private:
    std::mt19937 m_engine{std::random_device{}()}; // seeded once per run
};

QtHost& productionHost() {
    static QtHost h;
    return h;
}

Host* g_host = nullptr;

} // namespace

Host& host() {
    return g_host ? *g_host : productionHost();
}

void setHost(Host* h) {
    g_host = h;
}
