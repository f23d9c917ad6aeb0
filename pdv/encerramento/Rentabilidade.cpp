#include "pdv/encerramento/Rentabilidade.h"

#include "orders/Pedidos.h"
#include "products/Produto.h"
#include "registers/AcessoCadastros.h"
#include "registers/CondicaoPagamentoDAO.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

#include <cmath>

namespace pdv {

namespace {

const Decimal kCem(100);

Decimal r2(const Decimal &v)
{
    return shell::FArredonda(2, v);
}

// A division whose zero divisor gives 0 (an order without items or value has no share to spread).
Decimal divide(const Decimal &a, const Decimal &b)
{
    return b.zero() ? Decimal() : a / b;
}

QDate dataTexto(const QString &texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

qint64 dias(const QDate &de, const QDate &ate)
{
    return de.isValid() && ate.isValid() ? de.daysTo(ate) : 0;
}

// The payment-form code of PLANOSFINANC for the financing's form.
QString codigoForma(bool carne)
{
    return carne ? QStringLiteral("01") : QStringLiteral("02");
}

std::optional<PlanoRentabilidade> lePlano(db::Conexao &c, const QString &codFinanceira, bool carne,
                                          const QString &codPlano)
{
    const db::Resultado plano =
        cadastros::FAbrePlanoFinanciamento(c, codFinanceira, codigoForma(carne), codPlano);
    if (plano.vazio())
        return std::nullopt;
    PlanoRentabilidade p;
    p.taxaRetencao = plano.primeira().decimal(u"TAXARETENCAO");
    p.numParc = int(plano.primeira().inteiro(u"NUMPARC"));
    p.entrada = plano.primeira().texto(u"ENTRADA").trimmed();
    const db::Resultado f = c.consultar(
        QStringLiteral("SELECT DIASCOMPENSACAO, CODPRAZO FROM FINANCEIRA WHERE CODFINANCEIRA = :F"),
        {{QStringLiteral("F"), codFinanceira}});
    if (!f.vazio()) {
        p.diasCompensacao = int(f.primeira().inteiro(u"DIASCOMPENSACAO"));
        p.codPrazo = f.primeira().texto(u"CODPRAZO").trimmed();
    }
    return p;
}

std::map<QString, ConvenioRentabilidade> leConvenios(db::Conexao &c, const QStringList &codigos)
{
    std::map<QString, ConvenioRentabilidade> m;
    for (const QString &codigo : codigos) {
        if (m.count(codigo))
            continue;
        const db::Resultado r = c.consultar(
            QStringLiteral("SELECT PERCDESC, TAXAMENSALANTECIP, CODPRAZO FROM CARTCON WHERE CODIGO = :C"),
            {{QStringLiteral("C"), codigo}});
        if (r.vazio())
            continue;
        const db::Linha &l = r.primeira();
        m[codigo] = {l.decimal(u"PERCDESC"), l.decimal(u"TAXAMENSALANTECIP"), l.texto(u"CODPRAZO").trimmed()};
    }
    return m;
}

Decimal taxaJurosCh(db::Conexao &c)
{
    const QString t = shell::FValorParametro(c, "PARAPDV", "TXJUROSCH");
    return Decimal::deTexto(t).value_or(Decimal());
}

// The agreements' receivables: each title once, priced at its own agreement's rates.
void somaConvenios(CustoFinanceiro &r, const std::vector<TituloConvenio> &titulos,
                   const std::map<QString, ConvenioRentabilidade> &convenios)
{
    for (const TituloConvenio &t : titulos) {
        const auto it = convenios.find(t.convenio);
        const ConvenioRentabilidade conv = it == convenios.end() ? ConvenioRentabilidade{} : it->second;
        const CustoParcela p =
            FCustoFinanceiroParcelas(QLatin1Char('C'), t.valor, conv.percDesc, dias(t.emissao, t.vencimento),
                                     FTaxaDiaria(conv.taxaMensal));
        r.custo += p.custo;
        r.taxaUltimaParcela = p.taxa;
    }
}

// The receivables of a term: its schedule over the base date, each instalment's discount from the
// reference date.
void somaPrazo(CustoFinanceiro &r, const std::optional<CondicaoRentabilidade> &condicao, const QDate &base,
               const QDate &referencia, const Decimal &total, const Decimal &b)
{
    const ParcelasRentabilidade parcelas = PMontaParcelas(condicao, base, total);
    r.emissaoDocumento += FTaxaBoletos(condicao, parcelas.quantidade);
    for (std::size_t k = 0; k < parcelas.valores.size(); ++k)
        if (parcelas.valores[k] > Decimal())
            r.custo += FCustoDesconto(parcelas.valores[k], b, dias(referencia, parcelas.datas[k]));
}

// The financing: the discount of its instalments; the closing adds the retention fee.
void somaFinanciamento(CustoFinanceiro &r, const FinanciamentoRentabilidade &f, const Decimal &valor,
                       const Decimal &b, bool comTaxa)
{
    if (f.carne)
        r.emissaoDocumento =
            f.condicao && f.plano ? f.condicao->txEmissaoBoleto * Decimal(f.plano->numParc) : Decimal();
    r.valorFinanciado += valor;
    if (!f.plano)
        return;
    const QString integracao = f.condicao ? QString::number(f.condicao->tipoIntegracao) : QString();
    const CustoParcela p =
        FCustoFinanceiroParcelas(QLatin1Char('F'), valor, f.plano->taxaRetencao, f.plano->diasCompensacao, b,
                                 f.valorMensalidade, f.plano->numParc, f.plano->entrada, integracao);
    r.custo += p.custo;
    if (comTaxa)
        r.custo += valor * f.plano->taxaRetencao / kCem;
    r.taxaUltimaParcela = p.taxa;
}

} // namespace

CustosRentabilidade FLeCustosRentabilidade(db::Conexao &conexao)
{
    const db::Resultado r = conexao.consultar(QStringLiteral(
        "SELECT CUSTOOPERACIONAL, CUSTOSVENDA, CUSTOSFINANCEIROS, PERCRENTDESEJADO FROM PARARENTABILIDADE"));
    if (r.vazio())
        return {};
    const db::Linha &l = r.primeira();
    return {l.decimal(u"CUSTOOPERACIONAL"), l.decimal(u"CUSTOSVENDA"), l.decimal(u"CUSTOSFINANCEIROS"),
            l.decimal(u"PERCRENTDESEJADO")};
}

Decimal FTaxaDiaria(const Decimal &taxaMensal)
{
    if (taxaMensal.zero())
        return Decimal();
    return Decimal::doDouble(std::pow(1.0 + taxaMensal.paraDouble(), 1.0 / 30.0) - 1.0);
}

Decimal FCustoDesconto(const Decimal &valor, const Decimal &taxaDiaria, qint64 dias)
{
    if (dias == 0 || taxaDiaria.zero() || valor.zero())
        return Decimal();
    const Decimal fator = Decimal::doDouble(std::pow(1.0 + taxaDiaria.paraDouble(), double(dias)));
    return valor - divide(valor, fator);
}

CustoParcela FCustoFinanceiroParcelas(QChar tipo, const Decimal &valor, const Decimal &taxa, qint64 dias,
                                      const Decimal &taxaDiaria, const Decimal &valorParcela, int numParcelas,
                                      const QString &entrada, const QString &tipoIntegracao)
{
    CustoParcela r;
    if (tipo == QLatin1Char('C')) {
        r.taxa = taxa > Decimal() ? valor * taxa / kCem : Decimal();
        r.custo = FCustoDesconto(valor - r.taxa, taxaDiaria, dias) + r.taxa;
        return r;
    }
    if (tipo != QLatin1Char('F'))
        return r;
    const Decimal financiado = Decimal(numParcelas) * valorParcela;
    r.taxa = taxa > Decimal() ? financiado * taxa / kCem : Decimal();
    const QString integracao = tipoIntegracao.trimmed();
    Decimal liquido;
    int parcelas = 0;
    if (integracao == u"3" && numParcelas > 0) {
        liquido = (financiado - r.taxa) / Decimal(numParcelas);
        parcelas = numParcelas;
    } else if (integracao == u"4") {
        liquido = valor - r.taxa;
        parcelas = 1;
    }
    for (int i = 1; i <= parcelas; ++i) {
        qint64 d = dias;
        if (integracao == u"3")
            d = (entrada == u"S" && parcelas > 1 ? i - 1 : i) * dias;
        r.custo += FCustoDesconto(liquido, taxaDiaria, d);
    }
    return r;
}

std::optional<CondicaoRentabilidade> FLeCondPag(db::Conexao &conexao, const QString &codPrazo)
{
    const auto c = cadastros::FCondicaoParcelamento(conexao, codPrazo);
    if (!c)
        return std::nullopt;
    return CondicaoRentabilidade{c->tipoVenda, c->tipoIntegracao, c->txEmissaoBoleto, c->prazo, c->percent};
}

ParcelasRentabilidade PMontaParcelas(const std::optional<CondicaoRentabilidade> &condicao, const QDate &base,
                                     const Decimal &total)
{
    ParcelasRentabilidade p;
    int n = 1;
    if (condicao)
        for (int k = 7; k >= 2; --k)
            if (condicao->prazo[std::size_t(k - 1)] != 0) {
                n = k;
                break;
            }
    Decimal soma;
    for (int k = 1; k <= n; ++k) {
        const std::size_t i = std::size_t(k - 1);
        const Decimal percent = condicao ? condicao->percent[i] : Decimal();
        Decimal valor = r2(percent.zero() ? total / Decimal(n) : total * percent / kCem);
        soma += valor;
        if (k == n)
            valor += total - soma;
        p.valores[i] = valor;
        p.datas[i] = base.addDays(condicao ? condicao->prazo[i] : 0);
    }
    p.quantidade = n;
    return p;
}

Decimal FTaxaBoletos(const std::optional<CondicaoRentabilidade> &condicao, int quantidade)
{
    if (!condicao || condicao->tipoIntegracao != 3 || condicao->tipoVenda != 1)
        return Decimal();
    return condicao->txEmissaoBoleto * Decimal(quantidade);
}

QDate FDataBaseReceber(const QDate &dataPedido, const QDate &dataEntrega, const QDate &dataMovimento,
                       bool gerarRecDataEntrega, bool gerarRecDataFatura)
{
    QDate d = dataPedido;
    if (gerarRecDataEntrega && dataEntrega.isValid())
        d = dataEntrega;
    if (gerarRecDataFatura)
        d = dataMovimento;
    return d;
}

Decimal EncerramentoRentabilidade::total() const
{
    return vlrCheque + vlrReceber + vlrConvenio + vlrFinanc + vlrChPreDatado + (vlrDinheiro - vlrTroco);
}

CustoFinanceiro FCustoFinanceiroPedido(const PagamentoPedidoRentabilidade &p)
{
    CustoFinanceiro r;
    const Decimal b = FTaxaDiaria(p.txJurosCh);
    for (const ChequeRentabilidade &ch : p.cheques) {
        r.totalCheques += ch.valor;
        r.custo += FCustoDesconto(ch.valor, b, dias(p.dataPedido, ch.entrada));
    }
    if (!p.encefat)
        return r;
    const EncerramentoRentabilidade &e = *p.encefat;
    if (e.vlrFinanc > Decimal() && p.financiamento)
        somaFinanciamento(r, *p.financiamento, e.vlrFinanc, b, false);
    if (e.vlrConvenio > Decimal()) {
        for (const TituloConvenio &t : p.titulosConvenio)
            r.totalConvenios += t.valor;
        somaConvenios(r, p.titulosConvenio, p.convenios);
    }
    if (e.vlrReceber > Decimal()) {
        if (!p.codPrazo.trimmed().isEmpty())
            somaPrazo(r, p.condicao, p.dataBaseReceber, p.dataPedido, e.vlrReceber, b);
        else
            for (const ParcelaRentabilidade &parc : p.parcelasPedido) {
                if (!(parc.valor > Decimal()))
                    break;
                r.custo += FCustoDesconto(parc.valor, b, dias(p.dataPedido, parc.vencimento));
            }
    }
    return r;
}

CustoFinanceiro FCustoFinanceiroValores(const PagamentoVendaRentabilidade &p)
{
    CustoFinanceiro r;
    const Decimal b = FTaxaDiaria(p.txJurosCh);
    for (const ChequeEncerramento &ch : p.cheques) {
        if (ch.NumCheque.trimmed().isEmpty())
            break;
        // A replaced cheque is written nowhere and costs nothing.
        if (ch.substituido())
            continue;
        r.totalCheques += ch.VlrCheque;
        r.custo += FCustoDesconto(ch.VlrCheque, b, dias(p.dataBase, dataTexto(ch.Dt_Entrada)));
    }
    if (p.financiamento && p.financiamento->valorFinanciado > Decimal())
        somaFinanciamento(r, *p.financiamento, p.financiamento->valorFinanciado, b, true);
    for (const DadosConvenio &d : p.convenios) {
        if (d.Codigo.trimmed().isEmpty())
            break;
        if (d.Valor > Decimal())
            r.totalConvenios += d.Valor;
    }
    somaConvenios(r, p.titulosConvenio, p.dadosConvenios);
    if (p.totalReceber > Decimal()) {
        if (!p.codPrazo.trimmed().isEmpty())
            somaPrazo(r, p.condicao, p.dataBase, p.dataBase, p.totalReceber, b);
        else {
            int n = 0;
            for (const ParcelaEncerramento &parc : p.parcelas) {
                if (++n > kParcelasEncerramento || !(parc.Valor > Decimal()))
                    break;
                r.custo += FCustoDesconto(parc.Valor, b, dias(p.dataBase, dataTexto(parc.Vencimento)));
            }
        }
    }
    return r;
}

std::optional<CabecalhoRentabilidade>
FLeCabecalhoRentabilidade(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido)
{
    const std::optional<db::Linha> r = pedidos::FLeCabecalho(
        conexao, {codEmpresa, QStringLiteral("55"), codPedido},
        {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOPEDIDO"), QStringLiteral("CODPEDIDO"),
         QStringLiteral("DATAPEDIDO"), QStringLiteral("DATAENTREGA"), QStringLiteral("CODPRAZO"),
         QStringLiteral("CODVENDEDOR"), QStringLiteral("COMISSAO"), QStringLiteral("FRETE"),
         QStringLiteral("TOTALPEDIDO"), QStringLiteral("VLRACRESCIMO")});
    if (!r)
        return std::nullopt;
    const db::Linha &l = *r;
    CabecalhoRentabilidade c;
    c.codEmpresa = l.texto(u"CODEMPRESA");
    c.tipoPedido = l.texto(u"TIPOPEDIDO");
    c.codPedido = l.texto(u"CODPEDIDO");
    c.dataPedido = l.data(u"DATAPEDIDO");
    c.dataEntrega = l.data(u"DATAENTREGA");
    c.codPrazo = l.texto(u"CODPRAZO").trimmed();
    c.codVendedor = l.texto(u"CODVENDEDOR").trimmed();
    c.comissao = l.decimal(u"COMISSAO");
    c.frete = l.decimal(u"FRETE");
    c.totalPedido = l.decimal(u"TOTALPEDIDO");
    c.vlrAcrescimo = l.decimal(u"VLRACRESCIMO");
    return c;
}

std::vector<ItemRentabilidade> FLeItensRentabilidade(db::Conexao &conexao, const CabecalhoRentabilidade &cab)
{
    std::vector<ItemRentabilidade> itens;
    const db::Resultado r = pedidos::FLeColunas(
        conexao, pedidos::Tabela::Itens, {cab.codEmpresa, cab.tipoPedido, cab.codPedido},
        {QStringLiteral("CODPROD"), QStringLiteral("CODGRADE"), QStringLiteral("PRECOUNIT"),
         QStringLiteral("DESCONTOVLR"), QStringLiteral("QUANTIDADE")},
        {}, {QStringLiteral("CODPROD"), QStringLiteral("CODGRADE")});
    for (const db::Linha &l : r) {
        const auto produto = produtos::FLeProduto(conexao, l.texto(u"CODPROD"));
        // The items of products in the register, as the screen lists them.
        if (!produto)
            continue;
        itens.push_back({l.texto(u"CODPROD"), l.texto(u"CODGRADE"), produto->descricao.trimmed(),
                         l.decimal(u"PRECOUNIT"), l.decimal(u"DESCONTOVLR"), l.decimal(u"QUANTIDADE")});
    }
    return itens;
}

Decimal FComissaoLinha(bool incluiComissao, int tipoComissao, const Decimal &percPedido,
                       const Decimal &percVendedor, const Decimal &percProduto, const Decimal &valorLiquido)
{
    if (!incluiComissao)
        return Decimal();
    const auto parte = [&](const Decimal &perc) {
        return perc > Decimal() ? perc * valorLiquido / kCem : Decimal();
    };
    const Decimal pedido = parte(percPedido), vendedor = parte(percVendedor), produto = parte(percProduto);
    switch (tipoComissao) {
    case 1:
        if (produto > Decimal())
            return produto;
        if (pedido > Decimal())
            return pedido;
        if (vendedor > Decimal())
            return vendedor;
        return Decimal();
    case 2:
        return pedido;
    case 3:
        return vendedor;
    default:
        return Decimal();
    }
}

Decimal FEscolheCustoUnitario(int tipoCusto, const CustosProduto &c)
{
    switch (tipoCusto) {
    case 2:
        return c.custoMovimento.value_or(c.precoCusto);
    case 3:
        return c.medioMovimento.value_or(c.precoMedio);
    case 4:
        return c.precoMedio;
    case 5:
        return c.custoGerencial;
    default:
        return c.precoCusto;
    }
}

TdmRentabilidade::TdmRentabilidade(db::Conexao &conexao, shell::Sessao sessao)
    : m_conexao(conexao), m_sessao(std::move(sessao))
{
}

Decimal TdmRentabilidade::FCustoUnitario(const QString &codEmpresa, const QString &codProd,
                                         const QString &codGrade, const QDate &data)
{
    const int tipoCusto = shell::FValorParametro(m_conexao, "PARARENTABILIDADE", "TIPOCUSTO").toInt();
    CustosProduto c;
    const db::Resultado comp = m_conexao.consultar(
        QStringLiteral("SELECT FIRST 1 PRECOCUSTO, PRECOMEDIO FROM COMPPROD WHERE CODPROD = :P "
                       "AND CODEMPRESA = :E ORDER BY CASE WHEN CODGRADE = :G THEN 0 ELSE 1 END"),
        {{QStringLiteral("P"), codProd}, {QStringLiteral("E"), codEmpresa}, {QStringLiteral("G"), codGrade}});
    if (!comp.vazio()) {
        c.precoCusto = comp.primeira().decimal(u"PRECOCUSTO");
        c.precoMedio = comp.primeira().decimal(u"PRECOMEDIO");
    }
    const auto porChave = [&](const QString &sql) {
        return m_conexao.consultar(sql, {{QStringLiteral("E"), codEmpresa},
                                         {QStringLiteral("P"), codProd},
                                         {QStringLiteral("G"), codGrade},
                                         {QStringLiteral("D"), data}});
    };
    if (tipoCusto == 2 || tipoCusto == 3) {
        // The last movement up to the date; on that day the highest sequence.
        const db::Resultado mv = porChave(QStringLiteral(
            "SELECT FIRST 1 PRECOCUSTO, PRECOMEDIO FROM MVGERAL WHERE CODEMPRESA = :E AND "
            "CODPROD = :P AND CODGRADE = :G AND DT_MOVIMENTO <= :D ORDER BY DT_MOVIMENTO DESC, "
            "SEQUENCIA DESC"));
        if (!mv.vazio()) {
            c.custoMovimento = mv.primeira().decimal(u"PRECOCUSTO");
            c.medioMovimento = mv.primeira().decimal(u"PRECOMEDIO");
        }
    } else if (tipoCusto == 5) {
        // The cost in force on the date: the latest row not after it.
        const db::Resultado g = porChave(QStringLiteral(
            "SELECT FIRST 1 PRECOCUSTO FROM CUSTOGERENCIAL WHERE CODEMPRESA = :E AND CODPROD = :P "
            "AND CODGRADE = :G AND DATA <= :D ORDER BY DATA DESC"));
        if (!g.vazio())
            c.custoGerencial = g.primeira().decimal(u"PRECOCUSTO");
    }
    return FEscolheCustoUnitario(tipoCusto, c);
}

Decimal TdmRentabilidade::FTotalItensPedido(const CabecalhoRentabilidade &cab)
{
    const db::Resultado r = m_conexao.consultar(
        QStringLiteral(
            "SELECT SUM((COALESCE(PRECOUNIT, 0) - COALESCE(DESCONTOVLR, 0)) * COALESCE(QUANTIDADE, 0)) "
            "AS TOTAL FROM PEDIDOI WHERE CODEMPRESA = :E AND CODPEDIDO = :P AND TIPOPEDIDO = :T"),
        {{QStringLiteral("E"), cab.codEmpresa},
         {QStringLiteral("P"), cab.codPedido},
         {QStringLiteral("T"), cab.tipoPedido}});
    return r.vazio() ? Decimal() : r.primeira().decimal(u"TOTAL");
}

bool TdmRentabilidade::FIncluiComissao()
{
    return shell::FValorParametro(m_conexao, "PARAPDV", "INCLUICOMISSAORENTABILIDADE") == u"S";
}

Decimal TdmRentabilidade::FComissao(const Decimal &percPedido, const QString &codVendedor,
                                    const QString &codProd, const Decimal &valorLiquido)
{
    if (!FIncluiComissao())
        return Decimal();
    const int tipo = shell::FValorParametro(m_conexao, "PARARENTABILIDADE", "TIPOCOMISSAO").toInt();
    Decimal vendedor;
    if (!codVendedor.trimmed().isEmpty()) {
        const db::Resultado v =
            m_conexao.consultar(QStringLiteral("SELECT COMISSAO FROM VENDEND WHERE CODVENDEDOR = :V"),
                                {{QStringLiteral("V"), codVendedor}});
        if (!v.vazio())
            vendedor = v.primeira().decimal(u"COMISSAO");
    }
    Decimal produto;
    if (!codProd.trimmed().isEmpty())
        if (const auto p = produtos::FCustoComissaoProduto(m_conexao, codProd))
            produto = p->comissao;
    return FComissaoLinha(true, tipo, percPedido, vendedor, produto, valorLiquido);
}

namespace {

std::optional<EncerramentoRentabilidade> leEncerramento(db::Conexao &c, const CabecalhoRentabilidade &cab)
{
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT VLRCHEQUE, VLRRECEBER, VLRCONVENIO, VLRFINANC, VLRCHPREDATADO, VLRDINHEIRO, "
                       "VLRDESCONTO, VLRTROCO FROM ENCEFAT WHERE CODPEDIDO = :P AND TIPOPEDIDO = :T AND "
                       "CODEMPRESA = :E"),
        {{QStringLiteral("P"), cab.codPedido},
         {QStringLiteral("T"), cab.tipoPedido},
         {QStringLiteral("E"), cab.codEmpresa}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return EncerramentoRentabilidade{l.decimal(u"VLRCHEQUE"),      l.decimal(u"VLRRECEBER"),
                                     l.decimal(u"VLRCONVENIO"),    l.decimal(u"VLRFINANC"),
                                     l.decimal(u"VLRCHPREDATADO"), l.decimal(u"VLRDINHEIRO"),
                                     l.decimal(u"VLRDESCONTO"),    l.decimal(u"VLRTROCO")};
}

// The closing's operational cost per unit: the product's own percent when positive, else the
// installation's; none on the freight line nor on a line without quantity.
Decimal custoOperUnitario(TipoLinhaRentabilidade tipo, const Decimal &percProduto,
                          const Decimal &percInstalacao, const Decimal &valorLiquido,
                          const Decimal &quantidade)
{
    if (tipo != TipoLinhaRentabilidade::Produto)
        return Decimal();
    const Decimal perc = percProduto > Decimal() ? percProduto : percInstalacao;
    return divide(perc / kCem * valorLiquido, quantidade);
}

// Steps common to both line operations once the financial cost is known.
void fechaLinha(FigurasRentabilidade &f, const CustosRentabilidade &custos, const Decimal &razao)
{
    f.DescontoFinanceiro = f.ValorLiquido * razao;
    f.TotalDescontoFinanceiro += f.DescontoFinanceiro;
    f.OutrosCustos = custos.custosFinanceiros * f.ValorLiquido / kCem;
    f.TotalOutrosCustos += f.OutrosCustos;
    f.CustoFinal = f.CustoAquisicao + f.ValorComissao + f.CustosDiretosVenda + f.EmissaoDocumento +
                   f.DescontoFinanceiro + f.OutrosCustos;
    f.TotalCustoFinal += f.CustoFinal;
    f.MargemBruta = f.ValorLiquido - f.CustoAquisicao;
    f.TotalMargemBruta += f.MargemBruta;
    f.MargemOperacional = f.ValorLiquido - f.CustoFinal;
    f.TotalMargemOperacional += f.MargemOperacional;
    // A line without value has no percentages (not the previous line's).
    f.RentabilidadeBruta = f.ValorLiquido > Decimal() ? f.MargemBruta * kCem / f.ValorLiquido : Decimal();
    f.RentabilidadeOperacional =
        f.ValorLiquido > Decimal() ? f.MargemOperacional * kCem / f.ValorLiquido : Decimal();
}

void arredonda(FigurasRentabilidade &f)
{
    for (Decimal *v : {&f.CustoUnitario,
                       &f.ValorLiquido,
                       &f.Quantidade,
                       &f.CustoOperUnitario,
                       &f.CustoAquisicao,
                       &f.ValorComissao,
                       &f.CustosDiretosVenda,
                       &f.DescontoFinanceiro,
                       &f.EmissaoDocumento,
                       &f.OutrosCustos,
                       &f.CustoFinal,
                       &f.MargemBruta,
                       &f.MargemOperacional,
                       &f.RentabilidadeBruta,
                       &f.RentabilidadeOperacional,
                       &f.TotalCustoAquisicao,
                       &f.TotalValorLiquido,
                       &f.TotalCustosDiretosVenda,
                       &f.TotalDescontoFinanceiro,
                       &f.TotalEmissaoDocumento,
                       &f.TotalOutrosCustos,
                       &f.TotalCustoFinal,
                       &f.TotalMargemBruta,
                       &f.TotalMargemOperacional,
                       &f.RentabilidadeBrutaPedido,
                       &f.RentabilidadeOperacionalPedido})
        *v = r2(*v);
}

} // namespace

PagamentoPedidoRentabilidade TdmRentabilidade::FPagamentoPedido(const CabecalhoRentabilidade &cab)
{
    PagamentoPedidoRentabilidade p;
    p.dataPedido = cab.dataPedido;
    p.txJurosCh = taxaJurosCh(m_conexao);
    p.dataBaseReceber = FDataBaseReceber(cab.dataPedido, cab.dataEntrega, m_sessao.dataMovimento(),
                                         shell::FParametroSim(m_conexao, "PARATLM", "GERARRECDATAENTREGA"),
                                         shell::FParametroSim(m_conexao, "PARATLM", "GERARRECDATAFATURA"));
    for (const db::Linha &l : m_conexao.consultar(
             QStringLiteral("SELECT VLRCHEQUE, DT_ENTRADA FROM PRETERC WHERE CODEMPRESA = :E AND "
                            "NUMDOCORIG = :D"),
             {{QStringLiteral("E"), m_sessao.CodEmpresaAtual},
              {QStringLiteral("D"), cab.tipoPedido + cab.codPedido}}))
        p.cheques.push_back({l.decimal(u"VLRCHEQUE"), l.data(u"DT_ENTRADA")});
    p.encefat = leEncerramento(m_conexao, cab);
    if (!p.encefat)
        return p;
    if (p.encefat->vlrFinanc > Decimal()) {
        const db::Resultado f = m_conexao.consultar(
            QStringLiteral(
                "SELECT CODPLANO, DESCFORMAPGTO, CODFINANCEIRA, VALORMENSALIDADE FROM FINANCIAMENTO "
                "WHERE CODVENDA = :V AND CODEMPRESA = :E AND TIPOVENDA = :T"),
            // The sale's own row: a quote's financing ("99") may carry the same number.
            {{QStringLiteral("V"), cab.codPedido},
             {QStringLiteral("E"), m_sessao.CodEmpresaAtual},
             {QStringLiteral("T"), cab.tipoPedido}});
        if (!f.vazio()) {
            const db::Linha &l = f.primeira();
            FinanciamentoRentabilidade fin;
            fin.carne = l.texto(u"DESCFORMAPGTO").trimmed() == u"Carnet";
            fin.valorFinanciado = p.encefat->vlrFinanc;
            fin.valorMensalidade = l.decimal(u"VALORMENSALIDADE");
            fin.plano = lePlano(m_conexao, l.texto(u"CODFINANCEIRA").trimmed(), fin.carne,
                                l.texto(u"CODPLANO").trimmed());
            if (fin.plano)
                fin.condicao = FLeCondPag(m_conexao, fin.plano->codPrazo);
            p.financiamento = fin;
        }
    }
    if (p.encefat->vlrConvenio > Decimal()) {
        // Each agreement's own titles: those of its client under the order's document.
        QStringList codigos;
        for (const db::Linha &l : m_conexao.consultar(
                 QStringLiteral(
                     "SELECT DISTINCT CONVENIO FROM CONVENCEFAT WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T "
                     "AND CODPEDIDO = :P"),
                 {{QStringLiteral("E"), cab.codEmpresa},
                  {QStringLiteral("T"), cab.tipoPedido},
                  {QStringLiteral("P"), cab.codPedido}}))
            codigos << l.texto(u"CONVENIO");
        for (const QString &codigo : codigos)
            for (const db::Linha &l : m_conexao.consultar(
                     QStringLiteral(
                         "SELECT D.DT_EMISSAO, D.DT_VENCIMENTO, D.VALORDOCTO FROM DOCUREC D INNER JOIN "
                         "CARTCON C ON C.CODCLIENTE = D.CODCLIENTE WHERE C.CODIGO = :C AND "
                         "D.CODEMPRESA = :E AND D.NUMDOCORIG = :N"),
                     {{QStringLiteral("C"), codigo},
                      {QStringLiteral("E"), cab.codEmpresa},
                      {QStringLiteral("N"), cab.tipoPedido + cab.codPedido}}))
                p.titulosConvenio.push_back(
                    {codigo, l.data(u"DT_EMISSAO"), l.data(u"DT_VENCIMENTO"), l.decimal(u"VALORDOCTO")});
        p.convenios = leConvenios(m_conexao, codigos);
    }
    if (p.encefat->vlrReceber > Decimal()) {
        p.codPrazo = cab.codPrazo;
        if (!p.codPrazo.isEmpty())
            p.condicao = FLeCondPag(m_conexao, p.codPrazo);
        else {
            const db::Resultado r = pedidos::FLe(m_conexao, pedidos::Tabela::Parcelas,
                                                 {cab.codEmpresa, cab.tipoPedido, cab.codPedido});
            if (!r.vazio())
                for (int n = 1; n <= 24; ++n) {
                    const QString k = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
                    p.parcelasPedido.push_back({r.primeira().decimal(QStringLiteral("VLRPARC") + k),
                                                r.primeira().data(QStringLiteral("VENCPARC") + k)});
                }
        }
    }
    return p;
}

PagamentoVendaRentabilidade TdmRentabilidade::FPagamentoVenda(const EstadoEncerramento &e,
                                                              const QDate &dataBase, const QString &codPrazo)
{
    PagamentoVendaRentabilidade p;
    p.dataBase = dataBase;
    p.txJurosCh = taxaJurosCh(m_conexao);
    p.cheques.assign(e.ArrayCh.begin(), e.ArrayCh.end());
    const DadosFinanciamento &df = e.DadosFinanc;
    if (df.VlrFinanciar > Decimal()) {
        FinanciamentoRentabilidade fin;
        fin.carne = df.FormaPgto == 0;
        fin.valorFinanciado = df.VlrFinanciar;
        fin.valorMensalidade = df.Mensalidade;
        fin.plano = lePlano(m_conexao, df.CodFinanceira, fin.carne, df.CodPlano);
        if (fin.plano)
            fin.condicao = FLeCondPag(m_conexao, fin.plano->codPrazo);
        p.financiamento = fin;
    }
    p.convenios.assign(e.ArrayConvenio.begin(), e.ArrayConvenio.end());
    QStringList codigos;
    for (const DadosConvenio &d : p.convenios) {
        if (d.Codigo.trimmed().isEmpty())
            break;
        codigos << d.Codigo;
    }
    p.dadosConvenios = leConvenios(m_conexao, codigos);
    cadastros::TCondicaoPagamentoDAO dao(m_conexao);
    for (const DadosConvenio &d : p.convenios) {
        if (d.Codigo.trimmed().isEmpty())
            break;
        if (!(d.Valor > Decimal()))
            continue;
        // The entry's instalments as its receivables would be written; nothing is.
        cadastros::TCondicaoPagamento c;
        c.PAtribuiTipoVinculo(cadastros::VinculoCartao);
        c.PAtribuiCodVinculo(d.Codigo);
        c.PAtribuiValor(r2(d.Valor));
        c.PAtribuiCodEmpresa(m_sessao.CodEmpresaAtual);
        c.PAtribuiDtMovimento(m_sessao.dataMovimento());
        c.PAtribuiDtEmissao(m_sessao.dataMovimento());
        dao.FPreparaCondicao(c);
        for (const cadastros::TParcelas &parc : c.Parcelas())
            p.titulosConvenio.push_back({d.Codigo, m_sessao.dataMovimento(), parc.Dt_Vencimento, parc.Valor});
    }
    p.parcelas.assign(e.ArrayParcelas.begin(), e.ArrayParcelas.end());
    p.totalReceber = e.TotalReceber;
    p.codPrazo = codPrazo.trimmed();
    if (p.totalReceber > Decimal() && !p.codPrazo.isEmpty())
        p.condicao = FLeCondPag(m_conexao, p.codPrazo);
    return p;
}

void TdmRentabilidade::PCalculaRentabilidadePedido(TipoLinhaRentabilidade tipo,
                                                   const CustosRentabilidade &custos,
                                                   const ItemRentabilidade &item,
                                                   const CabecalhoRentabilidade &cab, FigurasRentabilidade &f,
                                                   const Decimal &valorTroca)
{
    f.ValorLiquido = Decimal();
    f.Quantidade = Decimal();
    Decimal percOper;
    const std::optional<EncerramentoRentabilidade> enc = leEncerramento(m_conexao, cab);
    if (tipo == TipoLinhaRentabilidade::Produto) {
        f.CustoUnitario = FCustoUnitario(cab.codEmpresa, item.codProd, item.codGrade, cab.dataPedido);
        if (const auto p = produtos::FCustoComissaoProduto(m_conexao, item.codProd))
            percOper = p->custoOperc;
        Decimal vl = item.quantidade * (item.precoUnit - item.descontoVlr);
        if (enc)
            vl -= divide(enc->vlrDesconto - valorTroca, FTotalItensPedido(cab)) * vl;
        f.ValorLiquido = vl;
        f.Quantidade = item.quantidade;
    } else {
        f.CustoUnitario = cab.frete;
        f.ValorLiquido = cab.frete;
        f.Quantidade = Decimal(1);
    }
    f.TotalValorLiquido += f.ValorLiquido;
    f.CustoOperUnitario =
        custoOperUnitario(tipo, percOper, custos.custoOperacional, f.ValorLiquido, f.Quantidade);
    f.ValorComissao = FComissao(cab.comissao, cab.codVendedor, item.codProd, f.ValorLiquido);
    f.CustoAquisicao = (f.CustoUnitario + f.CustoOperUnitario) * f.Quantidade;
    f.TotalCustoAquisicao += f.CustoAquisicao;
    f.CustosDiretosVenda = f.ValorLiquido * custos.custosVenda / kCem;
    f.TotalCustosDiretosVenda += f.CustosDiretosVenda;

    m_taxaUltimaParcela = m_custoFinanceiroAcumulado = Decimal();
    const CustoFinanceiro cf = FCustoFinanceiroPedido(FPagamentoPedido(cab));
    m_custoFinanceiroAcumulado = cf.custo;
    m_taxaUltimaParcela = cf.taxaUltimaParcela;
    const Decimal razao = enc && enc->total() > Decimal() ? cf.custo / enc->total() : Decimal();
    const Decimal desconto = enc ? enc->vlrDesconto : Decimal();
    f.EmissaoDocumento =
        cab.totalPedido - desconto > Decimal()
            ? divide(cf.emissaoDocumento, cab.frete + cab.totalPedido - desconto) * f.ValorLiquido
            : Decimal();
    f.TotalEmissaoDocumento += f.EmissaoDocumento;
    fechaLinha(f, custos, razao);
    if (cab.frete + cab.totalPedido > Decimal()) {
        const Decimal base = cab.frete + cab.totalPedido - cab.vlrAcrescimo;
        f.RentabilidadeBrutaPedido = divide(f.TotalMargemBruta * kCem, base);
        f.RentabilidadeOperacionalPedido = divide(f.TotalMargemOperacional * kCem, base);
    }
    arredonda(f);
}

void TdmRentabilidade::PCalculaRentabilidadeItem(TipoLinhaRentabilidade tipo, const QString &codVendedor,
                                                 const CustosRentabilidade &custos,
                                                 const EstadoEncerramento &estado,
                                                 const Decimal &percComissaoPedido, FigurasRentabilidade &f,
                                                 const QDate &dataBase, const QString &codProd,
                                                 const QString &codPrazo, const Decimal &quantidade,
                                                 const Decimal &precoUnitario, const Decimal &desconto,
                                                 const Decimal &totalVendaDado, const Decimal &frete)
{
    Decimal percOper;
    Decimal totalVenda = totalVendaDado;
    if (tipo == TipoLinhaRentabilidade::Produto) {
        f.CustoUnitario = FCustoUnitario(m_sessao.CodEmpresaAtual, codProd, QStringLiteral("0000"), dataBase);
        if (const auto p = produtos::FCustoComissaoProduto(m_conexao, codProd))
            percOper = p->custoOperc;
        Decimal vl = quantidade * precoUnitario;
        vl -= divide(desconto, totalVenda - frete + desconto) * vl;
        f.ValorLiquido = vl;
        f.Quantidade = quantidade;
    } else {
        f.CustoUnitario = frete;
        f.ValorLiquido = frete;
        f.Quantidade = Decimal(1);
        totalVenda = totalVenda - desconto;
    }
    f.TotalValorLiquido += f.ValorLiquido;
    f.CustoOperUnitario =
        custoOperUnitario(tipo, percOper, custos.custoOperacional, f.ValorLiquido, f.Quantidade);
    f.ValorComissao = FComissao(percComissaoPedido, codVendedor, codProd, f.ValorLiquido);
    f.CustoAquisicao = (f.CustoUnitario + f.CustoOperUnitario) * f.Quantidade;
    f.TotalCustoAquisicao += f.CustoAquisicao;
    f.CustosDiretosVenda = f.ValorLiquido * custos.custosVenda / kCem;
    f.TotalCustosDiretosVenda += f.CustosDiretosVenda;

    m_taxaUltimaParcela = m_custoFinanceiroAcumulado = Decimal();
    const CustoFinanceiro cf = FCustoFinanceiroValores(FPagamentoVenda(estado, dataBase, codPrazo));
    m_custoFinanceiroAcumulado = cf.custo;
    m_taxaUltimaParcela = cf.taxaUltimaParcela;
    const Decimal credito = estado.TotalReceber + cf.totalCheques + cf.totalConvenios + cf.valorFinanciado;
    const Decimal razao = credito > Decimal() ? divide(cf.custo, totalVenda) : Decimal();
    f.EmissaoDocumento = divide(cf.emissaoDocumento, totalVenda) * f.ValorLiquido;
    f.TotalEmissaoDocumento += f.EmissaoDocumento;
    fechaLinha(f, custos, razao);
    if (totalVenda > Decimal()) {
        f.RentabilidadeBrutaPedido = f.TotalMargemBruta * kCem / totalVenda;
        f.RentabilidadeOperacionalPedido = f.TotalMargemOperacional * kCem / totalVenda;
    }
}

ResultadoRentabilidade FRentabilidadePedidoGravado(db::Conexao &conexao, const shell::Sessao &sessao,
                                                   const CabecalhoRentabilidade &cab,
                                                   const CustosRentabilidade &custos,
                                                   const Decimal &valorTroca)
{
    ResultadoRentabilidade r;
    TdmRentabilidade dm(conexao, sessao);
    FigurasRentabilidade f;
    for (const ItemRentabilidade &item : FLeItensRentabilidade(conexao, cab)) {
        dm.PCalculaRentabilidadePedido(TipoLinhaRentabilidade::Produto, custos, item, cab, f, valorTroca);
        r.linhas.push_back({false, item.codProd, item.descricao, f});
    }
    if (!cab.frete.zero()) {
        dm.PCalculaRentabilidadePedido(TipoLinhaRentabilidade::Frete, custos, ItemRentabilidade{}, cab, f,
                                       valorTroca);
        r.linhas.push_back({true, {}, {}, f});
    }
    r.totais = f;
    r.RentabilidadeOperacionalVenda = f.RentabilidadeOperacionalPedido;
    return r;
}

ResultadoRentabilidade FRentabilidadeEncerramento(db::Conexao &conexao, const shell::Sessao &sessao,
                                                  const EstadoEncerramento &estado,
                                                  const VendaRentabilidade &venda,
                                                  const CustosRentabilidade &custos)
{
    ResultadoRentabilidade r;
    TdmRentabilidade dm(conexao, sessao);
    FigurasRentabilidade f;
    const Decimal desconto = estado.Desconto - estado.pedido.valorTroca;
    for (const VendaRentabilidade::Linha &l : venda.linhas) {
        if (l.codProd.trimmed().isEmpty())
            continue;
        dm.PCalculaRentabilidadeItem(TipoLinhaRentabilidade::Produto, venda.codVendedor, custos, estado,
                                     venda.comissao, f, venda.dataReceber, l.codProd, venda.codPrazo,
                                     l.quantidade, l.precoUnitario, desconto, estado.TotalVenda, venda.frete);
        r.linhas.push_back({false, l.codProd, l.descricao, f});
    }
    if (venda.frete > Decimal()) {
        dm.PCalculaRentabilidadeItem(TipoLinhaRentabilidade::Frete, venda.codVendedor, custos, estado,
                                     venda.comissao, f, venda.dataPedido, QString(), venda.codPrazo,
                                     Decimal(1), Decimal(), desconto, estado.TotalGeral, venda.frete);
        r.linhas.push_back({true, {}, {}, f});
    }
    r.totais = f;
    r.RentabilidadeOperacionalVenda = f.RentabilidadeOperacionalPedido;
    return r;
}

Decimal RentabilidadeOperacionalVenda(db::Conexao &conexao, const shell::Sessao &sessao,
                                      const EstadoEncerramento &estado, const VendaRentabilidade &venda,
                                      const CustosRentabilidade &custos)
{
    return FRentabilidadeEncerramento(conexao, sessao, estado, venda, custos).RentabilidadeOperacionalVenda;
}

VendaRentabilidade FVendaRentabilidade(const PedidoAEncerrar &pedido, const shell::Sessao &sessao)
{
    const CabecalhoPedido &h = pedido.pedido.cabecalho;
    VendaRentabilidade v;
    v.codVendedor = h.codVendedor;
    v.codPrazo = h.codPrazo;
    v.comissao = h.comissao;
    v.frete = h.frete;
    v.dataPedido = h.dataPedido.isValid() ? h.dataPedido : sessao.dataMovimento();
    v.dataReceber = pedido.dataReceber.isValid() ? pedido.dataReceber : sessao.dataMovimento();
    for (const ItemPedido &i : pedido.pedido.itens)
        if (!i.codProd.trimmed().isEmpty())
            v.linhas.push_back({i.codProd, i.descricao, i.quantidade, i.precoUnit});
    return v;
}

std::function<Decimal(const Decimal &, const Decimal &, const Decimal &)>
FRentabilidadeDoEncerramento(db::Conexao &conexao, const shell::Sessao &sessao,
                             const EstadoEncerramento &estado, const PedidoAEncerrar &pedido)
{
    return [&conexao, sessao, &estado, &pedido](const Decimal &operacional, const Decimal &venda,
                                                const Decimal &financeiro) {
        return RentabilidadeOperacionalVenda(conexao, sessao, estado, FVendaRentabilidade(pedido, sessao),
                                             {operacional, venda, financeiro, Decimal()});
    };
}

} // namespace pdv
