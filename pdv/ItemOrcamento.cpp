#include "pdv/ItemOrcamento.h"

namespace pdv {

ResultadoItemOrcamento FCarregaItemOrcamento(std::vector<ItemPedido> &itens, const LinhaOrcItem &orc,
                                             IConsultaProdutos &consulta, ContextoCodigo contexto,
                                             const CargaItemOrcamento &carga)
{
    ResultadoItemOrcamento r;
    auto recusa = [&](const shell::Recusa &motivo) {
        r.recusa = motivo;
        return r;
    };
    if (itens.empty() || !itens.back().codProd.trimmed().isEmpty()) {
        const PassoGrade nova = FInsereLinha(itens);
        if (nova.recusa.recusada())
            return recusa(nova.recusa);
        if (!itens.back().codProd.trimmed().isEmpty())
            itens.emplace_back();
    }
    ItemPedido &item = itens.back();
    item.codProd = orc.codProd;

    // Code: a quote import skips the stock check and takes the price the system gives.
    contexto.importandoOrcamento = true;
    contexto.forcaPreco = true;
    contexto.avisaSemEstoque = true;
    contexto.enter = true;
    if (!carga.precoDoOrcamento || carga.importaPrecoAtual)
        contexto.itemOrcamento = {}; // the line takes the product's current price
    const PassoCodigo codigo = FEnterCodigo(item, consulta, contexto, carga.permiteLoteNoPdv);
    r.avisos = codigo.resolucao.avisos;
    r.linhaRecusada = codigo.resolucao.linhaRecusada;
    r.semEstoque = codigo.resolucao.semEstoque;
    if (codigo.passo.recusa.recusada())
        return recusa(codigo.passo.recusa);
    const ProdutoPdv &produto = *codigo.resolucao.produto;

    // Grade.
    if (produto.grade > 0) {
        const QString grade = orc.codGrade.trimmed().left(4).rightJustified(4, u'0');
        const QString descricao =
            carga.descricaoGrade ? carga.descricaoGrade(produto.codProd, grade) : QString();
        if (descricao.trimmed().isEmpty()) {
            item.codGrade.clear();
            item.textoGrade.clear();
            return recusa(shell::Recusa::de(QStringLiteral("Grade não cadastrada para este produto."),
                                            QStringLiteral("GridPDV")));
        }
        item.codGrade = grade;
        item.textoGrade = grade + QStringLiteral(" | ") + descricao;
    } else {
        item.codGrade = QStringLiteral("0000");
        item.textoGrade = kTextoGradePadrao;
    }

    // Quantity, price type and price.
    RegrasLinha regras;
    if (carga.regras)
        regras = carga.regras(produto);
    else
        regras.multiplo = produto.multiplo;
    std::optional<Decimal> quantidade;
    if (carga.quantidade)
        quantidade = carga.quantidade(orc.codProd, orc.codGrade);
    const Decimal qtd = quantidade.value_or(orc.quantidade);
    item.tipoPreco = orc.tipoPreco;
    if (carga.precoDoOrcamento) {
        if (!carga.importaPrecoAtual)
            item.precoUnit = FPrecoItemOrcamento(orc.precoUnit, orc.descontoVlr, carga.taxaAcrescimo)
                                 .arredondado(regras.decimaisPreco);
        else if (carga.precoAtual)
            item.precoUnit = carga.precoAtual(produto, item.codGrade);
    }
    const PassoGrade passoQtd = FEnterQuantidade(item, qtd.texto(regras.decimaisQuantidade, u','), regras);
    if (passoQtd.recusa.recusada())
        return recusa(passoQtd.recusa);
    if (regras.podeAlterarPreco || FCodigoGenerico(item.codProd)) {
        const PassoGrade passoPreco =
            FEnterPreco(item, item.precoUnit.texto(regras.decimaisPreco, u','), regras);
        if (passoPreco.recusa.recusada())
            return recusa(passoPreco.recusa);
    }
    r.aceito = true;
    return r;
}

} // namespace pdv
