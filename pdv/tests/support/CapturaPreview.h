#pragma once

#include "printing/PrintFast.h"

#include <utility>

namespace teste {

// A preview presenter for one scope; the one before it comes back on the way out, a throw
// included. The presenter is process-wide: left behind, it would point into a test already
// finished when the next one of the same program previews.
class CapturaPreview
{
public:
    explicit CapturaPreview(impressao::ApresentadorPreview apresentador)
        : m_anterior(impressao::defineApresentadorPreview(std::move(apresentador)))
    {
    }
    ~CapturaPreview() { impressao::defineApresentadorPreview(std::move(m_anterior)); }
    CapturaPreview(const CapturaPreview &) = delete;
    CapturaPreview &operator=(const CapturaPreview &) = delete;

private:
    impressao::ApresentadorPreview m_anterior;
};

} // namespace teste
