#pragma once

#include <QPushButton>

#include <algorithm>

namespace shell {

// A push button as narrow as its caption ("...", "+" beside a field): a push button's style minimum
// is a bar button's width, as wide as a field.
class BotaoEstreito : public QPushButton
{
public:
    using QPushButton::QPushButton;
    QSize sizeHint() const override
    {
        return {std::max(26, fontMetrics().horizontalAdvance(text()) + 14), QPushButton::sizeHint().height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace shell
