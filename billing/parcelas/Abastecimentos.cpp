#include "billing/parcelas/Abastecimentos.h"

#include "shell/texto/Funcoes.h"
#include "station/AbastecimentosPendentes.h"

namespace faturamento {

QString LinhaAbastecimento::texto() const
{
    return QStringList{data.toString(QStringLiteral("dd/MM/yyyy")), hora, codBico,
                       shell::FFormataNumero(QStringLiteral("0.000"), litragem).trimmed()}
        .join(QStringLiteral(" - "));
}

std::vector<LinhaAbastecimento> FLinhasAbastecimento(db::Conexao &conexao, const QString &empresa)
{
    std::vector<LinhaAbastecimento> linhas;
    for (const posto::AbastecimentoPendente &a : posto::FAbastecimentosPendentes(conexao, empresa))
        linhas.push_back({a.data, a.hora, a.codBico, a.litragem});
    return linhas;
}

std::unique_ptr<TColMvAbastecimento> FAbastecimentosMarcados(const std::vector<LinhaAbastecimento> &linhas,
                                                             const std::vector<bool> &marcados)
{
    auto escolhidos = std::make_unique<TColMvAbastecimento>();
    // The values come from the row behind each line, never from the line's characters.
    for (std::size_t i = 0; i < linhas.size() && i < marcados.size(); ++i)
        if (marcados[i])
            escolhidos->adiciona(TMvAbastecimento(linhas[i].data, linhas[i].hora, linhas[i].codBico));
    return escolhidos;
}

} // namespace faturamento
