#include "EstadoRateio.h"

#include "shell/texto/Funcoes.h"

namespace entregas {

Decimal DocumentoRateio::totalRateado() const
{
    Decimal total;
    for (const auto &c : dados.Contas)
        total += c.Valor;
    return total;
}

QString EstadoRateio::FValidaLinha(const QString &modo, const QString &centroCusto, const QString &contaCx,
                                   int linhaEditada) const
{
    if (atual < 0 || atual >= int(documentos.size()))
        return QStringLiteral("Documento não localizado.");
    const auto &contas = documentos[std::size_t(atual)].dados.Contas;
    for (int i = 0; i < int(contas.size()); ++i) {
        if (modo != QLatin1String("I") && i == linhaEditada)
            continue;
        if (contas[std::size_t(i)].CentroCusto == centroCusto && contas[std::size_t(i)].ContaCx == contaCx)
            return QStringLiteral("Já foi feito um lançamento para este centro de custo e conta caixa.");
    }
    return {};
}

QString EstadoRateio::FValidaConfirmacao()
{
    if (documentos.empty() || atual < 0 || atual >= int(documentos.size()) ||
        documentos[std::size_t(atual)].totalRateado().zero())
        return QStringLiteral("O Rateio não foi informado.");
    for (int i = 0; i < int(documentos.size()); ++i) {
        const auto &d = documentos[std::size_t(i)];
        const Decimal total = d.totalRateado();
        if (total > Decimal(0) &&
            shell::FArredonda(2, total) != shell::FArredonda(2, d.dados.Valor + d.Juros)) {
            atual = i;
            return QStringLiteral(
                "Valor do documento selecionado difere do valor rateado.\rFavor verificar.");
        }
    }
    if (rateioObrigatorio && documentos.back().totalRateado().zero())
        return QStringLiteral("Título liquidado. O rateio é obrigatório.");
    return {};
}

bool EstadoRateio::somenteLeitura() const
{
    for (const auto &d : documentos)
        if (d.Situacao != QLatin1String("1"))
            return true;
    return false;
}

ResultadoRateio PConfirmaRateio(db::Conexao &conexao, EstadoRateio &estado)
{
    const QString recusa = estado.FValidaConfirmacao();
    if (!recusa.isEmpty())
        return {false, recusa};
    std::vector<TDadosDocRateio> docs;
    for (const auto &d : estado.documentos)
        docs.push_back(d.dados);
    try {
        db::Transacao t(conexao);
        PGravaRateio(conexao, docs);
        t.confirmar();
    } catch (const std::exception &e) {
        return {false, QStringLiteral("Erro na gravação dos dados.\rMotivo: ") + QString::fromUtf8(e.what())};
    }
    return {true, QStringLiteral("Dados gravados com sucesso.")};
}

} // namespace entregas
