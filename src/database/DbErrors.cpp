/*
 * Keeps the database layer's last error text and decides how each error is shown. The text, the
 * installed reporter and the rememberer hook live in function-local statics, so the public
 * functions and the helpers all share them. Every public entry point first stores the description
 * and passes it to the rememberer. Only report() and reportAlways() then show it, through the
 * installed reporter or else the default box.
 */
#include "database/DbErrors.h"

#include "platform/Host.h"

#include <QCoreApplication>

namespace {

// A function-local static is built on first use, so this state exists even before any setter has
// run.
QString& lastError() {
    static QString text;
    return text;
}

DbErrors::Reporter& installed() {
    static DbErrors::Reporter r;
    return r;
}

DbErrors::Rememberer& rememberer() {
    static DbErrors::Rememberer r;
    return r;
}

void store(const QString& description) {
    lastError() = description;
    if (rememberer())
        rememberer()(description);
}

void defaultBox(const QString& description) {
    // The same box as the program's own error box: head, a lone carriage return, the description.
    const QString text = description.isEmpty()
                             ? QStringLiteral("Es trat ein interner Fehler auf!")
                             : QCoreApplication::translate("DbErrors", "The following error occured: ") +
                                   QChar('\r') + description;
    host().messageBox(text, MsgStyle::Critical, QStringLiteral("Lexiqo"));
}

void show(const QString& description) {
    if (installed())
        installed()(description);
    else
        defaultBox(description);
}

} // namespace

namespace DbErrors {

void setReporter(Reporter reporter) {
    installed() = std::move(reporter);
}

Reporter reporter() {
    return installed();
}

void setRememberer(Rememberer r) {
    rememberer() = std::move(r);
}

QString LetzterFehler() {
    return lastError();
}

void remember(const LxbError& e) {
    store(e.description);
}

void report(const LxbError& e) {
    store(e.description);
    // kSilentError marks a failure the handler has already shown. Its text is still stored, so
    // LetzterFehler() returns it.
    if (e.number != kSilentError)
        show(e.description);
}

void reportAlways(const LxbError& e) {
    store(e.description);
    show(e.description);
}

} // namespace DbErrors
