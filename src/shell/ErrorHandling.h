#pragma once

#include "platform/LxbError.h"

#include <QString>
#include <utility>

// How a procedure's error handler ends after it has stored and reported the error:
//   Leave    - the procedure returns at once;
//   Continue - the procedure goes on with its next step;
//   Raise    - the handler throws kSilentError, so its callers unwind without a second message.
enum class HandlerMode { Leave, Continue, Raise };

// Whether a handler shows an error that was already reported (kSilentError). Nearly all handlers
// stay silent for it; a few report every error.
enum class ReportPolicy { UnlessSilent, Always };

// The error message box for the current LetzterFehler: "The following error occured: ", a carriage
// return and the text, with the stop icon and the program title. errmsg is not used; the text
// shown is always LetzterFehler.
void FehlerAusgabe(const QString& errmsg = QString());

// Sets LetzterFehler to a fault the program found itself and shows it.
void MeldeFehler(const QString& text);

// The error being handled, as number and description: an LxbError as it is, any other exception
// with a description of what failed. Call only inside a catch block.
LxbError currentError();

// The handler of the common form for the exception being handled; call only inside a catch block.
// Stores the description in LetzterFehler, reports it through FehlerAusgabe (unless it is
// kSilentError and the policy is UnlessSilent), then throws kSilentError for HandlerMode::Raise
// (carrying the description, so a later handler that reports every error still says what failed).
void handleError(HandlerMode mode, ReportPolicy policy = ReportPolicy::UnlessSilent);

// Runs step under a handler of the common form. Returns true when the step completed, false after
// a handled error (Leave and Continue differ only in what the caller does next). Typical use:
//     guarded(HandlerMode::Leave, [&] { ...whole procedure... });
//     if (!guarded(HandlerMode::Leave, [&] { step1(); })) return;
//     guarded(HandlerMode::Continue, [&] { step2(); });
template <class F>
bool guarded(HandlerMode mode, F&& step, ReportPolicy policy = ReportPolicy::UnlessSilent) {
    try {
        std::forward<F>(step)();
        return true;
    } catch (...) {
        handleError(mode, policy);
        return false;
    }
}
