#include "ProjetoPedido.h"

namespace faturamento {

std::optional<ProjetoCadastrado> FProjetoDaFilial(db::Conexao &conexao, const QString &codEmpresa,
                                                  qint64 codProj)
{
    const db::Resultado p = conexao.consultar(
        QStringLiteral(
            "SELECT PROJETOC.* FROM PROJETOC WHERE PROJETOC.CODPROJ = :PCODPROJ AND PROJETOC.CODEMPRESA = "
            ":PCODEMPRESA"),
        {{QStringLiteral("PCODPROJ"), codProj}, {QStringLiteral("PCODEMPRESA"), codEmpresa}});
    if (p.vazio())
        return std::nullopt;
    return ProjetoCadastrado{p.primeira().texto(u"NOME").trimmed(),
                             p.primeira().texto(u"CODCLIENTE").trimmed(),
                             !p.primeira().nulo(u"DATACONCLUSAO")};
}

} // namespace faturamento
