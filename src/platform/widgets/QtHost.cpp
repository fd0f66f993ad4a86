#include "QtHost.h"

#include "DialogFrame.h"
#include "MessageBoxPlacement.h"
#include "MessageBoxStyle.h"
#include "ScreenPlacement.h"
#include "TitleWidth.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStandardPaths>
#include <QUrl>
#include <random>

namespace {

QMessageBox::Icon qtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Stop:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton qtButton(int answer) {
    switch (answer) {
    case MsgAnswer::Cancel:
        return QMessageBox::Cancel;
    case MsgAnswer::Yes:
        return QMessageBox::Yes;
    case MsgAnswer::No:
        return QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

// Swallows Escape and the close request of a box that must be answered with one of its buttons.
class EscapeBlocker : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Close) {
            e->ignore();
            return true;
        }
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Cancel))
            return true;
        return QObject::eventFilter(watched, e);
    }
};

// A message box that places itself when shown: centred over our active window or the screen,
// never over a window moved away (QDialog would centre it over its parent).
class PlacedMessageBox final : public QMessageBox {
public:
    PlacedMessageBox(QWidget* parent, const QRect& workArea) : QMessageBox(parent), m_area(workArea) {
        // QMessageBox fixes its own size; its title bar offers to close it only.
        setWindowFlags(DialogFrame::closeOnly());
    }

    // Keeps the box at least as wide as its title needs (QMessageBox fits itself to its text and
    // buttons only; a short message would cut its title).
    void fitTitle() {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        if (!grid)
            return;
        const QMargins m = grid->contentsMargins();
        const int width = widthForTitle(windowTitle(), font()) - m.left() - m.right();
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                      0, 1, grid->columnCount());
    }

protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e); // settles the box's size
        // The frame is centred, also before the window system framed the box.
        if (!e->spontaneous())
            ScreenPlacement::moveOnScreen(this,
                                          centredInside(ScreenPlacement::framedSize(this),
                                                        messageBoxAnchor(parentWidget(), m_area), m_area));
    }

private:
    QRect m_area;
};

// The production host: real Qt dialogs, the desktop's clipboard and URL opener, the system clock.
class QtHost final : public Host {
public:
    int messageBox(const QString& text, int style, const QString& title) override {
        const MessageBoxStyle shape = messageBoxStyle(style);
        EscapeBlocker blocker;
        PlacedMessageBox box(QApplication::activeWindow(), screenWorkArea());
        // The activation service ignores this box: it is not one of our windows.
        box.setProperty("lexiqoMessageBox", true);
        box.setWindowTitle(title);
        box.setText(text);
        box.setIcon(qtIcon(shape.icon));
        box.fitTitle();
        QList<QAbstractButton*> buttons;
        for (int answer : shape.buttons)
            buttons << box.addButton(qtButton(answer));
        box.setDefaultButton(static_cast<QPushButton*>(buttons[shape.defaultIndex]));
        if (shape.escapeAnswer != 0)
            box.setEscapeButton(buttons[shape.buttons.indexOf(shape.escapeAnswer)]);
        else
            box.installEventFilter(&blocker); // QMessageBox would otherwise take "No" as the way out
        box.exec();
        const int clicked = buttons.indexOf(box.clickedButton());
        if (clicked >= 0)
            return shape.buttons[clicked];
        // Ended without a button (its owner went away): the way out, else the last button.
        return shape.escapeAnswer != 0 ? shape.escapeAnswer : shape.buttons.back();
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

} // namespace

void installQtHost() {
    static QtHost h;
    setProductionHost(&h);
}
