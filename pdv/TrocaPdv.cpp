#include "pdv/TrocaPdv.h"

#include "pdv/GravaPedido.h"

#include "shell/texto/Funcoes.h"

namespace pdv {

shell::Recusa MatrizTroca::FIncluiItem(const ItemMatrizTroca &item)
{
    if (NumItensTroca() >= kMaxItensTroca)
        return shell::Recusa{.texto = MensagemLimiteItensTroca};
    m_itens.push_back(item);
    return {};
}

void MatrizTroca::PLimpa()
{
    cabecalho = {};
    m_itens.clear();
}

void PTotalizaTroca(EstadoTroca &troca, const Decimal &totalGeral)
{
    troca.totalTroca = Decimal();
    troca.percDescTroca = Decimal();
    if (!troca.vendaComTroca)
        return;
    troca.totalTroca = troca.matriz.cabecalho.valor;
    if (!totalGeral.zero())
        troca.percDescTroca = troca.totalTroca * Decimal(100) / totalGeral;
}

shell::Recusa PCarregaTroca(EstadoTroca &troca, const TrocaPedido &armazenada, const Decimal &totalGeral)
{
    troca = {};
    if (!armazenada.carregada)
        return {};
    MatrizTroca m;
    m.cabecalho = {armazenada.codPedidoOriginal, armazenada.codCliente, armazenada.codVendedor,
                   armazenada.dataPedido, armazenada.totalPedido};
    for (const ItemTroca &i : armazenada.itens)
        if (shell::Recusa r = m.FIncluiItem({i.codProd, i.codGrade, i.quantidade, i.precoUnit, {}});
            r.recusada())
            return r;
    troca.matriz = std::move(m);
    troca.totalTroca = armazenada.totalPedido;
    if (!totalGeral.zero())
        troca.percDescTroca = troca.totalTroca * Decimal(100) / totalGeral;
    troca.vendaComTroca = true;
    return {};
}

void PExcluiMvGeralTroca(const EscopoTransacao &escopo, const shell::Sessao &sessao,
                         const PedidoBalcao &pedido, const QString &codEmpresa, const QString &codCliente,
                         const QString &documento)
{
    const QString filial = shell::FZeroEsquerda(codEmpresa.trimmed(), 2);
    const db::Resultado rows = escopo.conexao().consultar(
        QStringLiteral("SELECT CODPROD, CODGRADE, QUANTIDADE FROM MVGERAL WHERE CODEMPRESA = :F AND "
                       "TIPOAGENTE = 'C' AND CODIGOAGENTE = :C AND DOCUMENTO = :D AND TIPOMOV = '09'"),
        {{QStringLiteral("F"), filial}, {QStringLiteral("C"), codCliente}, {QStringLiteral("D"), documento}});
    std::vector<BaixaEstoque> copia;
    for (const db::Linha &r : rows)
        copia.push_back({r.texto(u"CODPROD"), r.texto(u"CODGRADE"), r.decimal(u"QUANTIDADE")});
    for (const BaixaEstoque &b : copia) {
        LinhaMvGeral l;
        l.codEmpresa = filial;
        l.codProd = b.codProd;
        l.codGrade = b.codGrade;
        l.documento = documento;
        l.codCliente = codCliente;
        l.quantidade = b.quantidade;
        l.troca = true;
        l.opcao = QStringLiteral("E");
        PGravaMvGeral(escopo, sessao, pedido, l);
    }
}

} // namespace pdv
