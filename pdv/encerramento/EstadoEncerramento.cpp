#include "pdv/encerramento/EstadoEncerramento.h"

#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>
#include <map>

namespace pdv {

namespace {

Decimal positivo(const Decimal &v)
{
    return v.negativo() ? Decimal() : v;
}

void recalculaRestante(EstadoEncerramento &e)
{
    e.TotalRestante = positivo(e.TotalVenda - e.ValorPago);
}

} // namespace

bool ChequeEncerramento::substituido() const
{
    return Dt_Emissao == kChequeSubstituido;
}

bool ChequeEncerramento::aVista() const
{
    return Dt_Emissao == Dt_Entrada;
}

ChequeEncerramento ChequeEncerramento::cortado() const
{
    ChequeEncerramento c = *this;
    QString documento = CGCCPF;
    documento.remove(QLatin1Char('-')).remove(QLatin1Char('/')).remove(QLatin1Char('.'));
    c.Dt_Emissao = Dt_Emissao.left(10);
    c.Dt_Entrada = Dt_Entrada.left(10);
    c.CodCliente = CodCliente.left(8);
    c.CGCCPF = documento.left(14);
    c.Sacado = Sacado.left(45);
    c.CodBanco = CodBanco.left(4);
    c.CodAgen = CodAgen.left(5);
    c.NomeBanco = NomeBanco.left(20);
    c.Conta = Conta.left(15);
    c.NumCheque = NumCheque.left(10);
    return c;
}

bool ParcelaEncerramento::vazia() const
{
    return Vencimento.trimmed().isEmpty() || Vencimento == QLatin1String("  /  /    ") || Valor.zero();
}

QString FTextoLegendaTroco(LegendaTroco legenda)
{
    return legenda == LegendaTroco::Credito ? QStringLiteral("Crédito") : QStringLiteral("Troco");
}

void EstadoEncerramento::restaura(const EstadoEncerramento &retrato)
{
    const bool gravado = PedidoGravado;
    *this = retrato;
    PedidoGravado = PedidoGravado || gravado;
}

void PValorTroco(EstadoEncerramento &e)
{
    e.TotalVenda = positivo(e.TotalGeral - e.Desconto + e.Acrescimo);
    if (!e.TotalVenda.zero())
        e.Troco = e.ValorPago - e.TotalVenda;
    else // the part of the discount above the total comes back as change
        e.Troco = e.ValorPago + e.Desconto - e.TotalGeral - e.Acrescimo;
    e.Troco = positivo(e.Troco);

    const bool descontoAcimaDoTotal = e.Desconto > e.TotalGeral;
    if (descontoAcimaDoTotal && !e.Troco.zero())
        e.LabelTroco = LegendaTroco::Credito;
    else if (!descontoAcimaDoTotal && e.ChequeInformado && e.Troco > e.TotalDinheiro &&
             e.parametros.geraCredChq != QLatin1String("N") && !e.Troco.zero())
        e.LabelTroco = LegendaTroco::Credito;
    else
        e.LabelTroco = LegendaTroco::Troco;
    if (e.pedido.temTroca && descontoAcimaDoTotal) {
        if (e.parametros.trocoTrocaGeraCredito == QLatin1String("S"))
            e.LabelTroco = LegendaTroco::Credito;
        else if (e.parametros.trocoTrocaGeraCredito == QLatin1String("N"))
            e.LabelTroco = LegendaTroco::Troco;
    }
    recalculaRestante(e);
}

Decimal FValorEntrada(const QString &texto)
{
    // Read whole by the typed-number rule: dropping the dots first would make the keypad's "12.50" 1250.
    // The field takes no sign ("-" takes cash back), so a negative text is no amount.
    const Decimal v = shell::FArredonda(2, shell::FValorDigitado(texto, 2));
    return v.negativo() ? Decimal() : v;
}

SaidaEntrada EntradaExit(EstadoEncerramento &e, const Decimal &entrada)
{
    SaidaEntrada r;
    if (entrada >= e.TotalVenda)
        e.PagamentoAVista = true;
    if (entrada > Decimal() &&
        !(shell::FArredonda(2, e.TotalVenda + e.Acrescimo) > shell::FArredonda(2, e.ValorPago))) {
        r.texto = QStringLiteral("Valor pago já esta igual ou maior que o valor da venda!");
        r.campo = QStringLiteral("BtOkEncerra");
        r.zeraEntrada = true;
    }
    return r;
}

void PEntradaTecla(EstadoEncerramento &e, TeclaEntrada tecla, const Decimal &entrada)
{
    if (tecla == TeclaEntrada::Menos) {
        if (entrada <= e.TotalDinheiro) {
            e.ValorPago -= entrada;
            e.TotalDinheiro -= entrada;
            PValorTroco(e);
        }
        return;
    }
    e.ValorPago += entrada;
    e.TotalDinheiro += entrada;
    PValorTroco(e);
}

LimpezaEncerramento PLimpaEncerrameto(EstadoEncerramento &e, bool acrescimoHabilitado)
{
    LimpezaEncerramento r;
    e.ChequeInformado = false;
    e.ConvenioInformado = false;
    e.ReceberInformado = false;
    e.FinanciamentoInformado = false;
    e.CreditoInformado = false;
    e.ValorVendaCredito = {};
    e.CreditoUtilizado = {};
    e.DepositoInformado = false;
    e.PagamentoAVista = false;
    e.DadosFinanc = {};
    if (acrescimoHabilitado)
        e.Acrescimo = {};
    e.Troco = {};
    e.ArrayCh.limpa();
    e.ArrayConvenio.limpa();
    e.ArrayParcelas.limpa();
    e.TotalDinheiro = {};
    e.TotalChVista = {};
    e.TotalChPreDatado = {};
    e.TotalConvenio = {};
    e.TotalReceber = {};
    e.TotalDeposito = {};
    e.VlrAcrescimoPrazo = {};
    e.DescontoProposta = {};
    e.Desconto = e.pedido.desconto;
    e.ValorPago = {};
    recalculaRestante(e);

    if (e.pedido.temTroca &&
        ((!e.pedido.alteracao && !e.pedido.deOrcamento) || (e.pedido.alteracao && e.pedido.comPedidoTroca))) {
        e.pedido.temTroca = false;
        r.trocaDescartada = true;
    }
    if (e.pedido.temTroca) {
        e.Desconto += e.pedido.valorTroca;
        const Decimal base = e.pedido.totalGeral + e.Desconto;
        r.percentualTroca = base.zero() ? Decimal() : e.pedido.valorTroca * Decimal(100) / base;
    }
    PValorTroco(e);
    return r;
}

FimEncerramento PLimpaDados(EstadoEncerramento &e, bool acrescimoHabilitado)
{
    FimEncerramento r;
    r.limpeza = PLimpaEncerrameto(e, acrescimoHabilitado);
    r.limpaOrcamento = e.pedido.deOrcamento;
    e.pedido.deOrcamento = false;
    return r;
}

Decimal FTotalParcelas(const EstadoEncerramento &e)
{
    Decimal soma;
    for (int i = 0; i < e.ArrayParcelas.tamanho() && i < kParcelasEncerramento; ++i)
        soma += e.ArrayParcelas[i].Valor;
    return soma;
}

Decimal FCustoTotalPedido(db::Conexao &conexao, const QString &codEmpresa,
                          const std::vector<ItemCusto> &itens)
{
    std::map<QString, Decimal> custos;
    Decimal total;
    for (const ItemCusto &item : itens) {
        // One cost per product: the first grade's, the standard "0000" when it has one.
        auto it = custos.find(item.codProd);
        if (it == custos.end()) {
            const db::Resultado r = conexao.consultar(
                QStringLiteral("SELECT FIRST 1 PRECOCUSTO FROM COMPPROD WHERE CODEMPRESA = "
                               ":PCODEMPRESA AND CODPROD = :PCODPROD ORDER BY CODGRADE"),
                {{QStringLiteral("PCODEMPRESA"), codEmpresa}, {QStringLiteral("PCODPROD"), item.codProd}});
            it = custos.emplace(item.codProd, r.vazio() ? Decimal() : r.primeira().decimal(u"PRECOCUSTO"))
                     .first;
        }
        total += it->second * item.quantidade;
    }
    return total;
}

QString FTextoLucro(const EstadoEncerramento &e, bool mantemFrete, bool simples, const Decimal &valor)
{
    const ParametrosEncerramento &p = e.parametros;
    if (p.exibirLucroPdv == 0 || !(e.CustoTotalPedido > Decimal()))
        return {};
    Decimal base = valor;
    if (!mantemFrete && !p.naoInsereFrete)
        base -= e.pedido.frete;
    const Decimal figura = p.exibirLucroPdv == 3 && !simples
                               ? base - e.CustoTotalPedido
                               : (base / e.CustoTotalPedido - Decimal(1)) * Decimal(100);
    QString texto = shell::formataMascara(QStringLiteral("###,###,##0.00"), figura);
    if (simples || p.exibirLucroPdv != 2 ||
        std::all_of(p.codificacaoLucro.begin(), p.codificacaoLucro.end(),
                    [](const QString &l) { return l.isEmpty(); }))
        return texto;
    // Digits 0 to 9, then the comma and the minus, each replaced as the steps before left the text.
    static const QString origem = QStringLiteral("0123456789,-");
    for (int k = 0; k < origem.size(); ++k) {
        const QString &letra = p.codificacaoLucro[std::size_t(k)];
        if (letra == origem.mid(k, 1))
            continue;
        texto.replace(origem.at(k), letra);
    }
    return texto;
}

} // namespace pdv
