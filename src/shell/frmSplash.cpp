#include "frmSplash.h"

#include "ErrorHandling.h"
#include "Form1.h"
#include "core/Global.h"
#include "database/VocabularyFile.h"
#include "platform/Host.h"
#include "platform/Settings.h"
#include "platform/widgets/ScreenPlacement.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

frmSplash::frmSplash() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(ProgramTitle());
    setFocusPolicy(Qt::StrongFocus);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Panel);
    Frame1->setFrameShadow(QFrame::Raised);
    Frame1->setLineWidth(2);

    Image1 = new QLabel(Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap(QStringLiteral(":/images/banner.png")));
    Image1->setFixedSize(281, 60);

    Frame2 = new QFrame(Frame1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFrameShape(QFrame::StyledPanel);
    Frame2->setFrameShadow(QFrame::Sunken);

    Label2 = new QLabel(Frame2);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont big = Label2->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    Label2->setFont(big);
    Label2->setAlignment(Qt::AlignCenter);

    lblPlatform = new QLabel(QStringLiteral("für Linux"), Frame2);
    lblPlatform->setObjectName(QStringLiteral("lblPlatform"));
    lblPlatform->setAlignment(Qt::AlignCenter);

    auto* textLay = new QVBoxLayout(Frame2);
    textLay->addWidget(Label2);
    textLay->addWidget(lblPlatform);

    frmStatus = new QFrame(Frame1);
    frmStatus->setObjectName(QStringLiteral("frmStatus"));
    ProgressBar1 = new QProgressBar(frmStatus);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    labStatus = new QLabel(QStringLiteral("Programm wird geladen ..."), frmStatus);
    labStatus->setObjectName(QStringLiteral("labStatus"));
    auto* statusLay = new QVBoxLayout(frmStatus);
    statusLay->setContentsMargins(0, 0, 0, 0);
    statusLay->addWidget(ProgressBar1);
    statusLay->addWidget(labStatus);

    auto* frameLay = new QVBoxLayout(Frame1);
    frameLay->addWidget(Image1, 0, Qt::AlignHCenter);
    frameLay->addWidget(Frame2);
    frameLay->addWidget(frmStatus);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(Frame1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);

    ShowMainWindow = [] { Forms::form1()->show(); };
}

void frmSplash::Form_Load() {
    // An error in the first steps ends the program at once; later ones are shown first.
    try {
        InitGlobals();
        Label2->setText(QStringLiteral("Lexiqo V") + ProgrammVersion);
        SetUserInterfaceProperties();
    } catch (...) {
        m_loadFailed = true;
        return;
    }
    try {
        ProgressBar1->setRange(0, 100);
        ProgressBar1->setValue(1);
        labStatus->setText(tr("Loading program ..."));
        frmStatus->repaint();
        m_ready = true;
        Timer1->start();
    } catch (...) {
        const LxbError e = currentError();
        host().messageBox(e.description, MsgStyle::Critical, ProgramTitle());
        m_loadFailed = true;
    }
}

void frmSplash::SetUserInterfaceProperties() {
    lblPlatform->setText(tr("for Linux"));
}

void frmSplash::Timer1_Timer() {
    QPointer<frmSplash> self(this);
    ++m_tickDepth;
    if (m_ready) {
        m_ready = false;
        // Every error is ignored, so that this window closes even when the main window fails.
        try {
            ProgressBar1->setValue(3);
            frmStatus->repaint();
        } catch (...) {
        }
        try {
            if (ShowMainWindow)
                ShowMainWindow();
        } catch (...) {
        }
        if (!self) // deleted by force while the main window loaded
            return;
    }
    --m_tickDepth;
    closeSplash();
}

void frmSplash::closeSplash() {
    Timer1->stop();
    if (m_tickDepth == 0)
        close();
}

void frmSplash::keyPressEvent(QKeyEvent* e) {
    // Keys that type a character close the window; Shift, arrows and the like do not.
    if (!e->text().isEmpty())
        closeSplash();
    else
        QWidget::keyPressEvent(e);
}

void frmSplash::closeEvent(QCloseEvent* e) {
    Timer1->stop();
    if (m_tickDepth > 0) { // the tick closes the window when it ends
        e->ignore();
        return;
    }
    e->accept();
    Forms::unload(this);
}

namespace {
frmSplash* openSplash() {
    return Forms::loaded<frmSplash>();
}
} // namespace

void SplashProgress(int value, const QString& status) {
    frmSplash* s = openSplash();
    if (!s)
        return;
    s->ProgressBar1->setValue(value);
    if (!status.isNull())
        s->labStatus->setText(status);
    s->frmStatus->repaint();
}

void SplashStatus(const QString& status) {
    frmSplash* s = openSplash();
    if (!s)
        return;
    s->labStatus->setText(status);
    s->frmStatus->repaint();
}

void SplashRedraw() {
    if (frmSplash* s = openSplash())
        s->repaint();
}

namespace {
// Time for the start-up window to appear before the check of the file begins; well within the
// 2 s until the first tick.
constexpr int kCheckAheadDelayMs = 150;
} // namespace

bool StartProgram() {
    frmSplash* s = Forms::splash();
    if (s->loadFailed()) {
        Forms::reset();
        return false;
    }
    s->adjustSize();
    const QRect area = host().screenWorkArea();
    ScreenPlacement::moveOnScreen(s, area.center() - QPoint(s->width() / 2, s->height() / 2));
    s->show();
    s->raise();
    s->activateWindow();
    // The wait for the first tick is spent checking the file the main window is going to open, so
    // that its load need not. Begun once the window has had time to be drawn.
    QTimer::singleShot(kCheckAheadDelayMs, s, [] {
        VocabularyFile::checkAhead(
            GetSetting(AppName, QStringLiteral("Parameters"), QStringLiteral("RecentDB")));
    });
    return true;
}
