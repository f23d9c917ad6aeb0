#pragma once

namespace pdv {

// The counter order screen on the main menu ("Vendas Pdv não Fiscal").
void instalaFormsPdv();

} // namespace pdv
