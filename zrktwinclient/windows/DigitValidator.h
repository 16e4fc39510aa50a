#pragma once

#include <QIntValidator>

// The discovery-code cells' validator: an integer from 0 to 9 as Qt's
// QIntValidator reads it, except that a lone sign ("+", "-"), which
// QIntValidator lets through as an unfinished number, is refused too.
class DigitValidator : public QIntValidator {
public:
    explicit DigitValidator(QObject* parent) : QIntValidator(0, 9, parent) {}

    State validate(QString& input, int& position) const override
    {
        for (const QChar c : input) {
            if (!c.isDigit())
                return Invalid;
        }
        return QIntValidator::validate(input, position);
    }
};
