#include "Messages.h"

#include "Form1.h"
#include "core/Global.h"
#include "platform/Host.h"
#include "platform/Twips.h"
#include "platform/widgets/MessageBoxPlacement.h"

#include <QPointer>

namespace {
// -10000 twips, rounded to whole pixels (-667).
constexpr int kOffScreenX = -twipsToPixelsRounded(10000);
static_assert(kOffScreenX == -667);

// Puts the main window back where it stood, also when the box or an event handler throws. While
// it is away it is marked, so that the box is not centred over it.
class OffScreen {
public:
    explicit OffScreen(QWidget* w) : m_w(w) {
        if (m_w) {
            m_x = m_w->x();
            m_w->setProperty(kMovedAwayProperty, true);
            m_w->move(kOffScreenX, m_w->y());
        }
    }
    ~OffScreen() {
        if (m_w) { // the window may have been unloaded while the box was open
            m_w->move(m_x, m_w->y());
            m_w->setProperty(kMovedAwayProperty, QVariant());
        }
    }
    OffScreen(const OffScreen&) = delete;
    OffScreen& operator=(const OffScreen&) = delete;

private:
    QPointer<QWidget> m_w;
    int m_x = 0;
};
} // namespace

int ZeigeMeldung(const QString& text, int style) {
    OffScreen away(Forms::loaded<Form1>());
    host().processEvents();
    const int answer = host().messageBox(text, style, ProgramTitle());
    host().processEvents();
    return answer;
}
