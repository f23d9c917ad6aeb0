#include "billing/digitacao/ContabilEntrada.h"

#include "registers/AcessoCadastros.h"
#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Contabil.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

namespace faturamento {

namespace {

shell::LancamentoCtb lado(const LinhaLancCtb &l)
{
    shell::LancamentoCtb x;
    x.codEmpresa = l.codEmpresa;
    x.numeroLanc = l.numeroLanc;
    x.sequencia = l.sequencia;
    x.dtLanc = l.dtLanc;
    x.contaRedu = l.contaRedu;
    x.contaAnal = l.contaAnal;
    x.natureza = l.natureza;
    x.valorLanc = l.valorLanc;
    return x;
}

// A lock conflict is the caller's unit's to retry; any other refusal is told with the notice.
void comMotivo(const QString &aviso, const std::function<void()> &trabalho)
{
    try {
        trabalho();
    } catch (const db::ErroDeadlock &) {
        throw;
    } catch (const db::ErroConexao &) {
        throw;
    } catch (const db::ErroBanco &e) {
        throw shell::ErroNegocio(aviso + e.mensagem());
    }
}

db::Valor nulo(const QString &s)
{
    return s.isEmpty() ? db::Valor() : db::Valor(s);
}

// The row's columns, bound by name, and after them those the statement adds.
#define COLUNAS_LANCCTB(l)                                                                                   \
    {QStringLiteral("CODEMPRESA"), (l).codEmpresa}, {QStringLiteral("NUMEROLANC"), qint64((l).numeroLanc)},  \
        {QStringLiteral("SEQUENCIA"), qint64((l).sequencia)},                                                \
        {QStringLiteral("CONTAREDU"), qint64((l).contaRedu)},                                                \
        {QStringLiteral("CONTAANAL"), nulo((l).contaAnal)},                                                  \
        {QStringLiteral("TIPOLANC"), nulo((l).tipoLanc)}, {QStringLiteral("CODDOCTO"), nulo((l).codDocto)},  \
        {QStringLiteral("DT_LANC"), (l).dtLanc}, {QStringLiteral("NATUREZA"), nulo((l).natureza)},           \
        {QStringLiteral("VALORLANC"), (l).valorLanc}, {QStringLiteral("CODIGOHIS"), nulo((l).codigoHis)},    \
        {QStringLiteral("USUARIO"), nulo((l).usuario)}, {QStringLiteral("DATAHORA"), nulo((l).dataHora)},    \
        {QStringLiteral("NUMORD"), nulo((l).numOrd)},                                                        \
    {                                                                                                        \
        QStringLiteral("HISTORICO"), nulo((l).historico)                                                     \
    }

} // namespace

bool FLocaliza_ContaCt(db::Conexao &conexao, std::int64_t contaRedu, QString &contaAnal)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT CONTAANAL FROM CONTACT WHERE CONTAREDU = "
                                         ":CONTAREDU"),
                          {{QStringLiteral("CONTAREDU"), qint64(contaRedu)}});
    if (r.vazio())
        return false;
    contaAnal = r.primeira().texto(u"CONTAANAL").trimmed();
    return true;
}

void PIncluiLancCtb(db::Conexao &conexao, const LinhaLancCtb &linha)
{
    shell::exigeTransacao(conexao, QStringLiteral("PIncluiLancCtb"));
    comMotivo(kMsgLancCtbIncluida, [&] {
        shell::PAtualizaSaldoContabil(conexao, QStringLiteral("I"), {}, lado(linha));
        conexao.executar(
            QStringLiteral("INSERT INTO LANCCTB (CODEMPRESA, NUMEROLANC, SEQUENCIA, CONTAREDU, "
                           "CONTAANAL, TIPOLANC, CODDOCTO, DT_LANC, NATUREZA, VALORLANC, CODIGOHIS, "
                           "USUARIO, DATAHORA, NUMORD, HISTORICO) VALUES (:CODEMPRESA, :NUMEROLANC, "
                           ":SEQUENCIA, :CONTAREDU, :CONTAANAL, :TIPOLANC, :CODDOCTO, :DT_LANC, "
                           ":NATUREZA, :VALORLANC, :CODIGOHIS, :USUARIO, :DATAHORA, :NUMORD, "
                           ":HISTORICO)"),
            {COLUNAS_LANCCTB(linha)});
    });
}

void PExcluiLancCtb(db::Conexao &conexao, const QString &codEmpresa, std::int64_t numeroLanc)
{
    shell::exigeTransacao(conexao, QStringLiteral("PExcluiLancCtb"));
    comMotivo(kMsgLancCtbExcluida, [&] {
        const db::Resultado linhas = conexao.consultar(
            QStringLiteral("SELECT * FROM LANCCTB WHERE (NUMEROLANC = "
                           ":NUMEROLANC) AND (CODEMPRESA = :CODEMPRESA) "
                           "ORDER BY SEQUENCIA"),
            {{QStringLiteral("NUMEROLANC"), qint64(numeroLanc)}, {QStringLiteral("CODEMPRESA"), codEmpresa}});
        for (const db::Linha &l : linhas) {
            LinhaLancCtb x;
            x.codEmpresa = l.texto(u"CODEMPRESA");
            x.numeroLanc = l.inteiro(u"NUMEROLANC");
            x.sequencia = l.inteiro(u"SEQUENCIA");
            x.dtLanc = l.data(u"DT_LANC");
            x.contaRedu = l.inteiro(u"CONTAREDU");
            x.contaAnal = l.texto(u"CONTAANAL");
            x.natureza = l.texto(u"NATUREZA");
            x.valorLanc = l.decimal(u"VALORLANC");
            shell::PAtualizaSaldoContabil(conexao, QStringLiteral("E"), lado(x), {});
            conexao.executar(
                QStringLiteral("DELETE FROM LANCCTB WHERE CODEMPRESA = :CODEMPRESA AND NUMEROLANC = "
                               ":NUMEROLANC AND SEQUENCIA = :SEQUENCIA"),
                {{QStringLiteral("CODEMPRESA"), x.codEmpresa},
                 {QStringLiteral("NUMEROLANC"), qint64(x.numeroLanc)},
                 {QStringLiteral("SEQUENCIA"), qint64(x.sequencia)}});
        }
    });
}

QString FProximaNfLivre(db::Conexao &conexaoNf, const QString &codEmpresa, const QString &numNf)
{
    qint64 n = numNf.trimmed().toLongLong();
    for (;;) {
        ++n;
        const QString texto = shell::FZeroEsquerda(QString::number(n), 8);
        const db::Resultado r = conexaoNf.consultar(
            QStringLiteral("SELECT 1 FROM NFSAIDC WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = 'U'"),
            {{QStringLiteral("E"), codEmpresa}, {QStringLiteral("N"), texto}});
        if (r.vazio())
            return texto;
    }
}

QString FMensagemNfDuplicada(const QString &numNf, const QString &proxima)
{
    return QStringLiteral("O Nº de NF \"%1\" já foi cadastrado!\rFavor, informar corretamente o nº de NF nas "
                          "configurações.\rO próximo nº de NF disponível é %2.")
        .arg(numNf, proxima);
}

void PInsereNfSaidC(db::Conexao &conexaoNf, const QString &codEmpresa, const QString &numNf,
                    const std::function<void()> &insere)
{
    try {
        insere();
    } catch (const db::ErroChaveDuplicada &) {
        const QString numero = shell::FZeroEsquerda(numNf.trimmed(), 8);
        throw shell::ErroNegocio(
            FMensagemNfDuplicada(numero, FProximaNfLivre(conexaoNf, codEmpresa, numero)));
    }
}

} // namespace faturamento
