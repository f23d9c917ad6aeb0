#include "shell/financeiro/Caixa.h"

#include "shell/db/ConsultaUmaVez.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>

namespace shell {

namespace {
std::mutex g_mutexReservas;
std::map<const db::Conexao *, std::deque<std::int64_t>> g_reservas;
} // namespace

QString FProximoNumOrd(db::Conexao &conexao)
{
    {
        std::lock_guard<std::mutex> trava(g_mutexReservas);
        if (auto it = g_reservas.find(&conexao); it != g_reservas.end() && !it->second.empty()) {
            const std::int64_t n = it->second.front();
            it->second.pop_front();
            return FZeroEsquerda(QString::number(n), 12);
        }
    }
    const db::Resultado r = conexao.consultar(QStringLiteral("EXECUTE PROCEDURE PGERANUMORD"));
    return FZeroEsquerda(QString::number(r.primeira().inteiro(u"NUM")), 12);
}

ReservaNumOrd::ReservaNumOrd(db::Conexao &conexao, int quantidade) : m_conexao(conexao)
{
    std::deque<std::int64_t> numeros;
    if (quantidade > 0) {
        // The generator moves by the whole amount at once: the numbers below its new value are ours.
        const std::int64_t ultimo =
            conexao
                .consultar(
                    QStringLiteral("SELECT GEN_ID(G_NUMORD, %1) AS NUM FROM RDB$DATABASE").arg(quantidade))
                .primeira()
                .inteiro(u"NUM");
        for (std::int64_t n = ultimo - quantidade + 1; n <= ultimo; ++n)
            numeros.push_back(n);
    }
    std::lock_guard<std::mutex> trava(g_mutexReservas);
    g_reservas[&m_conexao] = std::move(numeros);
}

ReservaNumOrd::~ReservaNumOrd()
{
    std::lock_guard<std::mutex> trava(g_mutexReservas);
    g_reservas.erase(&m_conexao);
}

bool FSaldoCaixaIniciado(db::Conexao &conexao, const QString &codEmpresa)
{
    return !FConsultaUmaVez(
                conexao, QStringLiteral("SELECT FIRST 1 1 AS N FROM SALDOST WHERE CODEMPRESA = :PCODEMPRESA"),
                {{QStringLiteral("PCODEMPRESA"), codEmpresa}})
                .vazio();
}

void PIniciaSaldoCaixa(db::Conexao &conexao, const QString &codEmpresa, const QDate &data)
{
    conexao.executar(QStringLiteral("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO, SALDOINICIAL) "
                                    "SELECT :PCODEMPRESA, :PDATA, 0, 'S' FROM RDB$DATABASE WHERE NOT EXISTS "
                                    "(SELECT 1 FROM SALDOST WHERE CODEMPRESA = :PEMPRESA)"),
                     {{QStringLiteral("PCODEMPRESA"), codEmpresa},
                      {QStringLiteral("PDATA"), data},
                      {QStringLiteral("PEMPRESA"), codEmpresa}});
}

void PGravaMoviMenTurno(db::Conexao &conexao, const Sessao &sessao, const MovimentoCaixa &m)
{
    const QString texto =
        m.dtMovimento.trimmed() == QLatin1String("/  /") || m.dtMovimento.trimmed().isEmpty()
            ? sessao.DataMovAtual
            : m.dtMovimento;
    const QDate data = textoParaData(texto);
    if (!FSaldoCaixaIniciado(conexao, m.codEmpresa))
        throw ErroNegocio(kMsgSaldoCaixaNaoIniciado);
    conexao.executar(
        QStringLiteral(
            "INSERT INTO MOVIMEN (NUMORD, CODEMPRESA, CONTACX, DT_MOVIMENTO, DC, VALORMOV, HISTORICO, "
            "NUMDOCORIG, LANCAVULSO, CODTURNO, CODEMPRESADESPESA, SIMULADO, CENTROCUSTO, USUARIO) VALUES "
            "(:PNUMORD, :PCODEMPRESA, :PCONTACX, :PDT_MOVIMENTO, :PDC, :PVALORMOV, :PHISTORICO, "
            ":PNUMDOCORIG, :PLANCAVULSO, :PCODTURNO, :PCODEMPRESADESPESA, :PSIMULADO, :PCENTROCUSTO, "
            ":PUSUARIO)"),
        {{QStringLiteral("PNUMORD"), m.numOrd},
         {QStringLiteral("PCODEMPRESA"), m.codEmpresa},
         {QStringLiteral("PCONTACX"), m.contaCx},
         {QStringLiteral("PDT_MOVIMENTO"), data},
         {QStringLiteral("PDC"), m.dc},
         {QStringLiteral("PVALORMOV"), m.valorMov},
         {QStringLiteral("PHISTORICO"), m.historico},
         {QStringLiteral("PNUMDOCORIG"), m.numDocOrig},
         {QStringLiteral("PLANCAVULSO"), m.lancAvulso},
         {QStringLiteral("PCODTURNO"), m.codTurno},
         {QStringLiteral("PCODEMPRESADESPESA"),
          m.codEmpresaDespesa.isEmpty() ? m.codEmpresa : m.codEmpresaDespesa},
         {QStringLiteral("PSIMULADO"), m.simulado},
         {QStringLiteral("PCENTROCUSTO"), m.centroCusto},
         {QStringLiteral("PUSUARIO"), sessao.UsuarioAtual}});
}

void PGravaMoviMen(db::Conexao &conexao, const Sessao &sessao, MovimentoCaixa m)
{
    m.codTurno.clear();
    PGravaMoviMenTurno(conexao, sessao, m);
}

Decimal FSaldoCaixa(db::Conexao &conexao, const QString &codEmpresa, const QString &data)
{
    const QDate d = textoParaData(data);
    const db::ListaParametros p = {{QStringLiteral("PCODEMPRESA"), codEmpresa}, {QStringLiteral("PDATA"), d}};
    // The table positioned at (branch, date) in key order, as an indexed table finds it.
    const db::Resultado depois = conexao.consultar(
        QStringLiteral(
            "SELECT FIRST 1 CODEMPRESA, DATASALDO, SALDO FROM SALDOST WHERE CODEMPRESA > :PCODEMPRESA "
            "OR (CODEMPRESA = :PCODEMPRESA AND DATASALDO >= :PDATA) ORDER BY CODEMPRESA, DATASALDO"),
        p);
    if (!depois.vazio() && depois.primeira().texto(u"CODEMPRESA") == codEmpresa) {
        const db::Linha &l = depois.primeira();
        return l.data(u"DATASALDO") == d ? l.decimal(u"SALDO") : Decimal(0);
    }
    const db::Resultado antes = conexao.consultar(
        QStringLiteral(
            "SELECT FIRST 1 CODEMPRESA, DATASALDO, SALDO FROM SALDOST WHERE CODEMPRESA < :PCODEMPRESA "
            "OR (CODEMPRESA = :PCODEMPRESA AND DATASALDO < :PDATA) "
            "ORDER BY CODEMPRESA DESC, DATASALDO DESC"),
        p);
    if (!antes.vazio() && antes.primeira().texto(u"CODEMPRESA") == codEmpresa &&
        antes.primeira().data(u"DATASALDO") < d)
        return antes.primeira().decimal(u"SALDO");
    return Decimal(0);
}

SaldoBancario PSaldoContaBancaria(db::Conexao &conexao, const QString &codEmpresa, const QString &codBanco,
                                  const QString &codAgen, const QString &conta, const QString &dataMov,
                                  const QString &numOrd)
{
    SaldoBancario s;
    QDate d;
    try {
        d = textoParaData(dataMov);
    } catch (const ErroConversao &) {
        return s;
    }
    const db::Linha l =
        conexao
            .consultar(QStringLiteral(
                           "EXECUTE PROCEDURE CALC_SALDO_ATUAL_MOVIBAN(:PCODEMPRESA, :PCODBANCO, :PCODAGEN, "
                           ":PCONTA, :PDATAMOV, :PNUMORD)"),
                       {{QStringLiteral("PCODEMPRESA"), codEmpresa},
                        {QStringLiteral("PCODBANCO"), codBanco},
                        {QStringLiteral("PCODAGEN"), codAgen},
                        {QStringLiteral("PCONTA"), conta},
                        {QStringLiteral("PDATAMOV"), d},
                        {QStringLiteral("PNUMORD"), numOrd}})
            .primeira();
    s.saldo = l.decimal(u"PVLRSALDO");
    s.saldoConciliado = l.decimal(u"PVLRSALDOCONCILIADO");
    return s;
}

} // namespace shell
