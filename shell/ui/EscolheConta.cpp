#include "EscolheConta.h"

#include "MostraRecusa.h"
#include "UtilForms.h"

#include <QApplication>

namespace shell {

EscolheConta FEscolheContaPorLista(db::Conexao &conexao)
{
    return [&conexao](const QString &codEmpresa, const QString &natLancamentos, int ordem,
                      const std::vector<Aviso> &avisos) -> std::optional<std::int64_t> {
        mostraAvisos(avisos);
        TFMostraContas lista(conexao, QApplication::activeWindow());
        lista.filtro.CodEmpresa = codEmpresa;
        lista.filtro.NatLancamentos = natLancamentos;
        lista.filtro.Ordem = ordem;
        lista.filtro.MostraSinteticas = false;
        lista.exec();
        if (lista.ContaAnal.isEmpty())
            return std::nullopt;
        return lista.ContaRedu;
    };
}

} // namespace shell
