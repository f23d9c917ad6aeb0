#include "CaixaPdv.h"

#include "registers/AcessoCadastros.h"
#include "shell/db/ConsultaUmaVez.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Caixa.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <vector>

namespace pdv {

namespace {

bool existeDocuRec(db::Conexao &c, const QString &filial, const QString &numDocOrig)
{
    return c.consultar(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM DOCUREC WHERE CODEMPRESA = :PCODEMPRESA "
                                      "AND NUMDOCORIG = :PNUMDOCORIG"),
                       {{QStringLiteral("PCODEMPRESA"), filial}, {QStringLiteral("PNUMDOCORIG"), numDocOrig}})
               .primeira()
               .inteiro(u"TOTAL") > 0;
}

} // namespace

bool FDataNoPeriodoCaixa(db::Conexao &conexao, const QString &filial, const QString &intCxa,
                         const QDate &data)
{
    const QString i = intCxa.trimmed();
    if (i != u"2" && i != u"3")
        return true;
    const db::Resultado r = shell::FConsultaUmaVez(
        conexao, QStringLiteral("SELECT DATAINI, DATAFIM FROM PERICXA WHERE CODEMPRESA = :PCODEMPRESA"),
        {{QStringLiteral("PCODEMPRESA"), filial}}, {QStringLiteral("PERICXA")});
    if (r.vazio() || r.primeira().nulo(u"DATAINI") || r.primeira().nulo(u"DATAFIM") || !data.isValid())
        return false;
    return r.primeira().data(u"DATAINI") <= data && data <= r.primeira().data(u"DATAFIM");
}

ResultadoCaixaPdv PGeraCxa(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                           const LancamentoCaixaPdv &l, const shell::Respostas &respostas)
{

    db::Conexao &c = escopo.conexao();
    ResultadoCaixaPdv res;
    const QString filial = shell::FZeroEsquerda(sessao.CodEmpresaAtual.trimmed(), 2);
    if (shell::FValorParametro(c, "PARAPDV", "FINANCEIROSEMCAIXACHECKOUT").toUpper() == u"S")
        return res;
    const auto oper = cadastros::FOperacaoCadastrada(c, l.codOper);
    if (!oper) {
        res.aviso = QStringLiteral("Tipo de operação não cadastrado.");
        return res;
    }
    const bool recebido = l.tipo == u"C";
    const QString numDocOrig = QStringLiteral("55") + shell::FZeroEsquerda(l.codPedido.trimmed(), 8);
    // The number as the order-number field shows it, with 10 digits.
    const QString pedaco = shell::FZeroEsquerda(l.codPedido.trimmed(), 10) +
                           l.dataPedido.toString(QStringLiteral("' de 'dd/MM/yy")) + QStringLiteral(" ") +
                           l.nomeCliente;
    const QString historico = shell::FAlinhaEsquerda(
        (recebido ? QStringLiteral("Ref.PDV: ") : QStringLiteral("Ref. Troco PDV: ")) + pedaco, 50);
    const QString conta = recebido ? shell::FValorParametro(c, "PARAFAT", "CTACXAVDVISTA")
                                   : shell::FValorParametro(c, "PARAFAT", "CONTACXTROCO");
    const QString lancAvulso =
        recebido && !existeDocuRec(c, filial, numDocOrig) ? QStringLiteral("S") : QStringLiteral("N");

    const QString intCxa = oper->intCxa.trimmed();
    bool grava = intCxa == u"2";
    if (recebido && intCxa == u"3")
        grava = respostas.pergunta(kPerguntaCaixaDinheiro);
    if (!grava)
        return res;

    if (conta.isEmpty())
        throw shell::ErroNegocio(
            QStringLiteral("Você optou por gerar caixa e nenhuma conta caixa foi informada nos parâmetros."));
    const QDate trabalho = QDate::fromString(sessao.DataMovAtual, QStringLiteral("dd/MM/yyyy"));
    if (!FDataNoPeriodoCaixa(c, filial, intCxa, trabalho))
        throw shell::ErroNegocio(QStringLiteral(
            "Esta operação gera caixa, mas a data do pedido está \rfora do período de lançamentos "
            "definido no sistema de caixa!\rCaso necessário mude a data em Caixa -> movimento -> "
            "período de lançamentos."));

    res.numOrd = shell::FProximoNumOrd(c);

    shell::MovimentoCaixa m;
    m.codEmpresa = filial;
    m.dtMovimento = sessao.DataMovAtual;
    m.contaCx = conta;
    m.historico = historico;
    m.numOrd = res.numOrd;
    m.dc = recebido ? QStringLiteral("C") : l.tipo;
    m.numDocOrig = numDocOrig;
    m.lancAvulso = lancAvulso;
    m.valorMov = l.valor;
    m.codEmpresaDespesa = filial;
    m.simulado = QStringLiteral("N");
    shell::PGravaMoviMen(c, sessao, m);

    if (sessao.UsarIntegracao &&
        shell::FExisteCampo(c, QStringLiteral("PARAINT"), QStringLiteral("IMPPDVNAOFISCAL")) &&
        shell::FValorParametro(c, "PARAINT", "IMPPDVNAOFISCAL").toUpper() == u"S") {
        const db::Resultado r = c.consultar(
            QStringLiteral("SELECT * FROM MOVIMEN WHERE CODEMPRESA = :CODEMPRESA AND NUMORD = :NUMORD"),
            {{QStringLiteral("CODEMPRESA"), filial}, {QStringLiteral("NUMORD"), res.numOrd}});
        if (!r.vazio()) {
            std::vector<shell::CampoIntegracao> campos;
            const db::Linha &linha = r.primeira();
            for (int i = 0; i < linha.quantidade(); ++i)
                campos.push_back({linha.valor(i), false});
            shell::PGravaMvInteg(c, QStringLiteral("MOVIMEN"), res.numOrd, QStringLiteral("I"), campos,
                                 QStringLiteral("MOVIMEN"));
        }
    }
    return res;
}

} // namespace pdv
