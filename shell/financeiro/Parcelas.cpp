#include "shell/financeiro/Parcelas.h"

#include "shell/db/Transacoes.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <QTime>

#include <cmath>

namespace shell {

namespace {

Decimal R(const Decimal &v)
{
    return FArredonda(2, v);
}

// The highest k from 7 down to 2 whose PRAZOk is set, else 1.
int parcelasDoPrazo(const CondicaoPagamento &c)
{
    for (int k = 7; k >= 2; --k)
        if (c.prazo[std::size_t(k - 1)] != 0)
            return k;
    return 1;
}

// Entry 0 and the consecutive entries after it with a positive value.
int parcelasInformadas(const std::vector<Registro> &p)
{
    int n = 1;
    while (std::size_t(n) < p.size() && p[std::size_t(n)].valor > Decimal(0))
        ++n;
    return n;
}

const Registro &informada(const std::vector<Registro> &p, int i)
{
    static const Registro vazio;
    return std::size_t(i) < p.size() ? p[std::size_t(i)] : vazio;
}

QString textoPrazoInexistente()
{
    return QStringLiteral("Código do prazo não cadastrado!\rContas a pagar não será gerado!");
}

QDate diaNoMes(int ano, int mes, int dia)
{
    while (dia > 1 && !QDate::isValid(ano, mes, dia))
        --dia;
    return QDate(ano, mes, dia);
}

} // namespace

std::optional<CondicaoPagamento> FLeCondPag(db::Conexao &conexao, const QString &codPrazo)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT * FROM CONDPAG WHERE CODPRAZO = :PCODPRAZO"),
                          {{QStringLiteral("PCODPRAZO"), codPrazo}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    CondicaoPagamento c;
    c.codPrazo = l.texto(u"CODPRAZO");
    c.numParcelas = int(l.inteiro(u"NUMPARCELAS"));
    for (int k = 1; k <= 7; ++k) {
        c.prazo[std::size_t(k - 1)] = int(l.inteiro(QStringLiteral("PRAZO%1").arg(k)));
        c.percent[std::size_t(k - 1)] = l.decimal(QStringLiteral("PERCENT%1").arg(k));
    }
    c.vencerNoDia = int(l.inteiro(u"VENCERNODIA"));
    c.carencia = int(l.inteiro(u"CARENCIA"));
    return c;
}

QDate FVencimentoDiaFixo(int dia, int carencia, const QString &data)
{
    const QDate d = textoParaData(data).addDays(carencia);
    if (d.day() < dia)
        return diaNoMes(d.year(), d.month(), dia);
    const QDate seguinte = QDate(d.year(), d.month(), 1).addMonths(1);
    return diaNoMes(seguinte.year(), seguinte.month(), dia);
}

std::vector<Parcela> PGeraParcelas(const Sessao &sessao, const std::optional<CondicaoPagamento> &condicao,
                                   const QString &codDocto, const Decimal &total, const QString &data,
                                   const Decimal &entrada, const std::vector<Registro> &parcelas)
{
    const Decimal t = total - entrada;
    const QDate base = textoParaData(data);
    const bool primeiraInformada = !parcelas.empty() && !parcelas[0].valor.zero();
    std::vector<Parcela> v;
    const auto codigo = [&](int i) { return codDocto + QLatin1Char('-') + QChar(64 + i); };
    if (!condicao || condicao->numParcelas < 1 || primeiraInformada) {
        const int n = condicao ? parcelasDoPrazo(*condicao) : parcelasInformadas(parcelas);
        for (int i = 1; i <= n; ++i) {
            Parcela p{codigo(i), {}, {}};
            if (!condicao) {
                p.vencimento = textoParaData(informada(parcelas, i - 1).vencimento);
                p.valor = informada(parcelas, i - 1).valor;
            } else if (condicao->vencerNoDia > 0) {
                p.vencimento =
                    FVencimentoDiaFixo(condicao->vencerNoDia, condicao->carencia, sessao.DataMovAtual);
                p.valor = t / Decimal(n);
            } else {
                const std::size_t k = std::size_t(i - 1);
                p.vencimento = base.addDays(condicao->prazo[k]);
                p.valor =
                    condicao->percent[k].zero() ? t / Decimal(n) : condicao->percent[k] * t / Decimal(100);
            }
            v.push_back(p);
        }
    } else {
        const int n = condicao->numParcelas;
        for (int i = 1; i <= n; ++i) {
            Parcela p{codigo(i), base.addDays(30 * i), t / Decimal(n)};
            if (condicao->vencerNoDia > 0)
                p.vencimento =
                    FVencimentoDiaFixo(condicao->vencerNoDia, condicao->carencia,
                                       base.addDays(30 * (i - 1)).toString(QStringLiteral("dd/MM/yyyy")));
            v.push_back(p);
        }
    }
    Decimal soma;
    for (Parcela &p : v) {
        p.valor = R(p.valor);
        soma += p.valor;
    }
    if (!v.empty())
        v.back().valor = v.back().valor + R(t - soma);
    return v;
}

std::vector<Parcela> PGeraParcelas(db::Conexao &conexao, const Sessao &sessao, const QString &codPrazo,
                                   const QString &codDocto, const Decimal &total, const QString &data,
                                   const Decimal &entrada, const std::vector<Registro> &parcelas)
{
    std::optional<CondicaoPagamento> c;
    if (!codPrazo.isEmpty()) {
        c = FLeCondPag(conexao, codPrazo);
        if (!c)
            throw ErroNegocio(textoPrazoInexistente());
    }
    return PGeraParcelas(sessao, c, codDocto, total, data, entrada, parcelas);
}

TotaisParcelas PGeraParcelasReceber(db::Conexao &conexao, const Sessao &sessao, const ArgsParcelasReceber &a)
{
    exigeTransacao(conexao, QStringLiteral("PGeraParcelasReceber"));
    TotaisParcelas totais;
    const QString tipoDocto = a.tipoDocto.isEmpty() ? QStringLiteral("AV") : a.tipoDocto;
    const bool termo = !a.codPrazo.isEmpty();
    std::optional<CondicaoPagamento> cond;
    if (termo) {
        cond = FLeCondPag(conexao, a.codPrazo);
        if (!cond)
            throw ErroNegocio(textoPrazoInexistente());
    } else if (a.parcelas.empty() || a.parcelas[0].valor.zero()) {
        throw ErroNegocio(QStringLiteral("Você optou por informar as parcelas ao final, e não o fez.\r"
                                         "Contas a receber não será gerado!"));
    }
    const Decimal total = termo ? a.total + a.entrada : a.total;
    const int n = termo ? parcelasDoPrazo(*cond) : (a.numParcela != 0 ? 1 : parcelasInformadas(a.parcelas));
    const QString codCart = a.codCart.trimmed().isEmpty() ? QStringLiteral("999") : a.codCart;
    const QString codBanco = a.codBanco.trimmed().isEmpty() ? QStringLiteral("9999") : a.codBanco;
    const QDate data = textoParaData(a.data);
    const QString empresa = sessao.CodEmpresaAtual;
    const bool usarLog = FUsarLog(conexao);
    const QString dataHora = textoParaData(sessao.DataMovAtual).toString(QStringLiteral("ddMMyy")) +
                             QTime::currentTime().toString(QStringLiteral("hhmmss"));
    const QDate vencimentoUnico = (!termo && !a.vencimento.isEmpty()) ? textoParaData(a.vencimento) : QDate();

    db::Comando movimento = conexao.preparar(QStringLiteral(
        "INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV, NUMORD, DT_MOVIMENTO, "
        "DT_VENCIMENTO, VALORMOV, VALORDESC, JUROSMULTA, ESTORNADO, DATAHORA, USUARIO, CODOPER, CODCARTANT, "
        "CODBANCOAT) VALUES (:PCODEMPRESA, :PCODCLIENTE, :PTIPODOCTO, :PCODDOCTO, :PTIPOMOV, :PNUMORD, "
        ":PDT_MOVIMENTO, :PDT_VENCIMENTO, :PVALORMOV, :PVALORDESC, 0, 'N', :PDATAHORA, :PUSUARIO, :PCODOPER, "
        ":PCODCART, :PCODBANCO)"));
    const auto gravaMovimento = [&](const QString &codigo, const QString &tipoMov, const QDate &venc,
                                    const Decimal &valor, const Decimal &desconto) {
        movimento.bind(u"PCODEMPRESA", empresa)
            .bind(u"PCODCLIENTE", a.codCliente)
            .bind(u"PTIPODOCTO", tipoDocto)
            .bind(u"PCODDOCTO", codigo)
            .bind(u"PTIPOMOV", tipoMov)
            .bind(u"PNUMORD", a.numOrd)
            .bind(u"PDT_MOVIMENTO", data)
            .bind(u"PDT_VENCIMENTO", venc)
            .bind(u"PVALORMOV", valor)
            .bind(u"PVALORDESC", desconto)
            .bind(u"PDATAHORA", dataHora)
            .bind(u"PUSUARIO", sessao.UsuarioAtual)
            .bind(u"PCODOPER", a.codOper)
            .bind(u"PCODCART", codCart)
            .bind(u"PCODBANCO", codBanco);
        movimento.executar();
        if (usarLog)
            PGravaMovLog(conexao, sessao, QStringLiteral("MoviRec"),
                         empresa + tipoDocto + codigo + a.codCliente + tipoMov + a.numOrd,
                         QStringLiteral("I"));
    };

    Decimal somaValores, somaDescFinanc;
    for (int i = 1; i <= n; ++i) {
        // A given instalment number names the one title written; a term writes all of its
        // instalments, each under its own letter.
        const QString codigo =
            a.codDocto + QLatin1Char('-') + FLetraParcela(n == 1 && a.numParcela >= 2 ? a.numParcela : i);
        QDate venc;
        Decimal valor;
        if (!termo) {
            venc = textoParaData(informada(a.parcelas, i - 1).vencimento);
            valor = informada(a.parcelas, i - 1).valor;
        } else {
            const std::size_t k = std::size_t(i - 1);
            venc = cond->vencerNoDia > 0
                       ? FVencimentoDiaFixo(cond->vencerNoDia, cond->carencia, sessao.DataMovAtual)
                       : data.addDays(cond->prazo[k]);
            valor = cond->percent[k].zero() ? total / Decimal(n) : cond->percent[k] * total / Decimal(100);
        }
        const Decimal desconto = valor * a.percDesconto / Decimal(100);
        valor = R(valor);
        somaValores += valor;
        Decimal descFinanc = R(a.descFinanc / Decimal(n));
        somaDescFinanc += descFinanc;
        // The last instalment balances the total, up or down (a value of 0 or less is left).
        if (termo && i == n && valor + (total - somaValores) > Decimal(0))
            valor += total - somaValores;
        if (i == n)
            descFinanc = a.descFinanc - somaDescFinanc + descFinanc;
        bool aVista = false;
        if (i == 1) {
            if (!termo) {
                aVista = data >= venc;
            } else {
                valor = R(valor - a.entrada);
                aVista = cond->prazo[0] == 0 && cond->vencerNoDia == 0;
            }
        }
        if (aVista && a.liquidar == QLatin1String("2")) {
            totais.aVista += valor;
            continue;
        }
        const QDate vencGravado = vencimentoUnico.isValid() ? vencimentoUnico : venc;
        const bool pago = aVista && a.liquidar == QLatin1String("S");
        gravaMovimento(codigo, QStringLiteral("01"), vencGravado, valor, desconto);
        if (pago)
            gravaMovimento(codigo, QStringLiteral("04"), vencGravado, valor, desconto);
        conexao.executar(
            QStringLiteral(
                "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_EMISSAO, "
                "DT_VENCIMENTO, "
                "VALORDOCTO, SITUACAO, VALORPAGO, VALORDEVOL, CODOPER, NUMORD, CODMOEDA, ORDEM, CODBANCO, "
                "CODCART, "
                "NUMDOCORIG, CODVENDEDOR, CONTACXA, TIPOVINCULO, CODVINCULO, CODPLANOVINCULO, "
                "CODFORMAVINCULO, "
                "TAXARETENCAO, VALORDESC, CODPROJ, DESCFINANC) VALUES (:PCODEMPRESA, :PCODCLIENTE, "
                ":PTIPODOCTO, "
                ":PCODDOCTO, :PDT_EMISSAO, :PDT_VENCIMENTO, :PVALORDOCTO, :PSITUACAO, :PVALORPAGO, 0, "
                ":PCODOPER, "
                ":PNUMORD, :PCODMOEDA, '1', :PCODBANCO, :PCODCART, :PNUMDOCORIG, :PCODVENDEDOR, :PCONTACXA, "
                ":PTIPOVINCULO, :PCODVINCULO, :PCODPLANOVINCULO, :PCODFORMAVINCULO, :PTAXARETENCAO, "
                ":PVALORDESC, "
                ":PCODPROJ, :PDESCFINANC)"),
            {{QStringLiteral("PCODEMPRESA"), empresa},
             {QStringLiteral("PCODCLIENTE"), a.codCliente},
             {QStringLiteral("PTIPODOCTO"), tipoDocto},
             {QStringLiteral("PCODDOCTO"), codigo},
             {QStringLiteral("PDT_EMISSAO"), data},
             {QStringLiteral("PDT_VENCIMENTO"), vencGravado},
             {QStringLiteral("PVALORDOCTO"), valor},
             {QStringLiteral("PSITUACAO"), pago ? QStringLiteral("2") : QStringLiteral("1")},
             {QStringLiteral("PVALORPAGO"), pago ? valor : Decimal(0)},
             {QStringLiteral("PCODOPER"), a.codOper},
             {QStringLiteral("PNUMORD"), a.numOrd},
             {QStringLiteral("PCODMOEDA"), a.codMoeda},
             {QStringLiteral("PCODBANCO"), codBanco},
             {QStringLiteral("PCODCART"), codCart},
             {QStringLiteral("PNUMDOCORIG"), a.numDocOrigPrefixo + a.numDocOrigSufixo},
             {QStringLiteral("PCODVENDEDOR"), a.codVendedor},
             {QStringLiteral("PCONTACXA"), a.contaCxa},
             {QStringLiteral("PTIPOVINCULO"), a.tipoVinculo},
             {QStringLiteral("PCODVINCULO"), a.codVinculo},
             {QStringLiteral("PCODPLANOVINCULO"), a.codPlanoVinculo},
             {QStringLiteral("PCODFORMAVINCULO"), a.codFormaVinculo},
             {QStringLiteral("PTAXARETENCAO"), a.taxaRetencao},
             {QStringLiteral("PVALORDESC"), desconto},
             {QStringLiteral("PCODPROJ"), std::int64_t(a.codProj)},
             {QStringLiteral("PDESCFINANC"), descFinanc}});
        if (usarLog)
            PGravaMovLog(conexao, sessao, QStringLiteral("DocuRec"),
                         empresa + a.codCliente + tipoDocto + codigo, QStringLiteral("I"));
        (aVista ? totais.aVista : totais.aPrazo) += valor;
    }
    return totais;
}

// --- Interest ---

ParamJuros PCarregaParamJuros(db::Conexao &conexao)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT TIPODIASJUROS, TAXAJUROS, CARENCIAJUROS, JUROSVMDOLAR, "
                                         "TIPOJUROS, USARDTMOV, SUGEREJUROS FROM PARAREC"));
    ParamJuros p;
    if (r.vazio())
        return p;
    const db::Linha &l = r.primeira();
    p.tipoDiasJuros = l.texto(u"TIPODIASJUROS");
    p.taxaJuros = l.decimal(u"TAXAJUROS");
    p.carenciaJuros = l.decimal(u"CARENCIAJUROS");
    p.jurosVmDolar = l.decimal(u"JUROSVMDOLAR");
    p.tipoJuros = l.texto(u"TIPOJUROS");
    p.usarDtMov = l.texto(u"USARDTMOV");
    p.sugereJuros = l.texto(u"SUGEREJUROS");
    return p;
}

QDate FProximoDiaUtil(db::Conexao &conexao, const QDate &data)
{
    QStringList feriados;
    for (const db::Linha &l : conexao.consultar(QStringLiteral("SELECT DATA FROM FERIADOS")))
        feriados << l.texto(u"DATA").trimmed();
    QDate d = data;
    while (d.dayOfWeek() >= 6 || feriados.contains(d.toString(QStringLiteral("dd/MM"))))
        d = d.addDays(1);
    return d;
}

QString FDataUltimaBaixaParcial(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoDocto,
                                const QString &codDocto, const QString &codCliente)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT DT_MOVIMENTO FROM MOVIREC WHERE CODEMPRESA = :PCODEMPRESA AND TIPODOCTO = :PTIPODOCTO "
            "AND CODDOCTO = :PCODDOCTO AND CODCLIENTE = :PCODCLIENTE AND TIPOMOV = '05' "
            "AND COALESCE(ESTORNADO, '') <> 'S' ORDER BY DT_MOVIMENTO DESC"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa},
         {QStringLiteral("PTIPODOCTO"), tipoDocto},
         {QStringLiteral("PCODDOCTO"), codDocto},
         {QStringLiteral("PCODCLIENTE"), codCliente}});
    if (r.vazio())
        return {};
    return r.primeira().data(u"DT_MOVIMENTO").toString(QStringLiteral("dd/MM/yyyy"));
}

namespace {

Decimal juros(const QString &tipoJuros, const Decimal &valor, const Decimal &taxaMes, int dias)
{
    if (tipoJuros == QLatin1String("C")) {
        const double f = std::pow(std::pow(1.0 + taxaMes.paraDouble() / 100.0, 1.0 / 30.0), dias) - 1.0;
        return Decimal::doDouble(valor.paraDouble() * f);
    }
    return taxaMes / Decimal(30) / Decimal(100) * valor * Decimal(dias);
}

} // namespace

Encargos PCalculaJurosMulta(const QString &tipoJuros, const Decimal &valor, const Decimal &taxaMes, int dias,
                            int carencia, const Decimal &percMulta)
{
    Encargos e;
    if (!(carencia < dias))
        return e;
    e.dias = dias;
    e.juros = juros(tipoJuros, valor, taxaMes, dias);
    if (dias > 0)
        e.multa = valor * percMulta / Decimal(100);
    return e;
}

Encargos PCalculaEncargosAtraso(db::Conexao &conexao, const ParamJuros &p, const QString &situacao,
                                const QString &codEmpresa, const QString &tipoDocto,
                                const QDate &dtVencimento, const QDate &dataReferencia, const Decimal &valor,
                                const QString &codDocto, const QString &codCliente)
{
    Encargos e;
    if (p.taxaJuros.zero() && p.jurosVmDolar.zero())
        return e;
    const QDate limite = FProximoDiaUtil(
        conexao, FProximoDiaUtil(conexao, dtVencimento).addDays(p.carenciaJuros.parteInteira()));
    if (situacao == QLatin1String("3") && p.tipoDiasJuros == QLatin1String("1")) {
        if (dataReferencia < limite)
            return e;
        const QString ultima = FDataUltimaBaixaParcial(conexao, codEmpresa, tipoDocto, codDocto, codCliente);
        QDate base = ultima.isEmpty() ? QDate() : textoParaData(ultima);
        if (base.isValid() && base < limite)
            base = limite;
        e.dias = (base.isValid() && base < dataReferencia) ? int(base.daysTo(dataReferencia)) : 0;
    } else {
        e.dias = limite >= dataReferencia ? 0 : int(dtVencimento.daysTo(dataReferencia));
    }
    e.juros = juros(p.tipoJuros, valor, p.taxaJuros, e.dias);
    if (e.dias > 0)
        e.multa = p.jurosVmDolar / Decimal(100) * valor;
    return e;
}

} // namespace shell
