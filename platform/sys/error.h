#pragma once

#include <cassert>
#include <ostream>
#include <string>
#include <utility>
#include <variant>

// Why one of our operations failed, as one line for the user: what was wrong and where, e.g.
// "plan.dxf:120: expected a number for group 10, found 'abc'". A default-made Error is no
// failure, so an operation that only succeeds or fails returns one.
class [[nodiscard]] Error {
public:
    Error() = default;
    explicit Error(std::string message) : failed_(true), message_(std::move(message)) {}
    // About a file, and about one of its lines when line > 0.
    Error(std::string file, int line, std::string message)
        : failed_(true), file_(std::move(file)), line_(line), message_(std::move(message))
    {
    }

    bool failed() const { return failed_; }
    const std::string& file() const { return file_; }
    int line() const { return line_; }
    const std::string& message() const { return message_; }
    // The message after the file and line when it names them.
    std::string text() const;

private:
    bool failed_ = false;
    std::string file_;
    int line_ = 0;
    std::string message_;
};

std::ostream& operator<<(std::ostream& out, const Error& error);

// The result of an operation that gives a value: the value, or why there is none.
template <class T>
class [[nodiscard]] Expected {
public:
    Expected(T value) : content_(std::move(value)) {}
    Expected(Error error) : content_(std::move(error)) { assert(std::get<Error>(content_).failed()); }

    bool ok() const { return std::holds_alternative<T>(content_); }
    // No failure when ok.
    Error error() const { return ok() ? Error() : std::get<Error>(content_); }

    T& value() { return std::get<T>(content_); }
    const T& value() const { return std::get<T>(content_); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

private:
    std::variant<T, Error> content_;
};
