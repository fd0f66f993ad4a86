#include "Trainer.h"

#include "list/Liste.h"
#include "platform/Host.h"
#include "platform/LxbError.h"
#include "platform/grid/FlexGrid.h"
#include "shell/ErrorHandling.h"
#include "shell/Global.h"
#include "shell/Progress.h"
#include "shell/frmSplash.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

Trainer::Trainer() {
    setObjectName(QStringLiteral("Trainer"));
    setWindowTitle(QStringLiteral("Trainer"));
    auto* central = new QWidget(this);
    setCentralWidget(central);
    Command6 = new QPushButton(QStringLiteral("Neustart"), central);
    Command6->setObjectName(QStringLiteral("Command6"));
    Command6->setToolTip(QStringLiteral("Neustart der Sequenz"));
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command6);
    auto* lay = new QVBoxLayout(central);
    lay->addStretch(1);
    lay->addLayout(buttons);
}

void Trainer::Form_Load() {
    guarded(HandlerMode::Leave, [&] {
        SequenzAmAnfang = true;
        AnzahlGelernt = 0;
        SplashProgress(83);
        SplashProgress(85);
        SplashProgress(87);
        OptSequentiell = true;
        OptShuffle = false;
        OptRandom = false;
        OptSpanisch1st = true;
        OptDeutsch1st = false;
        OptTest = false;
        OptSchleife = false;
        OptSchreiben = false;
        OptFehlerBestaetigen = false;
        OptMainOnly = false;
        OptDetails = true;
        TbIndMainOnly = 12;
        SplashProgress(89);
        Phase = 0;
        Position = 0;
        AnzahlVokabeln = 0;
        AnzahlImDurchlauf = 0;
        SynonymFilter[0].clear();
        SynonymFilter[1].clear();
        SplashProgress(91);
        Command6_Click();
        SplashProgress(93);
        SplashProgress(94);
        EingabeWert.clear();
        SetUserInterfaceProperties();
    });
}

void Trainer::SetUserInterfaceProperties() {
    if (!IsEnglishUI())
        return;
    Command6->setText(tr("Restart"));
    Command6->setToolTip(tr("Restarts the sequence"));
}

void Trainer::Command6_Click() {
    auto step = [](auto&& f) { guarded(HandlerMode::Continue, f); };
    step([&] {
        SequenzAmAnfang = true;
        SynonymFilter[0].clear();
        SynonymFilter[1].clear();
    });
    step([&] { AnzahlVokabeln = Forms::liste()->MSFlexGrid1->Rows() - 1; });
    if (OptShuffle)
        step([&] { MischeVokabeln(); });
    if (OptTest && OptSchleife)
        step([&] { initialisiereSchleife(); });
    step([&] {
        Phase = 0;
        Position = 0;
        AnzahlImDurchlauf = 0;
        AnzahlGelernt = 0;
    });
}

QVector<int> Trainer::shuffledRows(int n, const std::function<quint32(quint32)>& random,
                                   const std::function<void(int)>& progress) {
    QVector<int> rows(qMax(n, 0));
    for (int i = 0; i < n; ++i)
        rows[i] = i + 1;
    // Fisher-Yates from the end: slot k takes one of the rows not yet placed, each equally likely.
    for (int k = n - 1; k >= 1; --k) {
        const int j = int(random(quint32(k + 1)));
        std::swap(rows[k], rows[j]);
        if (progress)
            progress(n - k);
    }
    if (progress && n >= 1)
        progress(n);
    return rows;
}

void Trainer::MischeVokabeln() {
    const int n = Forms::liste()->MSFlexGrid1->Rows() - 1;
    AnzahlVokabeln = n;
    if (n < 1)
        return;
    Progress* p = nullptr;
    // A progress window that cannot be shown does not stop the shuffle.
    try {
        p = Forms::progress();
        p->setWindowTitle(tr("Shuffeling vocabulary ..."));
        p->ProgressBar1->setRange(0, n);
        p->ProgressBar1->setValue(0);
        p->show();
        p->refresh();
    } catch (...) {
        p = nullptr;
    }
    QElapsedTimer shown;
    shown.start();
    Sequenz = shuffledRows(
        n, [](quint32 bound) { return host().random(bound); },
        [&](int i) {
            if (!p || (shown.elapsed() < 100 && i != n))
                return;
            p->ProgressBar1->setValue(i);
            p->refresh();
            shown.restart();
        });
    m_sequenzDrawn = true;
    if (p)
        p->hide();
}

void Trainer::initialisiereSchleife() {
    if (AnzahlVokabeln == 0)
        return;
    Schleife.resize(AnzahlVokabeln);
    for (int i = 0; i < AnzahlVokabeln; ++i)
        Schleife[i] = i + 1;
}

int Trainer::returnSequenz(int i) {
    int row = 0;
    guarded(HandlerMode::Leave, [&] {
        if (!m_sequenzDrawn || i < 1 || i > Sequenz.size())
            throw LxbError(9, QCoreApplication::translate("ErrorHandling", "Subscript out of range"));
        row = Sequenz[i - 1];
    });
    return row;
}
