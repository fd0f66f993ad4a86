/*
 * Shows a pad of 64 accented and special characters as buttons. Pressing one shows it enlarged in
 * Text1 and puts it on the clipboard for pasting elsewhere. zeige opens the pad without blocking,
 * and zeigeModal opens it modally. Close and the close box both unload it, while Escape is
 * ignored. Sizes are twip values converted to pixels, and the dialog keeps the fixed size its
 * layout gives.
 */
#include "FontHelp.h"

#include "ErrorHandling.h"
#include "Help.h"
#include "platform/Host.h"
#include "platform/Twips.h"
#include "platform/widgets/DialogFrame.h"
#include "platform/widgets/Named.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kColumns = 9;

// The characters of the buttons, row by row, nine to a row.
constexpr char16_t kCharacters[] = {u'á', u'à', u'â', u'ã', u'å', u'æ', u'ä', u'é', u'è', //
                                    u'ê', u'ë', u'í', u'ì', u'î', u'ï', u'ó', u'ò', u'ô', //
                                    u'õ', u'ø', u'ö', u'ú', u'ù', u'û', u'ü', u'ý', u'ÿ', //
                                    u'þ', u'ç', u'ð', u'ñ', u'ß', u'Á', u'À', u'Â', u'Ã', //
                                    u'Å', u'Æ', u'Ä', u'É', u'È', u'Ê', u'Ë', u'Ì', u'Í', //
                                    u'Î', u'Ï', u'Ò', u'Ó', u'Ô', u'Õ', u'Ø', u'Ö', u'Ù', //
                                    u'Ú', u'Û', u'Ü', u'Ý', u'Ð', u'Þ', u'Ç', u'Ñ',       //
                                    u'¿', u'¡'};
// rowOf, columnOf and buttonName assume exactly 64 characters, so a change to the table must
// change them too.
static_assert(std::size(kCharacters) == 64);

// Row and column of the i-th character: rows 1-6 hold nine, row 7 eight and row 8 two.
constexpr int rowOf(int i) {
    // For example, i = 53 gives row 5, column 8; i = 54 gives row 6, column 0; i = 62 gives row 7,
    // column 0; and i = 63 gives row 7, column 1.
    return i < 54 ? i / kColumns : (i < 62 ? 6 : 7);
}
constexpr int columnOf(int i) {
    return i < 54 ? i % kColumns : (i < 62 ? i - 54 : i - 62);
}

// The character buttons are Command1..Command65 without Command9, which is the Close button.
QString buttonName(int i) {
    // Numbers skip 9: i = 7 gives Command8, i = 8 gives Command10, and the last, i = 63, gives
    // Command65.
    const int number = i < 8 ? i + 1 : i + 2;
    return QStringLiteral("Command%1").arg(number);
}

} // namespace

FontHelp::FontHelp() : QDialog(nullptr, DialogFrame::closeOnly()) {
    setObjectName(QStringLiteral("FontHelp"));
    Help::installHelpKey(this, Help::TopicSpecialCharacters);

    QFont charFont = font();
    charFont.setPointSizeF(9.75);

    Command9 = named<QPushButton>("Command9", this);
    Command9->setDefault(true);
    Command9->setFixedSize(twipsToPixelsRounded(1335), twipsToPixelsRounded(375));
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });

    // One paragraph that the box wraps to its width.
    Text2 = named<QPlainTextEdit>("Text2", this);
    Text2->setReadOnly(true);
    Text2->setFixedSize(twipsToPixelsRounded(3615), twipsToPixelsRounded(2295));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(twipsToPixelsRounded(410 - 375));
    grid->setVerticalSpacing(twipsToPixelsRounded(405 - 375));
    for (int i = 0; i < int(std::size(kCharacters)); ++i) {
        // The lambda captures c by value, so each button inserts its own character.
        const QString c{QChar(kCharacters[i])};
        auto* b = new QPushButton(c, this);
        b->setObjectName(buttonName(i));
        b->setFont(charFont);
        b->setFixedSize(twipsToPixelsRounded(375), twipsToPixelsRounded(375));
        connect(b, &QPushButton::clicked, this, [this, c] { AddToActive(c); });
        grid->addWidget(b, rowOf(i), columnOf(i));
        characterButtons << b;
    }

    Label2 = named<QLabel>("Label2", this);
    Text1 = named<QLineEdit>("Text1", this);
    Text1->setReadOnly(true);
    Text1->setAlignment(Qt::AlignCenter);
    // The chosen character large enough to read, in a square box that shows the widest one whole.
    QFont shownFont = charFont;
    shownFont.setPointSizeF(2 * charFont.pointSizeF());
    Text1->setFont(shownFont);
    const QFontMetrics fm(shownFont);
    int widest = 0;
    for (char16_t ch : kCharacters)
        widest = std::max(widest, fm.horizontalAdvance(QChar(ch)));
    const QSize least = Text1->minimumSizeHint(); // the font's widest glyph with the box's frame
    // Swaps the font's widest glyph in the size hint for the widest pad character plus 4 pixels.
    // The side stays at least a button's side and the hint's height. For example, a hint width of
    // 50 with maxWidth 30 and widest 20 gives 44.
    const int side =
        std::max({twipsToPixelsRounded(375), least.height(), least.width() - fm.maxWidth() + widest + 4});
    Text1->setFixedSize(side, side);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(0);
    bottom->addWidget(Label2, 0, Qt::AlignBottom);
    bottom->addSpacing(twipsToPixelsRounded(90));
    bottom->addStretch(1);
    bottom->addWidget(Text1);
    bottom->addSpacing(twipsToPixelsRounded(2400 - 2295));
    bottom->addWidget(Command9);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(twipsToPixelsRounded(120), twipsToPixelsRounded(120), twipsToPixelsRounded(150),
                            twipsToPixelsRounded(90));
    lay->setSpacing(0);
    lay->addWidget(Text2);
    lay->addSpacing(twipsToPixelsRounded(2520 - 2415));
    lay->addLayout(grid);
    lay->addSpacing(twipsToPixelsRounded(6000 - 5730));
    lay->addLayout(bottom);
    // The dialog takes the layout's size and cannot be resized.
    lay->setSizeConstraint(QLayout::SetFixedSize);

    // Close comes first: Enter closes the pad until a character button takes the focus.
    QWidget* previous = Command9;
    for (QPushButton* b : characterButtons) {
        setTabOrder(previous, b);
        previous = b;
    }
    // After the last character button, the tab goes to the shown character and then to the help
    // text.
    setTabOrder(previous, Text1);
    setTabOrder(Text1, Text2);
    Command9->setFocus();
}

void FontHelp::Form_Load() {
    // A failure while setting the texts is reported, and the load ends.
    guarded(HandlerMode::Leave, [&] { SetUserInterfaceProperties(); });
}

void FontHelp::SetUserInterfaceProperties() {
    setWindowTitle(tr("Special Characters"));
    Text2->setPlainText(
        tr("This window enables you to insert characters, that might not be available on your key board. "
           "Press the button, that displays the character you wish to insert. The characters gets then "
           "copied automatically into the clip board. You can insert this character in any field you "
           "like. To do so, activate the respective field and then press <CTRL> V, or open the popup "
           "menu, by pressing the right mouse button, and select the entry 'Insert'."));
    Command9->setText(tr("Close"));
    Label2->setText(tr("Selected Character"));
}

void FontHelp::AddToActive(const QString& str) {
    // Each step runs even when an earlier one failed.
    guarded(HandlerMode::Continue, [&] { Text1->setText(str); });
    // Selects the one character, so the focused box shows it highlighted.
    guarded(HandlerMode::Continue, [&] { Text1->setSelection(0, 1); });
    guarded(HandlerMode::Continue, [&] { host().setClipboardText(str); });
    guarded(HandlerMode::Continue, [&] { Text1->setFocus(); });
}

void FontHelp::Command9_Click() {
    done(QDialog::Accepted); // ends a modal display
    // Unloads the pad also when it was shown without blocking, where done only hides it.
    Forms::unload(this);
}

void FontHelp::keyPressEvent(QKeyEvent* e) {
    // Escape does not close the pad; every other key acts as in any dialog (Enter presses Close).
    if (e->matches(QKeySequence::Cancel)) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void FontHelp::closeEvent(QCloseEvent* e) {
    // The close box unloads the pad like Close.
    QDialog::closeEvent(e);
    // Only a close that was not refused unloads the pad.
    if (e->isAccepted())
        Forms::unload(this);
}

void FontHelp::zeige() {
    FontHelp* pad = Forms::fontHelp();
    // raise and activateWindow bring the pad in front of the other windows and give it the
    // keyboard focus.
    pad->show();
    pad->raise();
    pad->activateWindow();
}

void FontHelp::zeigeModal(QWidget* owner) {
    // A pad already on screen is unloaded before the modal run.
    if (FontHelp* shown = Forms::loaded<FontHelp>(); shown && shown->isVisible())
        Forms::unload(shown);
    QPointer<FontHelp> pad = Forms::fontHelp();
    if (owner && pad->parentWidget() != owner)
        pad->setParent(owner, pad->windowFlags());
    host().runDialog(*pad);
    // Close unloads the pad during the run, so the QPointer guards against unloading it a second
    // time.
    if (pad)
        Forms::unload(pad.data());
}
