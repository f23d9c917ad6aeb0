#include "pdv/encerramento/GradeRentabilidade.h"

#include "shell/db/Transacoes.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

namespace pdv {

const std::array<QString, kColunasGradeRentabilidade> &FTitulosGradeRentabilidade()
{
    static const std::array<QString, kColunasGradeRentabilidade> t{QStringLiteral("Produto"),
                                                                   QStringLiteral("Vlr. Liq. (R$)"),
                                                                   QStringLiteral("Custo Compra (R$)"),
                                                                   QStringLiteral("Custo Oper. (R$)"),
                                                                   QStringLiteral("Custo Total Aquis."),
                                                                   QStringLiteral("R$ Comissão"),
                                                                   QStringLiteral("R$ Custos Dir. Venda"),
                                                                   QStringLiteral("R$ Desc. Financ."),
                                                                   QStringLiteral("R$ Emis. Doc."),
                                                                   QStringLiteral("R$ Outros"),
                                                                   QStringLiteral("Custo Final"),
                                                                   QStringLiteral("Mrg. Cont. Brt (R$)"),
                                                                   QStringLiteral("Mrg. Cont. Oper. (R$)"),
                                                                   QStringLiteral("Rtb. Bruta (%)"),
                                                                   QStringLiteral("Rtb. Oper.(%)")};
    return t;
}

QString FFormataRentabilidade(const Decimal &valor)
{
    return shell::formataMascara(QStringLiteral("###,##0.00"), valor);
}

QStringList FLinhaGradeRentabilidade(const LinhaRentabilidade &linha)
{
    const FigurasRentabilidade &f = linha.figuras;
    const auto n = [](const Decimal &v) { return FFormataRentabilidade(v); };
    return {linha.frete ? QStringLiteral("Frete") : linha.codProd + QStringLiteral(" - ") + linha.descricao,
            n(f.ValorLiquido),
            n(f.CustoUnitario * f.Quantidade),
            n(linha.frete ? Decimal() : f.CustoOperUnitario * f.Quantidade),
            n(f.CustoAquisicao),
            n(f.ValorComissao),
            n(f.CustosDiretosVenda),
            n(f.DescontoFinanceiro),
            n(f.EmissaoDocumento),
            n(f.OutrosCustos),
            n(f.CustoFinal),
            n(f.MargemBruta),
            n(f.MargemOperacional),
            n(f.RentabilidadeBruta),
            n(f.RentabilidadeOperacional)};
}

CorRentabilidade FCorRentabilidade(const Decimal &rentOperacional, const Decimal &percRentDesejado)
{
    if (rentOperacional.negativo())
        return CorRentabilidade::Vermelho;
    if (rentOperacional.zero() || rentOperacional >= percRentDesejado)
        return CorRentabilidade::Verde;
    return CorRentabilidade::Amarelo;
}

CorRentabilidade FCorRentabilidadeTexto(const QString &celula, const Decimal &percRentDesejado)
{
    return FCorRentabilidade(shell::FValorDigitado(celula, 2), percRentDesejado);
}

TotaisGradeRentabilidade FTotaisGradeRentabilidade(const FigurasRentabilidade &t)
{
    TotaisGradeRentabilidade r;
    const auto n = [](const Decimal &v) { return FFormataRentabilidade(v); };
    r.edTotVenda = n(t.TotalValorLiquido);
    r.edTotCusto = n(t.TotalCustoFinal);
    r.edMargemBrt = n(t.TotalMargemBruta);
    r.edMargemOp = n(t.TotalMargemOperacional);
    r.edPercentBruto = n(t.RentabilidadeBrutaPedido);
    r.edPercentOp = n(t.RentabilidadeOperacionalPedido);
    // A sale worth nothing has no share to show.
    const auto perc = [&](const Decimal &v) {
        return t.TotalValorLiquido.zero() ? Decimal() : v * Decimal(100) / t.TotalValorLiquido;
    };
    r.edCustoAquisicao = n(perc(t.TotalCustoAquisicao));
    r.edCustoVenda = n(perc(t.TotalCustoFinal - t.TotalCustoAquisicao));
    r.rentOperacional = t.RentabilidadeOperacionalPedido;
    return r;
}

GradeRentabilidade FMontaGradeRentabilidade(const ResultadoRentabilidade &resultado,
                                            const Decimal &percRentDesejado)
{
    GradeRentabilidade g;
    g.percRentDesejado = percRentDesejado;
    for (const LinhaRentabilidade &l : resultado.linhas)
        g.linhas.push_back(FLinhaGradeRentabilidade(l));
    g.totais = FTotaisGradeRentabilidade(resultado.totais);
    return g;
}

BotaoRentabilidade FBotaoRentabilidade(const QString &nome)
{
    if (nome == QLatin1String("btRent"))
        return BotaoRentabilidade::Pedido;
    if (nome == QLatin1String("btRentEncPdv"))
        return BotaoRentabilidade::Encerramento;
    return BotaoRentabilidade::Outro;
}

QString FCodPedidoRentabilidade(const QString &textoCodPedido)
{
    return textoCodPedido.mid(2, 8);
}

VendaRentabilidade FVendaRentabilidade(const PedidoBalcao &pedido, const QDate &dataReceber)
{
    VendaRentabilidade v;
    const CabecalhoPedido &c = pedido.cabecalho;
    v.codVendedor = c.codVendedor;
    v.codPrazo = c.codPrazo;
    v.comissao = c.comissao;
    v.frete = c.frete;
    v.dataPedido = c.dataPedido;
    v.dataReceber = dataReceber;
    // An empty trailing line of the grid is no line of the sale.
    for (const ItemPedido &i : pedido.itens)
        if (!i.codProd.trimmed().isEmpty())
            v.linhas.push_back({i.codProd, i.descricao, i.quantidade, i.precoUnit});
    return v;
}

seguranca::RentabilidadeRequisicao FRentabilidadeRequisicao(const ResultadoRentabilidade &resultado)
{
    seguranca::RentabilidadeRequisicao r;
    for (const LinhaRentabilidade &l : resultado.linhas) {
        const FigurasRentabilidade &f = l.figuras;
        r.linhas.push_back(
            {l.frete ? QStringLiteral("FRETE") : l.codProd + QStringLiteral(" - ") + l.descricao,
             f.ValorLiquido, f.CustoUnitario * f.Quantidade, f.CustoOperUnitario * f.Quantidade,
             f.ValorComissao, f.CustosDiretosVenda, f.DescontoFinanceiro, f.EmissaoDocumento, f.OutrosCustos,
             f.MargemBruta, f.MargemOperacional, f.CustoAquisicao, f.CustoFinal, f.RentabilidadeBruta,
             f.RentabilidadeOperacional});
    }
    const FigurasRentabilidade &t = resultado.totais;
    r.venda = t.TotalValorLiquido;
    r.aquisicao = t.TotalCustoAquisicao;
    r.custoTotal = t.TotalCustoFinal;
    r.margemBruta = t.TotalMargemBruta;
    r.margemOper = t.TotalMargemOperacional;
    return r;
}

std::optional<seguranca::RentabilidadeRequisicao> FRentabilidadeDaRequisicao(db::Conexao &conexao,
                                                                             const shell::Sessao &sessao,
                                                                             const EstadoEncerramento *estado,
                                                                             VendaRentabilidade venda)
{
    if (!estado || !shell::FParametroSim(conexao, "PARARENTABILIDADE", "ATIVARENTABILIDADE"))
        return std::nullopt;
    std::erase_if(venda.linhas, [](const VendaRentabilidade::Linha &l) {
        const QString c = l.codProd.trimmed();
        return c.isEmpty() || !c.front().isDigit();
    });
    return FRentabilidadeRequisicao(
        FRentabilidadeEncerramento(conexao, sessao, *estado, venda, FLeCustosRentabilidade(conexao)));
}

} // namespace pdv
