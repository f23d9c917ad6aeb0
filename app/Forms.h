#pragma once

// Every area's forms put on the main menu, in the order the program installs them: the program
// calls it once its main window exists, and the walk over the menu calls it to open what a user
// can open.
namespace db {
class Conexao;
}
namespace pdv {
struct PedidoImpressao;
}

namespace app {

void instalaForms();

// The sale closing's delivery tickets of a counter order through the deliveries' print prompt
// ("DISTENTR"), only the deliveries' with `soEntrega` (installed on the order's printouts).
bool imprimeTicketsEntregaPdv(db::Conexao &conexao, const pdv::PedidoImpressao &pedido, bool soEntrega);

} // namespace app
