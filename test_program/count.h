#pragma once

#include <QString>

#include <optional>

// A count of the attempt that is unset until first assigned: 0 in arithmetic
// and comparisons, the empty text on screen.
class Count {
public:
    bool isSet() const { return value_.has_value(); }
    int value() const { return value_.value_or(0); }
    QString text() const { return value_ ? QString::number(*value_) : QString(); }
    void set(int value) { value_ = qint16(value); }

private:
    std::optional<qint16> value_;
};
