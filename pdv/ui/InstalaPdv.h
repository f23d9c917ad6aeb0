#pragma once

namespace pdv {

// The counter order screen on the main menu ("Vendas Pdv não Fiscal") and its closing form.
void instalaFormsPdv();

} // namespace pdv
