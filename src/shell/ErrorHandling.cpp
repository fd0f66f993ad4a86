/*
 * Turns the exception being handled into an LxbError, records its text in LetzterFehler and shows
 * it in a critical message box. handleError then leaves, continues or rethrows it as kSilentError.
 */
#include "ErrorHandling.h"

#include "core/Global.h"
#include "platform/Host.h"

#include <QCoreApplication>
#include <exception>
#include <new>

void FehlerAusgabe(const QString& /*errmsg*/) {
    QString text;
    if (LetzterFehler.isEmpty())
        text = QStringLiteral("Es trat ein interner Fehler auf!"); // exists in this one form only
    else
        text =
            QCoreApplication::translate("Form1", "The following error occured: ") + QChar(13) + LetzterFehler;
    host().messageBox(text, MsgStyle::Critical, ProgramTitle());
}

void MeldeFehler(const QString& text) {
    // Set first, because FehlerAusgabe shows LetzterFehler and ignores its argument.
    LetzterFehler = text;
    FehlerAusgabe(text);
}

LxbError currentError() {
    try {
        // Rethrows the current exception so the catch clauses can sort it by type. bad_alloc is
        // caught before std::exception, from which it derives.
        throw;
    } catch (const LxbError& e) {
        return e;
    } catch (const std::bad_alloc&) {
        return LxbError(7, QCoreApplication::translate("ErrorHandling", "Out of memory"));
    } catch (const std::exception& e) {
        QString what = QString::fromUtf8(e.what());
        return LxbError(0, what.isEmpty() ? QCoreApplication::translate("ErrorHandling", "Unknown error")
                                          : what);
    } catch (...) {
        return LxbError(0, QCoreApplication::translate("ErrorHandling", "Unknown error"));
    }
}

void handleError(HandlerMode mode, ReportPolicy policy) {
    const LxbError e = currentError();
    LetzterFehler = e.description;
    // kSilentError, already reported, is shown again only under ReportPolicy::Always.
    if (e.number != kSilentError || policy == ReportPolicy::Always)
        FehlerAusgabe(e.description);
    if (mode == HandlerMode::Raise)
        throw LxbError(kSilentError, e.description);
}
