#include "Rotinas.h"

namespace dbupdate {

const std::vector<Rotina> &rotinasDoSistema()
{
    static const std::vector<Rotina> todas = [] {
        std::vector<Rotina> v;
        for (auto lista : {rotinasEstoque, rotinasFinanceiro, rotinasCadastros, rotinasPedidos,
                           rotinasNotaSaida, rotinasCompras})
            for (const Rotina &r : lista())
                v.push_back(r);
        return v;
    }();
    return todas;
}

} // namespace dbupdate
