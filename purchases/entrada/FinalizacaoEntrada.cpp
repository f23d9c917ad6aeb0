#include "purchases/entrada/FinalizacaoEntrada.h"

#include "purchases/entrada/ConversaoUnidade.h"
#include "purchases/entrada/CustoEntrada.h"
#include "purchases/entrada/GravacaoEntrada.h"
#include "purchases/entrada/IntegracaoContabil.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "shell/db/Transacoes.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/estoque/MvGeral.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

namespace compras {

namespace {

using shell::ModoTela;

struct Entrada
{
    ChaveEntrada chave;
    db::Resultado cabecalho, itens;
};

Entrada leEntrada(db::Conexao &c, const EntradaProdutos &e)
{
    Entrada r;
    r.chave = FChaveEntrada(e);
    r.cabecalho = FMontaSqlNfEntrC(c, r.chave.codEmpresa, r.chave.codFornec, r.chave.numeroNf);
    r.itens = FMontaSqlNfEntrI(c, r.chave.codEmpresa, r.chave.numeroNf, true, {}, {}, r.chave.codFornec);
    if (!r.cabecalho.vazio())
        r.chave.numOrd = r.cabecalho.primeira().texto(u"NUMORD").trimmed();
    return r;
}

// The item's grades in one order before anything moves, so two finalisations of the same products wait for
// each other instead of crossing.
void travaGrades(db::Conexao &c, const Entrada &en)
{
    std::vector<shell::MovimentoEstoque> movimentos;
    for (const db::Linha &i : en.itens) {
        shell::MovimentoEstoque m;
        m.codEmpresa = en.chave.codEmpresa;
        m.codProd = i.texto(u"CODPROD").trimmed();
        m.codGrade = i.texto(u"CODGRADE").trimmed();
        movimentos.push_back(m);
    }
    shell::PTravaGradesEmOrdem(c, movimentos);
}

EntradaContabil contabilDe(const EntradaProdutos &e, const Entrada &en, const OperacaoEntrada *op)
{
    const db::Linha &c = en.cabecalho.primeira();
    EntradaContabil k;
    k.codEmpresa = en.chave.codEmpresa;
    k.codFornec = en.chave.codFornec;
    k.numeroNf = en.chave.numeroNf;
    k.numOrd = en.chave.numOrd;
    k.codOper = c.texto(u"CODOPER").trimmed();
    k.dtEntrada = c.data(u"DT_ENTRADA");
    k.geraCtb = op && op->sim("GERACTB");
    k.cifFob = c.texto(u"CIFFOB").trimmed();
    k.codTranspt = c.texto(u"CODTRANSPT").trimmed();
    k.numeroConhec = c.texto(u"NUMEROCONHEC").trimmed();
    k.freteConhec = c.decimal(u"FRETECONHEC");
    (void)e;
    return k;
}

// The unit: payables (when deferred to now), the ledger's costs, the books when given, the sale prices, the
// accounting, FINALIZADO "S".
ResultadoFinalizacao finaliza(db::Conexao &c, EntradaProdutos &e, const std::optional<LivrosEntrada> &livros,
                              const shell::Respostas &respostas, const PortasGravacao &portas)
{
    ResultadoFinalizacao r;
    const OperacaoEntrada *op = e.FOperacao(e.texto(QStringLiteral("CodOper")));
    const bool atualEst = op && op->sim("ATUALEST");
    const bool pagarFinal = shell::FValorParametro(c, "PARAFAT", "GERACONTASPAGARFINAL").trimmed() == u"S";
    bool noPagar = false;
    try {
        shell::PExecutaUnidade(c, [&] {
            respostas.recomeca();
            r.avisos.clear();
            r.precos.clear();
            const Entrada en = leEntrada(c, e);
            if (en.cabecalho.vazio())
                throw shell::ErroNegocio(kMsgLivroSemCabecalho);
            travaGrades(c, en);
            if (pagarFinal) {
                noPagar = true;
                if (!portas.pagar)
                    throw shell::ErroNegocio(kMsgPagarNaoInstalado);
                portas.pagar->PGeraContasPagarEntrada(c, e.sessao(), e, en.chave, respostas);
                noPagar = false;
            }
            if (atualEst && !en.itens.vazio()) {
                if (!portas.custo)
                    throw shell::ErroNegocio(kMsgCustoNaoInstalado);
                portas.custo->PAtualizaCustoMvGeral(c, e.sessao(), e, en.chave);
                PAtualizaCustoCompProd(c, en.chave);
            }
            if (livros)
                PGravaLivrosFiscais(c, en.chave.codEmpresa, en.chave.codFornec, en.chave.numeroNf, *livros);
            if (atualEst) {
                ResultadoPrecosVenda p = PAtualizaPrecoVenda(c, e);
                r.precos = std::move(p.linhas);
                r.avisos.insert(r.avisos.end(), p.avisos.begin(), p.avisos.end());
            }
            // The accounting is written with the entry whatever the review of the prices does later.
            PIntegraContabil(c, e.sessao(), contabilDe(e, en, op), &respostas);
            c.executar(
                QStringLiteral("UPDATE NFENTRC SET FINALIZADO = 'S' WHERE CODEMPRESA = :E AND CODFORNEC = :F "
                               "AND NUMERONF = :N"),
                {{QStringLiteral("E"), en.chave.codEmpresa},
                 {QStringLiteral("F"), en.chave.codFornec},
                 {QStringLiteral("N"), en.chave.numeroNf}});
        });
    } catch (const shell::ErroPedidoConta &p) {
        r.pedidoConta = p.pedido();
        r.recusa = shell::Recusa::semTexto({});
        return r;
    } catch (const shell::ErroPergunta &p) {
        r.recusa = shell::Recusa::perguntando(p.texto());
        return r;
    } catch (const shell::ErroNegocio &x) {
        r.recusa = shell::Recusa::de((noPagar ? kMsgErroPagarFinal : kMsgErroFinalizacao) + x.texto(), {},
                                     shell::TipoMensagem::Informacao);
        return r;
    } catch (const std::exception &x) {
        r.recusa = shell::Recusa::de((noPagar ? kMsgErroPagarFinal : kMsgErroFinalizacao) +
                                         QString::fromUtf8(x.what()),
                                     {}, shell::TipoMensagem::Informacao);
        return r;
    }
    e.ItensAlterados = true;
    const QString atualizarPV = e.parametros().atualizarPV.trimmed();
    r.destino = atualEst && atualizarPV == u"2" && !r.precos.empty() ? DestinoFinalizacao::RevisaoPrecos
                                                                     : DestinoFinalizacao::Cabecalho;
    r.rateioCentroCusto = op && op->sim("GERAPAGAR") &&
                          FLeParaNF(c, QStringLiteral("USARATEIOCXACENTROCUSTO")).value_or(QString()) == u"S";
    return r;
}

} // namespace

LivrosEntrada FLivrosPropostos(db::Conexao &c, const EntradaProdutos &e)
{
    const Entrada en = leEntrada(c, e);
    if (en.cabecalho.vazio())
        return {};
    const db::Linha &h = en.cabecalho.primeira();
    const OperacaoEntrada *op = e.FOperacao(h.texto(u"CODOPER").trimmed());
    CabecalhoLivros k;
    k.totalNf = h.decimal(u"TOTALNF");
    k.baseIcmNota = h.decimal(u"BASEICM");
    k.totalIpi = h.decimal(u"TOTALIPI");
    k.freteNf = h.decimal(u"FRETENF");
    k.encargos = h.decimal(u"ENCARGOS");
    k.ipiEncargos = h.decimal(u"IPIENCARGOS");
    k.descPerc = h.decimal(u"DESCPERC");
    k.geraLivros = op ? op->coluna("GERALIVROS") : QString();
    k.geraLivroIpi = op ? op->coluna("GERALIVROIPI") : QString();
    k.ipiIncideFrete = op && op->sim("IPIINCIDEFRETE");
    k.consideraDescontoIPI = FLeParaNF(c, QStringLiteral("CONSIDERADESCONTOIPI")).value_or(QString());
    std::vector<ItemLivro> itens;
    for (const db::Linha &i : en.itens)
        itens.push_back(
            {i.decimal(u"QUANTIDADE"), i.decimal(u"PRECONF"), i.decimal(u"DESCVLR"), i.decimal(u"ALIQIPI")});
    return PCarregaLivrosFiscais(k, itens);
}

ResultadoFinalizacao FFinalizaEntrada(db::Conexao &c, EntradaProdutos &e, const shell::Respostas &respostas,
                                      const PortasGravacao &portas)
{
    ResultadoFinalizacao r;
    respostas.recomeca();
    const Entrada en = leEntrada(c, e);
    try {
        if (en.itens.vazio() && !respostas.pergunta(kMsgNotaSemItens)) {
            r.recusa = shell::Recusa::semTexto({});
            return r;
        }
    } catch (const shell::ErroPergunta &p) {
        r.recusa = shell::Recusa::perguntando(p.texto());
        return r;
    }
    if ((e.modoItem == ModoTela::Inclusao || e.modoItem == ModoTela::Alteracao) &&
        e.campo(QStringLiteral("BtOkItens")).habilitado) {
        r.recusa = shell::Recusa::de(kMsgItemEmEdicao);
        return r;
    }
    if (e.modoCab == ModoTela::Consulta || e.modoCab == ModoTela::Pesquisa) {
        e.EntradaMostrada = true;
        r.destino = DestinoFinalizacao::Cabecalho;
        return r;
    }
    const OperacaoEntrada *op = e.FOperacao(e.texto(QStringLiteral("CodOper")));
    const QString livros = op ? op->coluna("GERALIVROS") : QString();
    if (livros == u"0" || livros == u"1") {
        e.ItensAlterados = true;
        r.livros = FLivrosPropostos(c, e);
        r.destino = DestinoFinalizacao::LivrosFiscais;
        return r;
    }
    return finaliza(c, e, std::nullopt, respostas, portas);
}

ResultadoFinalizacao FConfirmaLivrosFiscais(db::Conexao &c, EntradaProdutos &e, const LivrosEntrada &livros,
                                            const shell::Respostas &respostas, const PortasGravacao &portas)
{
    if (shell::Recusa r = FConfereLivrosFiscais(livros)) {
        ResultadoFinalizacao f;
        f.recusa = r;
        f.destino = DestinoFinalizacao::LivrosFiscais;
        return f;
    }
    ResultadoFinalizacao f = finaliza(c, e, livros, respostas, portas);
    if (f.recusa && !f.recusa.perguntaSimNao && !f.pedidoConta)
        f.recusa.texto = f.recusa.texto.replace(kMsgErroFinalizacao, kMsgErroLivros);
    return f;
}

} // namespace compras
