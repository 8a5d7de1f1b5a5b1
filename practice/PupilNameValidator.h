#pragma once

#include <QValidator>

// Keeps the pupil's name on one line whatever is pasted or dropped into the name box (a name
// copied from a class list brings its line break along): a line break or a tab becomes one
// blank, and every other control character (codes 0 to 31) is dropped.
class PupilNameValidator : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& text, int& cursor) const override;
};
