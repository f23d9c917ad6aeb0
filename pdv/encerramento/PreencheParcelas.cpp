#include "PreencheParcelas.h"

#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

namespace pdv {

namespace {

const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

bool dataEmBranco(const QString &texto)
{
    for (const QChar c : texto)
        if (c != QLatin1Char(' ') && c != QLatin1Char('/') && c != QLatin1Char('_'))
            return false;
    return true;
}

QDate lerData(const QString &texto)
{
    return QDate::fromString(texto, kFormatoData);
}

QString textoData(const QDate &d)
{
    return d.toString(kFormatoData);
}

Decimal centavos(const Decimal &v)
{
    return shell::FArredonda(2, v);
}

// The completed text; empty when blank; the text as typed when it cannot be completed.
QString completa(const QString &texto, const EstadoPreencheParcelas &e, std::vector<shell::Aviso> &avisos)
{
    if (dataEmBranco(texto))
        return {};
    try {
        return shell::FCompletaData(texto, e.movimento, e.anoBase, avisos);
    } catch (const std::exception &) {
        return texto;
    }
}

} // namespace

QString FNomeVencimento(int indice)
{
    return QStringLiteral("VencParc%1").arg(indice + 1, 2, 10, QLatin1Char('0'));
}

QString FNomeValor(int indice)
{
    return QStringLiteral("VlrParc%1").arg(indice + 1, 2, 10, QLatin1Char('0'));
}

Decimal FParcelaAnuidade(const Decimal &valor, int periodos, const Decimal &taxaPercent)
{
    if (periodos < 1)
        return {};
    if (taxaPercent.zero())
        return centavos(valor / Decimal(periodos));
    const Decimal taxa = taxaPercent / Decimal(100);
    Decimal fator = 1; // (1 + taxa)^periodos, kept to 15 decimals so that the products stay within the scale
    for (int i = 0; i < periodos; ++i)
        fator = (fator * (Decimal(1) + taxa)).arredondado(15);
    return centavos(valor * taxa * fator / (fator - Decimal(1)));
}

QDate FVencimentoMensal(const QDate &movimento, int meses)
{
    // addMonths keeps the day of the month, or the month's last day when it has fewer.
    return movimento.addMonths(meses);
}

void PCalculaTotais(EstadoPreencheParcelas &e)
{
    const Decimal valor = e.TotalDoPedido - e.Entrada;
    e.ParcelaFix = e.QuantParc > 0 ? centavos(valor / Decimal(e.QuantParc)) : Decimal();
    e.parcelaFixa = e.ParcelaFix;
    e.ParJuros = FParcelaAnuidade(valor, e.QuantParc, e.TxJuros);
    e.TotalParcelas = (e.ParJuros - e.parcelaFixa) * Decimal(e.QuantParc);
    e.TotalJuros = e.Entrada + e.ParJuros * Decimal(e.QuantParc);
}

void PGeraVencimentos(EstadoPreencheParcelas &e)
{
    int p = 0;
    if (e.Entrada > Decimal()) {
        e.parcelas[0].vencimento = e.DtEntrada;
        e.parcelas[0].valor = e.Entrada;
        p = 1;
    }
    for (int n = 1; n <= e.QuantParc && p < kParcelasFormulario; ++n, ++p) {
        e.parcelas[static_cast<std::size_t>(p)].vencimento = textoData(FVencimentoMensal(e.movimento, n));
        e.parcelas[static_cast<std::size_t>(p)].valor = e.ParJuros;
    }
}

int FUltimaParcela(const EstadoPreencheParcelas &e)
{
    for (int i = kParcelasFormulario - 1; i >= 0; --i)
        if (e.parcelas[static_cast<std::size_t>(i)].valor > Decimal())
            return i;
    return -1;
}

void PAjustaUltimaParcela(EstadoPreencheParcelas &e)
{
    const int ultima = FUltimaParcela(e);
    if (ultima < 0 || e.TxJuros > Decimal())
        return;
    Decimal soma;
    for (const ParParcela &p : e.parcelas)
        soma += p.valor;
    e.parcelas[static_cast<std::size_t>(ultima)].valor -= soma - e.TotalDoPedido;
    e.TotalJuros = e.TotalDoPedido;
}

EstadoPreencheParcelas PCarregaParcelas(const ListaEncerramento<ParcelaEncerramento, kMaxParcelas> &lista,
                                        const Decimal &total, const QDate &movimento, bool geraReceberAVista,
                                        int anoBase)
{
    EstadoPreencheParcelas e;
    e.movimento = movimento;
    e.geraReceberAVista = geraReceberAVista;
    e.anoBase = anoBase;
    e.DtEntrada = textoData(movimento);
    e.TotalDoPedido = total;
    if (!lista.vazia()) {
        e.TxJuros = lista[0].TaxaJuros;
        if (lista[0].ComEntrada) {
            e.DtEntrada = lista[0].Vencimento;
            e.Entrada = lista[0].Valor;
        }
    }
    Decimal soma;
    for (int n = 0; n < kParcelasFormulario && n < lista.tamanho(); ++n) {
        const ParcelaEncerramento &r = lista[n];
        ParParcela &p = e.parcelas[static_cast<std::size_t>(n)];
        const bool datada = !dataEmBranco(r.Vencimento);
        p.vencimento = datada ? r.Vencimento : QString();
        p.valor = r.Valor;
        soma += r.Valor;
        p.dataHabilitada = datada;
        p.valorHabilitado = datada && e.TxJuros.zero();
        if (datada && !(n == 0 && e.Entrada > Decimal()))
            ++e.QuantParc;
    }
    if (e.QuantParc > 0)
        PCalculaTotais(e);
    // Instalment sums are compared at 3 decimals.
    if (shell::FArredonda(3, soma) != shell::FArredonda(3, total)) {
        PGeraVencimentos(e);
        PAjustaUltimaParcela(e);
    }
    return e;
}

shell::Recusa FValidaEntrada(EstadoPreencheParcelas &e)
{
    const QString campo = QStringLiteral("QuantParc");
    if (e.Entrada >= e.TotalDoPedido) {
        e.Entrada = 0;
        return shell::Recusa::de(QStringLiteral("Valor da entrada tem que ser inferior ao valor total."),
                                 campo);
    }
    if (e.Entrada > Decimal() && e.QuantParc > 23) {
        e.QuantParc = 0;
        return shell::Recusa::de(
            QStringLiteral("Número de parcelas tem que ser menor que 24 (vinte e quatro)."), campo);
    }
    if (e.QuantParc > 24) {
        e.QuantParc = 0;
        return shell::Recusa::de(
            QStringLiteral("Número de parcelas tem que ser menor que 25 (vinte e cinco)."), campo);
    }
    return {};
}

shell::Recusa QuantParcExit(EstadoPreencheParcelas &e)
{
    if (e.QuantParc <= 0)
        return {};
    if (shell::Recusa r = FValidaEntrada(e))
        return r;
    const int k = e.QuantParc + (e.Entrada > Decimal() ? 1 : 0);
    for (int n = 0; n < kParcelasFormulario; ++n) {
        // Pairs past the plan are emptied too, so that a smaller plan leaves none of a larger one.
        ParParcela &p = e.parcelas[static_cast<std::size_t>(n)];
        p.vencimento.clear();
        p.valor = 0;
        p.dataHabilitada = n < k;
        p.valorHabilitado = n < k && e.TxJuros.zero();
    }
    PCalculaTotais(e);
    if (e.TxJuros.zero())
        e.TotalParcelas = 0;
    PGeraVencimentos(e);
    PAjustaUltimaParcela(e);
    return {};
}

shell::Recusa TxJurosExit(EstadoPreencheParcelas &e)
{
    if (e.TxJuros.negativo()) {
        e.TxJuros = 0;
        return shell::Recusa::de(QStringLiteral("A taxa de júros não pode ser menor que zero."),
                                 QStringLiteral("TxJuros"))
            .limpando();
    }
    return QuantParcExit(e);
}

shell::Recusa DtEntradaExit(EstadoPreencheParcelas &e)
{
    std::vector<shell::Aviso> avisos;
    const QString texto = completa(e.DtEntrada, e, avisos);
    if (!shell::FDataValida(texto)) {
        if (texto.isEmpty()) {
            e.DtEntrada = textoData(e.movimento);
        } else {
            e.DtEntrada.clear();
            shell::Recusa r = shell::Recusa::de(shell::kMsgDataInvalida, QStringLiteral("DtEntrada"));
            r.avisos = std::move(avisos);
            return r;
        }
    } else {
        e.DtEntrada = texto;
    }
    shell::Recusa r = QuantParcExit(e);
    r.avisos.insert(r.avisos.begin(), avisos.begin(), avisos.end());
    return r;
}

shell::Recusa PValidaData(EstadoPreencheParcelas &e, int indice)
{
    ParParcela &p = e.parcelas[static_cast<std::size_t>(indice)];
    if (dataEmBranco(p.vencimento)) {
        p.vencimento.clear();
        return {};
    }
    std::vector<shell::Aviso> avisos;
    const QString texto = completa(p.vencimento, e, avisos);
    shell::Recusa r;
    if (shell::FDataValida(texto)) {
        p.vencimento = texto;
    } else {
        p.vencimento.clear();
        r = shell::Recusa::de(shell::kMsgDataInvalida, FNomeVencimento(indice)).limpando();
    }
    r.avisos = std::move(avisos);
    return r;
}

void QuantParcChange(EstadoPreencheParcelas &e)
{
    for (ParParcela &p : e.parcelas)
        p = {};
    e.ParcelaFix = 0;
    e.ParJuros = 0;
    e.TotalParcelas = 0;
}

void BtLimparClick(EstadoPreencheParcelas &e)
{
    for (ParParcela &p : e.parcelas)
        p = {};
    e.TxJuros = 0;
    e.QuantParc = 0;
    e.Entrada = 0;
    e.ParcelaFix = 0;
    e.parcelaFixa = 0;
    e.TotalParcelas = 0;
    e.ParJuros = 0;
    e.TotalJuros = 0;
    e.DtEntrada = textoData(e.movimento);
}

std::vector<shell::Recusa> FValidaVencimentos(const EstadoPreencheParcelas &e)
{
    std::vector<shell::Recusa> recusas;
    QDate limite = e.movimento;
    for (int n = 0; n < kParcelasFormulario && e.parcelas[static_cast<std::size_t>(n)].dataHabilitada; ++n) {
        const QString campo = FNomeVencimento(n);
        const QDate data = lerData(e.parcelas[static_cast<std::size_t>(n)].vencimento);
        if (!data.isValid()) {
            recusas.push_back(shell::Recusa::de(shell::kMsgDataInvalida, campo));
            continue;
        }
        if (n == 0 && data < limite)
            recusas.push_back(shell::Recusa::de(
                QStringLiteral("A data da parcela 01 não pode ser menor que a data do movimento."), campo));
        else if (n > 0 && data <= limite)
            recusas.push_back(
                shell::Recusa::de(QStringLiteral("A data da parcela %1 não pode ser menor que a "
                                                 "data do movimento ou menor / igual a data de "
                                                 "uma parcela anterior.")
                                      .arg(n + 1, 2, 10, QLatin1Char('0')),
                                  campo));
        limite = data;
    }
    return recusas;
}

ConfirmacaoParcelas BtOkClick(EstadoPreencheParcelas &e)
{
    ConfirmacaoParcelas c;
    if (e.TxJuros.negativo()) {
        e.TxJuros = 0;
        c.recusas.push_back(shell::Recusa::de(QStringLiteral("A taxa de juros não pode ser menor que zero."),
                                              QStringLiteral("TxJuros"))
                                .limpando());
        return c;
    }
    if (e.Entrada.negativo()) {
        e.Entrada = 0;
        c.recusas.push_back(
            shell::Recusa::de(QStringLiteral("O valor de entrada não pode ser menor que zero."),
                              QStringLiteral("Entrada"))
                .limpando());
        return c;
    }
    if (e.QuantParc <= 0) {
        e.QuantParc = 0;
        c.recusas.push_back(
            shell::Recusa::de(QStringLiteral("Número de parcelas tem que ser maior que zero."),
                              QStringLiteral("QuantParc"))
                .limpando());
        return c;
    }
    c.recusas = FValidaVencimentos(e);
    if (!c.recusas.empty())
        return c;
    if (!e.geraReceberAVista) {
        bool noMovimento = false;
        for (const ParParcela &p : e.parcelas)
            noMovimento = noMovimento || (p.dataHabilitada && lerData(p.vencimento) == e.movimento);
        if (noMovimento) {
            const QString mov = textoData(e.movimento);
            c.avisos.push_back(
                {shell::TipoMensagem::Aviso,
                 QStringLiteral(
                     "Atenção: O sistema está configurado para não gerar contas a receber de parcelas a "
                     "vista. \rSó irá gerar contas a receber de vencimentos posteriores a ") +
                     mov + QStringLiteral(".") + QStringLiteral("\r") +
                     QStringLiteral("Foram informados vencimentos igual a ") + mov + QStringLiteral(".")});
        }
    }
    return c;
}

void PGravaParcelas(const EstadoPreencheParcelas &e,
                    ListaEncerramento<ParcelaEncerramento, kMaxParcelas> &lista)
{
    while (lista.tamanho() < kParcelasFormulario)
        lista.adiciona({});
    for (int n = 0; n < kParcelasFormulario; ++n) {
        const ParParcela &p = e.parcelas[static_cast<std::size_t>(n)];
        lista[n] = {.Vencimento = p.vencimento,
                    .Valor = p.valor,
                    .TaxaJuros = e.TxJuros,
                    .ComEntrada = !e.Entrada.zero()};
    }
}

} // namespace pdv
