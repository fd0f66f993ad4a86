#pragma once

#include <QString>
#include <exception>

// A failure of the engine, a file or a check of ours, carried up to the nearest handler.
// Callers tell failures apart by the number (EngineError's numbers; 19001 = already reported).
struct LxbError : std::exception {
    int number = 0;
    QString description;

    LxbError() = default;
    LxbError(int num, QString desc) : number(num), description(std::move(desc)) {}
    const char* what() const noexcept override { return "LxbError"; }
};

// An error that has already been shown to the user; handlers pass it on without a second message.
inline constexpr int kSilentError = 19001;
