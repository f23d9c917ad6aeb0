#include "MovimentoCheques.h"

#include "shell/db/Resultado.h"

namespace relatorios {

namespace {

const QString kMascara = QStringLiteral("#,###,##0.00");
const QString kDataCurta = QStringLiteral("dd/MM/yy");

using Parametros = std::vector<std::pair<QString, db::Valor>>;

Parametros empresas(const QString &ini, const QString &fim)
{
    return {{QStringLiteral("EmpIni"), ini}, {QStringLiteral("EmpFim"), fim}};
}

} // namespace

QString FRecusaValores(const Decimal &ini, const Decimal &fim)
{
    return fim < ini ? QString::fromUtf8(kMsgValorFinal) : QString();
}

Decimal FSaldoAnteriorCheques(db::Conexao &conexao, const QString &empresaIni, const QString &empresaFim,
                              const QDate &antes)
{
    Parametros p = empresas(empresaIni, empresaFim);
    p.push_back({QStringLiteral("DtIni"), antes});
    const db::Resultado r = conexao.consultarComPresentes(
        QStringLiteral("SELECT SUM(VLRCHEQUE) AS SALDO FROM PRETERC WHERE CODEMPRESA BETWEEN :EmpIni AND "
                       ":EmpFim AND DT_EMISSAO < :DtIni AND COALESCE(LANCADO, 'N') <> 'S' "
                       "UNION ALL "
                       "SELECT -SUM(VLRCHEQUE) AS SALDO FROM PRETERC WHERE CODEMPRESA BETWEEN :EmpIni AND "
                       ":EmpFim AND DT_EMISSAO < :DtIni AND LANCADO = 'S'"),
        p);
    Decimal saldo;
    for (const db::Linha &l : r)
        saldo += l.decimal(u"SALDO");
    return saldo;
}

bool FVerificaChqPreLiq(db::Conexao &conexao, const ChequePreLiquidacao &c)
{
    return !conexao
                .consultar(
                    QStringLiteral("SELECT FIRST 1 NUMPRELIQ FROM PRELIQCHE WHERE CODBANCO = :CodBanco "
                                   "AND AGENCIA = :Agencia AND CONTA = :Conta AND NUMCHEQUE = :NumCheque "
                                   "AND DT_EMISSAO = :DtEmissao AND DT_ENTRADA = :DtEntrada AND VALOR = "
                                   ":Valor AND SACADO = :Sacado"),
                    {{QStringLiteral("CodBanco"), c.codBanco},
                     {QStringLiteral("Agencia"), c.codAgen},
                     {QStringLiteral("Conta"), c.conta},
                     {QStringLiteral("NumCheque"), c.numCheque},
                     {QStringLiteral("DtEmissao"), c.emissao},
                     {QStringLiteral("DtEntrada"), c.entrada},
                     {QStringLiteral("Valor"), c.valor},
                     {QStringLiteral("Sacado"), c.sacado}})
                .vazio();
}

db::Resultado FLeCheques(db::Conexao &conexao, const FiltrosMvCheque &f)
{
    QString sql = QStringLiteral("SELECT * FROM PRETERC WHERE (CODEMPRESA BETWEEN :EmpIni AND :EmpFim) "
                                 "AND (DT_EMISSAO BETWEEN :DtIni AND :DtFim) ");
    sql +=
        f.somenteBaixados
            ? QStringLiteral("AND (DT_BAIXA BETWEEN :DtBaixaIni AND :DtBaixaFim) ")
            : QStringLiteral("AND ((DT_BAIXA BETWEEN :DtBaixaIni AND :DtBaixaFim) OR (DT_BAIXA IS NULL)) ");
    if (f.tipo == TipoCheques::AVista)
        sql += QStringLiteral("AND (DT_EMISSAO = DT_ENTRADA) ");
    else if (f.tipo == TipoCheques::PreDatado)
        sql += QStringLiteral("AND (DT_EMISSAO <> DT_ENTRADA) ");
    Parametros p = empresas(f.empresaIni, f.empresaFim);
    p.push_back({QStringLiteral("DtIni"), f.emissaoIni});
    p.push_back({QStringLiteral("DtFim"), f.emissaoFim});
    p.push_back({QStringLiteral("DtBaixaIni"), f.baixaIni});
    p.push_back({QStringLiteral("DtBaixaFim"), f.baixaFim});
    if (!f.valorFim.zero()) {
        sql += QStringLiteral("AND VLRCHEQUE BETWEEN :Valor1 AND :Valor2 ");
        p.push_back({QStringLiteral("Valor1"), f.valorIni});
        p.push_back({QStringLiteral("Valor2"), f.valorFim});
    }
    sql += QStringLiteral("ORDER BY DT_EMISSAO, DT_ENTRADA, NUMCHEQUE");
    return conexao.consultarComPresentes(sql, p);
}

Desfecho PImprimeMvCheque(db::Conexao &conexao, const FiltrosMvCheque &f, Pagina &pagina,
                          const Andamento &andamento)
{
    if (pagina.reimprimeArquivo())
        return Desfecho::Impresso;
    // Read before the job opens, so an empty selection leaves no job behind.
    const db::Resultado r = FLeCheques(conexao, f);
    if (r.vazio())
        return Desfecho::SemDados;
    const Decimal anterior = FSaldoAnteriorCheques(conexao, f.empresaIni, f.empresaFim, f.emissaoIni);

    Cabecalho cab;
    cab.largura = 159;
    cab.titulo1 = QStringLiteral("RELATÒRIO DE MOVIMENTAÇÃO DE CHEQUES");
    cab.titulo2 =
        QStringLiteral("Período de ") + f.textoEmissaoIni + QStringLiteral(" até ") + f.textoEmissaoFim;
    QString colunas =
        QStringLiteral("Emp,000;Lanc,004;Cheque,009;Banco,020;Emissão,027;Entrada,037;Baixa,047;"
                       "Crédito,061;Débito,078;Sacado,086");
    if (!f.historicoCompleto)
        colunas += QStringLiteral(";Histórico,113");
    if (f.marcarPreLiquidacao)
        colunas += QStringLiteral(";Pre-Liq,153");
    pagina.defineColunas(colunas, true);
    if (!pagina.inicia(cab))
        return Desfecho::SemImpressora;

    pagina.escreve(QStringLiteral("Data do relatório...:"), 0, false);
    pagina.escreve(f.textoEmissaoIni, 22, true);
    pagina.escreve(QStringLiteral("Saldo anterior......:"), 0, false);
    pagina.escreve(FNumero(kMascara, anterior), 22, true);
    pagina.linha({});

    Decimal creditos, debitos;
    for (const db::Linha &l : r) {
        if (andamento.passo)
            andamento.passo();
        if (andamento.parar && andamento.parar())
            return Desfecho::Interrompido;
        const bool lancado = l.texto(u"LANCADO") == QLatin1String("S");
        const Decimal valor = l.decimal(u"VLRCHEQUE");
        pagina.escreve(l.texto(u"CODEMPRESA"), 0, false);
        pagina.escreve(lancado ? QStringLiteral("S") : QStringLiteral("N"), 5, false);
        pagina.escreve(l.texto(u"NUMCHEQUE"), 9, false);
        pagina.escreve(l.texto(u"CODBANCO"), 20, false);
        pagina.escreve(l.data(u"DT_EMISSAO").toString(kDataCurta), 27, false);
        pagina.escreve(l.data(u"DT_ENTRADA").toString(kDataCurta), 37, false);
        pagina.escreve(l.nulo(u"DT_BAIXA") ? QString() : l.data(u"DT_BAIXA").toString(kDataCurta), 47, false);
        if (lancado) {
            pagina.escreve(FNumero(kMascara, valor), 72, false);
            debitos += valor;
        } else {
            pagina.escreve(FNumero(kMascara, valor), 56, false);
            creditos += valor;
        }
        pagina.escreve(l.texto(u"SACADO").left(25), 86, false);
        if (!f.historicoCompleto)
            pagina.escreve(l.texto(u"HISTORICO").left(44), 113, false);
        // Looked up for every cheque, marks asked or not.
        const bool naPreLiquidacao = FVerificaChqPreLiq(
            conexao, {l.texto(u"CODBANCO"), l.texto(u"CODAGEN"), l.texto(u"CONTA"), l.texto(u"NUMCHEQUE"),
                      l.texto(u"SACADO"), l.data(u"DT_EMISSAO"), l.data(u"DT_ENTRADA"), valor});
        pagina.escreve(f.marcarPreLiquidacao && naPreLiquidacao ? QStringLiteral("*") : QString(), 158, true);
        if (f.historicoCompleto) {
            pagina.escreve(QStringLiteral("Histórico: ") + l.texto(u"HISTORICO"), 86, true);
        }
    }

    pagina.escreve(FTracos(30), 58, true);
    pagina.escreve(FNumero(kMascara, creditos), 60, false);
    pagina.escreve(FNumero(kMascara, debitos), 76, true);
    pagina.linha({});
    pagina.escreve(QStringLiteral("Saldo atual.........:"), 0, false);
    pagina.escreve(FNumero(kMascara, anterior + creditos - debitos), 22, true);
    pagina.finaliza();
    return Desfecho::Impresso;
}

} // namespace relatorios
