#include "ImportaOrcamentoNF.h"

#include "billing/digitacao/CabecalhoEntrada.h"
#include "billing/digitacao/ImportacaoComum.h"
#include "billing/digitacao/ImportacaoEntrada.h"
#include "billing/digitacao/LiberacaoEntrada.h"
#include "billing/digitacao/NumeracaoPedido.h"
#include "billing/digitacao/ReservaOrcamentoNF.h"
#include "billing/regras/EstoqueEntrada.h"
#include "orders/Pedidos.h"
#include "products/LocalizaPorChave.h"
#include "shell/db/Erros.h"
#include "shell/db/EscopoTransacao.h"
#include "shell/db/Transacoes.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

namespace faturamento {

namespace {

using importacao::confirmaCfops;
using importacao::daRecusa;
using importacao::FCfopDoProduto;
using importacao::FChecaClienteFonte;
using importacao::FConfereClienteFonte;
using importacao::FGravaImportacao;
using importacao::FMostraImportado;
using importacao::Fonte;
using importacao::formata;
using importacao::FRecusaFalha;
using importacao::GravacaoImportacao;
using importacao::PAvisaDescontoNegativo;
using importacao::PAvisaVendedorEPrazo;
using importacao::PGravaComponentesImportados;
using importacao::recusa;
using importacao::S;

db::Valor data(const QDate &d)
{
    return d.isValid() ? db::Valor(d) : db::Valor();
}

QStringList listaSeriais(const QString &texto)
{
    QStringList s = texto.split(u';');
    s.removeLast(); // text after the last ";" is no serial
    for (QString &x : s)
        x = x.trimmed();
    s.removeAll(QString());
    return s;
}

} // namespace

shell::Recusa FPodeImportarOrcamento(DigitacaoPedido &e)
{
    if (e.cab.operacao.vazio())
        return shell::Recusa::de(S("Antes de importar o orçamento, informe o código da operação!"),
                                 S("CodOper"));
    if (e.TipoOperacaoAtual == u"C") {
        e.cab.operacao.texto.clear();
        return shell::Recusa::de(S("Este tipo de operação não pode importar orçamentos!"), S("CodOper"))
            .limpando();
    }
    if (e.cab.data.vazio() || e.cab.data.texto.contains(u"  /"))
        return shell::Recusa::de(S("Antes de importar o orçamento, informe a data do pedido!"),
                                 S("DataPedido"));
    if (e.cab.pedido.habilitado && e.cab.pedido.vazio())
        return shell::Recusa::de(S("Antes de importar o orçamento, informe o número do pedido!"),
                                 S("CodPedido"))
            .limpando();
    return {};
}

namespace {

// A quote's item as the import reads it: the dialog's choice or the quote's row.
struct ItemOrcamento
{
    QString codEmpresa, codProd, codGrade, seriais;
    Decimal quantidade, precoUnit, descontoVlr;
};

std::vector<ItemOrcamento> itensDoOrcamento(const estoque::TOrcamentoImportado &escolha, bool escolhidos,
                                            const db::Resultado &orcItens, const QString &B)
{
    std::vector<ItemOrcamento> fontes;
    if (escolhidos)
        for (const estoque::ItemOrcImportado &i : escolha.Itens)
            fontes.push_back({i.codEmpresa.trimmed().isEmpty() ? B : i.codEmpresa.trimmed(),
                              i.codProd.trimmed(), i.codGrade.trimmed(), i.seriais, i.quantidade, i.precoUnit,
                              i.descontoVlr});
    else
        for (const db::Linha &i : orcItens)
            fontes.push_back({B,
                              i.texto(u"CODPROD").trimmed(),
                              i.texto(u"CODGRADE").trimmed(),
                              {},
                              i.decimal(u"QUANTIDADE"),
                              i.decimal(u"PRECOUNIT"),
                              i.decimal(u"DESCONTOVLR")});
    return fontes;
}

// A service item under an operation of goods cancels the header.
std::optional<ResultadoImportacao> confereServicos(db::Conexao &c, const QString &filial,
                                                   const QString &porFilial, const db::Resultado &orcItens,
                                                   const QString &tp, std::vector<shell::Aviso> &avisos)
{
    for (const db::Linha &i : orcItens) {
        const std::optional<db::Linha> p =
            produtos::FProdutoVenda(c, filial, porFilial, i.texto(u"CODPROD").trimmed());
        if (!p) {
            avisos.push_back({shell::TipoMensagem::Aviso, S("Código não cadastrado!")});
            continue;
        }
        if (p->texto(u"TIPOPROD").trimmed() == u"S" && tp != u"1" && tp != u"A" && tp != u"4") {
            ResultadoImportacao r =
                recusa(S("Operação será cancelada, pois o orçamento importado contém itens de "
                         "serviço \re o tipo de operação utilizado não é para serviços,"));
            r.cancelaCabecalho = true;
            return r;
        }
    }
    return std::nullopt;
}

// The freight and other expenses the quote's charges give the order (its discount changed when they
// take it).
struct Encargos
{
    Decimal frete, outras;
};
Encargos encargosDoOrcamento(db::Conexao &c, DigitacaoPedido &e, const db::Linha &orc,
                             const db::Resultado &orcItens, bool rateia)
{
    const Decimal freteOrc = orc.decimal(u"FRETE"), taxa = orc.decimal(u"TAXASERVICO");
    Encargos r;
    if (!shell::FParametroSim(c, "PARANF", "FRETEORCAMENTODESPACESSORIAS")) {
        r.outras = taxa;
        if (!rateia)
            r.frete = freteOrc;
        else
            e.cab.descontoPerc.texto = formata(Decimal());
    } else {
        Decimal bruto;
        for (const db::Linha &i : orcItens)
            bruto += i.decimal(u"QUANTIDADE") * i.decimal(u"PRECOUNIT");
        const Decimal descontos =
            orcItens.vazio() ? Decimal() : bruto - (orc.decimal(u"TOTALORCAMENTO") - freteOrc - taxa);
        const Decimal X = freteOrc + taxa - descontos;
        if (X >= Decimal())
            r.outras = X;
        else
            e.cab.descontoVlr.texto = formata(X.abs());
    }
    return r;
}

// A quantity that needs the release password stops the item loop, before anything is written.
struct PedeLiberacao
{
    QuantidadeProduto quantidade;
};

} // namespace

const LiberacaoImportacao *FLiberacaoDada(const PassosImportacao &passos, const QuantidadeProduto &q)
{
    for (const LiberacaoImportacao &l : passos.liberacoes)
        if (l.quantidade.codProd == q.codProd && l.quantidade.codGrade == q.codGrade &&
            l.quantidade.quantidade == q.quantidade)
            return &l;
    return nullptr;
}

ResultadoImportacao FPedeLiberacao(const QuantidadeProduto &q)
{
    ResultadoImportacao r;
    r.silenciosa = true;
    r.pedeLiberacao = q;
    return r;
}

namespace {

// The stock rules of a quote's item: its stock row, the item it is taken out as, the free quantity
// (PARATLM.ACAONFSEMESTOQUE: warn, block, or release with the password), a consignment return's
// maximum. Whether the item goes; what is said goes to `avisos`.
class EstoqueOrcamento
{
public:
    EstoqueOrcamento(DigitacaoPedido &e, const PassosImportacao &passos, const QString &codOrc,
                     bool escolhidos, std::vector<shell::Aviso> &avisos)
        : m_e(e), m_c(e.conexao()), m_passos(passos), m_filial(e.sessao().CodEmpresaAtual), m_orc(codOrc),
          m_escolhidos(escolhidos), m_avisos(avisos)
    {
    }

    QString acao, tp;
    int decQtd = 0;
    bool emTransito = false;
    OperacaoNf op;

    bool aceita(const ItemOrcamento &f, const db::Linha &p);

private:
    std::optional<db::Linha> compProd(const QString &empresa, const QString &prod, const QString &grade);
    Decimal reservadoNoOrcamento(const QString &prod, const QString &grade);
    bool aceitaLivre(const QString &P, const QString &G2, const Decimal &N, const db::Linha &linhaP);
    void aviso(shell::TipoMensagem tipo, const QString &texto) { m_avisos.push_back({tipo, texto}); }

    DigitacaoPedido &m_e;
    db::Conexao &m_c;
    const PassosImportacao &m_passos;
    QString m_filial, m_orc;
    bool m_escolhidos;
    std::vector<shell::Aviso> &m_avisos;
};

std::optional<db::Linha> EstoqueOrcamento::compProd(const QString &empresa, const QString &prod,
                                                    const QString &grade)
{
    const db::Resultado r = m_c.consultar(S("SELECT ESTOQUE, QUANTBLOQUEADA, ESTOQUECONSIG FROM COMPPROD "
                                            "WHERE CODEMPRESA = :E AND CODPROD = :P AND "
                                            "CODGRADE = :G"),
                                          {{S("E"), empresa}, {S("P"), prod}, {S("G"), grade}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

Decimal EstoqueOrcamento::reservadoNoOrcamento(const QString &prod, const QString &grade)
{
    return m_c
        .consultar(S("SELECT SUM(I.QUANTIDADE) AS Q FROM RESERVASI I JOIN RESERVASC C ON C.CODRESERVA = "
                     "I.CODRESERVA WHERE C.CODEMPRESA = :E AND C.CODORC = :O AND I.CODPROD = :P AND "
                     "I.CODGRADE = "
                     ":G AND (I.BAIXADO IS NULL OR I.BAIXADO <> 'S')"),
                   {{S("E"), m_filial}, {S("O"), m_orc}, {S("P"), prod}, {S("G"), grade}})
        .primeira()
        .decimal(u"Q");
}

// The quantity against the free stock (what the quote reserved counts as free for it).
bool EstoqueOrcamento::aceitaLivre(const QString &P, const QString &G2, const Decimal &N,
                                   const db::Linha &linhaP)
{
    ProdutosAutorizados &autorizados = m_e.ProdutosAutoriz();
    const Decimal livre =
        FEstoqueLivre(linhaP.decimal(u"ESTOQUE"), linhaP.decimal(u"QUANTBLOQUEADA"), emTransito) +
        reservadoNoOrcamento(P, G2);
    if (shell::FArredonda(decQtd, livre) >= shell::FArredonda(decQtd, N) ||
        autorizados.FQteProdAutorizada(P, G2, N, decQtd, false))
        return true;
    if (acao == u"A") {
        aviso(shell::TipoMensagem::Aviso,
              S("Não há estoque disponível para o produto ") + P + S(" do Orçamento ") + m_orc + S("."));
    } else if (acao == u"B") {
        aviso(shell::TipoMensagem::Aviso, S("A Configuração da NF está para bloquear produto sem estoque.\rO "
                                            "produto ") +
                                              P + S(" do Orçamento ") + m_orc + S(", ") +
                                              S("não possui estoque e não será importado."));
        return false;
    } else if (acao == u"S") {
        const QuantidadeProduto q{P, G2, N};
        const LiberacaoImportacao *dada = FLiberacaoDada(m_passos, q);
        if (!dada)
            throw PedeLiberacao{q};
        if (!autorizados.FAutorizQteProd(P, G2, N, decQtd, false,
                                         dada->senha && FSenhaAutorizEntrada(m_c, *dada->senha)))
            return false;
        // Let past stock: invoicing asks its release again when it opens.
        m_e.ProdutosSemEst().PLogaQuantProd(P, N, G2);
    }
    return true;
}

bool EstoqueOrcamento::aceita(const ItemOrcamento &f, const db::Linha &p)
{
    const bool servico = p.texto(u"TIPOPROD").trimmed() == u"S";
    if (f.codProd.startsWith(u'P') || f.codProd.startsWith(u'S') || servico || !op.sim("ATUALEST") ||
        acao == u"I")
        return true;
    const QString G = int(p.inteiro(u"GRADE")) == 2 ? S("0000") : f.codGrade;
    const std::optional<db::Linha> linha = compProd(f.codEmpresa, f.codProd, G);
    if (!linha) {
        aviso(shell::TipoMensagem::Aviso,
              S("Não localizou registro de estoque para o produto ") + f.codProd +
                  (m_escolhidos ? S(" do Orçamento ") : S("\r") + S(" do Orçamento ")) + m_orc + S(".") +
                  S("\r") + S("Este produto não será gravado."));
        return false;
    }
    QString P = f.codProd;
    Decimal N = f.quantidade;
    const QString baixa = p.texto(u"CODPRODBAIXA").trimmed();
    if (!baixa.isEmpty() && !p.decimal(u"FATORCONVBAIXA").zero()) {
        P = baixa;
        N = FConverteParaBaixa(f.codProd, f.quantidade, p.decimal(u"FATORCONVBAIXA"),
                               p.texto(u"MULTDIVBAIXA").trimmed());
    }
    if (tp != u"A") {
        const QString G2 = m_escolhidos ? G : S("0000");
        std::optional<db::Linha> linhaP = P == f.codProd ? linha : compProd(m_filial, P, G2);
        if (P != f.codProd && !linhaP) {
            aviso(shell::TipoMensagem::Aviso,
                  S("O Produto \"") + f.codProd + S("\" baixa no \"") + P + S("\",") + S("\r") +
                      S("porém este último não foi localizado registro de estoque!"));
            return false;
        }
        if (!op.sim("DEVCONSIGNAOVEND") && !aceitaLivre(P, G2, N, *linhaP))
            return false;
    }
    if (op.sim("DEVCONSIGNAOVEND")) {
        const Decimal M =
            shell::FArredonda(6, linha->decimal(u"ESTOQUECONSIG") - linha->decimal(u"QUANTBLOQUEADA"));
        if (shell::FArredonda(6, f.quantidade) > M) {
            aviso(shell::TipoMensagem::Informacao,
                  (m_escolhidos ? S("A quantidade máxima deste produto que pode ser devolvida é de ")
                                : S("A Quantidade máxima deste produto que pode ser Devolvida é de ")) +
                      shell::FFormataNumero(S("###,###,##0.00"), M) + S(" (na unidade de saída padrão)!"));
            return false;
        }
    }
    return true;
}

// The lots are chosen before anything is written; a dialog left writes none.
std::unique_ptr<estoque::TColProdsLotes>
escolheLotes(DigitacaoPedido &e, const std::vector<ItemImportado> &itens, const PassosImportacao &passos)
{
    std::vector<estoque::LinhaLoteTmp> tabela;
    for (const ItemImportado &i : itens)
        if (i.controlaLote) {
            estoque::LinhaLoteTmp l;
            l.codProd = i.codProd;
            l.quantidade = i.quantidade;
            tabela.push_back(l);
        }
    e.defineMvLotesTmp(tabela);
    if (!tabela.empty() && passos.informaLotes)
        return passos.informaLotes(e);
    return nullptr;
}

// The lots chosen for the order's items, in place of any it had.
void gravaLotes(db::Conexao &c, const DigitacaoPedido &e, const QString &filial, const QString &pedido,
                const estoque::TColProdsLotes &lotes)
{
    for (int n = 0; n < lotes.FQuantidade(); ++n) {
        const estoque::TProdColLotes *pl = lotes.FRetornaItem(n);
        c.executar(S("DELETE FROM MVLOTES WHERE CODEMPRESA = :E AND TIPOMOV = :T AND DOCUMENTO = :P AND "
                     "CODPROD = :PR"),
                   {{S("E"), filial},
                    {S("T"), e.TipoMovDocumento},
                    {S("P"), pedido},
                    {S("PR"), pl->FRetornaCodProd().trimmed()}});
        const estoque::TColLotes *ls = pl->FRetornaLotes();
        for (int m = 0; ls && m < ls->FQuantidade(); ++m) {
            const estoque::TLotes *l = ls->FRetornaLote(m);
            c.executar(S("INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
                         "QUANTIDADE, DT_FABRICACAO, DT_VALIDADE, CODFORNEC, DOCTOORIG) VALUES "
                         "(:E, :T, :P, "
                         ":PR, :L, :Q, :DF, :DV, :F, :DO)"),
                       {{S("E"), filial},
                        {S("T"), e.TipoMovDocumento},
                        {S("P"), pedido},
                        {S("PR"), pl->FRetornaCodProd().trimmed()},
                        {S("L"), l->FRetornaCodLote().trimmed()},
                        {S("Q"), l->FRetornaQuantidade()},
                        {S("DF"), data(l->FRetornaDt_Fabricacao())},
                        {S("DV"), data(l->FRetornaDt_Validade())},
                        {S("F"), l->FRetornaCodFornec().trimmed()},
                        {S("DO"), l->FRetornaDoctoOrig().trimmed()}});
        }
    }
}

// What the quote's transaction writes besides the header.
struct GravacaoOrcamento
{
    QString Q, B, clienteOrc;
    Encargos encargos;
    db::Resultado parcelas;
    bool escolhidos = false, usarLog = false, finaliza = false, tres = false;
    QString feed;
};

void gravaOrcamento(DigitacaoPedido &e, const GravacaoOrcamento &g, const std::vector<ItemImportado> &itens,
                    const estoque::TColProdsLotes *lotes, const PassosImportacao &passos,
                    const QString &pedido)
{
    db::Conexao &c = e.conexao();
    const shell::Sessao &sessao = e.sessao();
    const QString filial = sessao.CodEmpresaAtual, &Q = g.Q, &B = g.B;
    const db::EscopoTransacao escopo(c, S("FImportaOrcamento"));
    pedidos::FAltera(escopo, pedidos::Tabela::Cabecalho, {filial, S("51"), pedido},
                     {{S("CODPEDIDOIMPORTADO"), Q},
                      {S("TIPOPEDIDOIMPORTADO"), S("99")},
                      {S("CODORC"), Q},
                      {S("CODEMPRESAORC"), B},
                      {S("FRETE"), g.encargos.frete},
                      {S("OUTRASDESPESAS"), g.encargos.outras},
                      {S("VLRACRESCIMO"), std::int64_t(0)},
                      {S("TIPOFRETE"), g.encargos.frete.zero() ? S("1") : S("2")}});
    if (!g.parcelas.vazio()) {
        QStringList cols;
        for (int n = 1; n <= 24; ++n)
            cols << S("VENCPARC%1").arg(n, 2, 10, QLatin1Char('0'))
                 << S("VLRPARC%1").arg(n, 2, 10, QLatin1Char('0'));
        pedidos::PCopia(escopo, pedidos::Tabela::Parcelas, {filial, S("99"), Q}, {filial, S("51"), pedido},
                        cols);
    }
    TotaisAdiados totais(c, filial, pedido, g.clienteOrc);
    for (const ItemImportado &i : itens) {
        PInsereItemImportado(c, filial, pedido, g.clienteOrc, i);
        if (!g.escolhidos)
            PGravaComponentesImportados(
                c, filial, pedido, i.codProd,
                c.consultar(S("SELECT CODPROD, QUANTIDADE, PRECOUNIT FROM ORCITENSKIT WHERE "
                              "CODEMPRESA = :E AND CODORC "
                              "= :O AND CODKIT = :K"),
                            {{S("E"), i.codEmpresaOrigem}, {S("O"), Q}, {S("K"), i.codProd}}));
        PCopiaDescricaoPrdNCad(c, {i.codEmpresaOrigem, S("99"), Q}, {filial, S("51"), pedido}, i.codProd,
                               g.tres);
        if (g.usarLog)
            shell::PGravaMovLog(c, sessao, S("PEDIDOI"),
                                filial + S("51") + pedido + g.clienteOrc + i.codProd + i.codGrade, S("I"));
        // The serials chosen in the dialog are the order's with the rest of it.
        for (const QString &serie : listaSeriais(i.seriais))
            c.executar(S("UPDATE CONTSER SET DOCTORESERVA = :P, TIPODOCRESERVA = '51' WHERE "
                         "CODEMPRESA = :E AND "
                         "CODPROD = :PR AND TIPOMOV < '50' AND MOVATUAL = 'S' AND NUMSERIE = :S"),
                       {{S("P"), pedido}, {S("E"), filial}, {S("PR"), i.codProd}, {S("S"), serie}});
    }
    totais.totaliza();
    PExcluiReservaOrc(c, filial, Q);
    if (g.finaliza && !FOrcamentoNoCaixa(c, Q, B))
        c.executar(S("UPDATE ORCCABE SET CODIGOFEED = :F WHERE CODEMPRESA = :E AND CODORC = :O"),
                   {{S("F"), g.feed}, {S("E"), B}, {S("O"), Q}});
    if (lotes)
        gravaLotes(c, e, filial, pedido, *lotes);
    if (passos.falhaTeste)
        passos.falhaTeste();
}

} // namespace

ResultadoImportacao FImportaOrcamento(DigitacaoPedido &e, const estoque::TOrcamentoImportado &escolha,
                                      const PassosImportacao &passos)
{
    db::Conexao &c = e.conexao();
    // A quote of hundreds of items runs the same few statements for each.
    const db::Conexao::GuardaComandos preparados(c);
    const shell::Sessao &sessao = e.sessao();
    const ParametrosEntrada &par = e.parametros();
    const QString filial = sessao.CodEmpresaAtual;
    std::vector<shell::Aviso> avisos;
    auto falha = [&](ResultadoImportacao r) {
        r.avisos.insert(r.avisos.begin(), avisos.begin(), avisos.end());
        return r;
    };
    if (!e.cab.pedido.vazio())
        e.cab.pedido.texto = shell::FZeroEsquerda(e.cab.pedido.texto.trimmed(), 8);
    const QString Q = escolha.CodOrc.trimmed(),
                  B = escolha.CodEmpresa.trimmed().isEmpty() ? filial : escolha.CodEmpresa.trimmed();
    // 1. The operation as the header checks it.
    if (ResultadoCampo op = CodOperExit2(e, SaidaCampo::Gravacao); op.recusada())
        return daRecusa(op);
    if (Q.isEmpty())
        return {};
    const db::Resultado orcR = c.consultar(S("SELECT * FROM ORCCABE WHERE CODEMPRESA = :E AND CODORC = :O"),
                                           {{S("E"), B}, {S("O"), Q}});
    if (orcR.vazio())
        return {};
    const db::Linha orc = orcR.primeira();
    const Fonte fonte{S("orçamento"), kMsgErroImportacaoOrcamento, orc.texto(u"CODCLIENTE").trimmed(),
                      orc.texto(u"CODVENDEDOR").trimmed(), orc.texto(u"CODPRAZO").trimmed()};
    const QString &clienteOrc = fonte.cliente;
    if (std::optional<ResultadoImportacao> r = FConfereClienteFonte(e, fonte))
        return *r;
    PAvisaVendedorEPrazo(e, fonte, avisos);
    // 7. The client through the header's check, the import named in its CFOP warning.
    if (shell::Recusa r =
            FChecaClienteFonte(e, clienteOrc, S("O Orçamento ") + Q + S(" não será importado."), avisos))
        return falha(daRecusa(r));
    const Decimal descVlrOrc = orc.decimal(u"DESCONTOVALOR"), descPercOrc = orc.decimal(u"DESCONTOPERC");
    if (descVlrOrc < Decimal() || descPercOrc < Decimal())
        PAvisaDescontoNegativo(fonte, avisos);
    const QString tp = e.TipoOperacaoAtual;
    if (shell::Recusa r = FValidaItensOperacao(c, B, Q, OrigemImportacao::Orcamento, {}, tp, par.usaNFSe))
        return falha(daRecusa(r));
    const QString porFilial = shell::FValorParametro(c, "PARAFAT", "PRECOPORFILIAL");
    const db::Resultado orcItens = c.consultar(
        S("SELECT * FROM ORCITEM WHERE CODEMPRESA = :E AND CODORC = :O ORDER BY ORDEM, CODPROD, CODGRADE"),
        {{S("E"), B}, {S("O"), Q}});
    // 10. A service item under an operation of goods cancels the header.
    if (std::optional<ResultadoImportacao> r = confereServicos(c, filial, porFilial, orcItens, tp, avisos))
        return falha(*r);
    // 12. The header from the quote.
    const bool rateia = shell::FParametroSim(c, "PARATLM", "RATEIAFRETEAOIMPORTAR") &&
                        sessao.UFFilialAtual.trimmed() == u"DF" && e.colunaCliente("ESTADOENT") == u"DF";
    e.cab.vendedor.texto = fonte.vendedor;
    if (par.pedeSegundoVendedor)
        e.cab.vendedor2.texto = orc.texto(u"CODVENDEDOR2").trimmed();
    const Decimal descVlr = descVlrOrc > Decimal() ? descVlrOrc : Decimal();
    const Decimal descPerc = descPercOrc > Decimal() ? descPercOrc : Decimal();
    e.cab.descontoVlr.texto = formata(descVlr);
    e.cab.descontoPerc.texto = formata(descPerc);
    e.cab.tipoVenda.texto = orc.texto(u"CODTVENDA").trimmed();
    e.cab.transportadora.texto = orc.texto(u"CODTRANSPT").trimmed();
    Decimal T = 1;
    if (rateia) {
        T = Decimal();
        for (const db::Linha &i : orcItens)
            T += (Decimal(1) - descPerc / 100) * i.decimal(u"QUANTIDADE") *
                 (i.decimal(u"PRECOUNIT") - i.decimal(u"DESCONTOVLR"));
    }
    if (!fonte.vendedor.isEmpty()) {
        const db::Resultado v =
            c.consultar(S("SELECT COMISSAO FROM VENDEND WHERE CODVENDEDOR = :V AND ATIVO = 'S'"),
                        {{S("V"), fonte.vendedor}});
        if (!v.vazio())
            e.cab.comissao.texto = formata(v.primeira().decimal(u"COMISSAO"));
    }
    if (e.cab.data.vazio() || e.cab.data.texto.contains(u"  /"))
        e.cab.data.texto = sessao.dataMovimento().toString(S("dd/MM/yyyy"));
    // 13.1 The charges.
    const Decimal freteOrc = orc.decimal(u"FRETE");
    const Encargos encargos = encargosDoOrcamento(c, e, orc, orcItens, rateia);
    // 13.2 The quote's own instalments, else its term.
    const db::Resultado parcelas = pedidos::FLe(c, pedidos::Tabela::Parcelas, {filial, S("99"), Q});
    if (parcelas.vazio())
        e.cab.prazo.texto = fonte.prazo;
    // 14. The items to write, with their taxes, CFOP and stock rules: nothing is written yet.
    const bool escolhidos = shell::FParametroSim(c, "PARANF", "IMPORTCOMPITENS");
    EstoqueOrcamento estoque(e, passos, Q, escolhidos, avisos);
    estoque.acao = shell::FValorParametro(c, "PARATLM", "ACAONFSEMESTOQUE").trimmed();
    estoque.decQtd = shell::FValorParametro(c, "PARATLM", "DECIMAISQTDEDIGNF").toInt();
    estoque.emTransito = shell::FParametroSim(c, "PARATLM", "ESTOQUEEMTRANSITO");
    const OperacaoNf op = e.operacao.value_or(OperacaoNf{});
    estoque.op = op;
    estoque.tp = tp;
    const bool importaCfop = shell::FParametroSim(c, "PARANF", "IMPORTACFOPORCPDV");
    const bool doisCfops = !e.cab.cfopCabec.mid(5, 1).trimmed().isEmpty();
    const std::vector<ItemOrcamento> fontes = itensDoOrcamento(escolha, escolhidos, orcItens, B);
    ImpostosImportacao impostos(c, e, clienteOrc);
    std::vector<ItemImportado> itens;
    try {
        for (const ItemOrcamento &f : fontes) {
            if (std::any_of(itens.begin(), itens.end(), [&](const ItemImportado &x) {
                    return x.codProd == f.codProd && x.codGrade == f.codGrade;
                }))
                continue; // one row per product and grade
            const std::optional<db::Linha> p = produtos::FProdutoVenda(c, filial, porFilial, f.codProd);
            if (!p)
                continue;
            const ImpostosItem imp = impostos.carrega(f.codProd, f.quantidade, f.precoUnit);
            const QString cfopCst =
                PDefineCFOPPorCST(c, imp.ct, op.coluna("NOP"), op.coluna("NOP2"), f.codProd);
            if (!estoque.aceita(f, *p))
                continue;
            ItemImportado it;
            it.codProd = f.codProd;
            it.codGrade = f.codGrade;
            it.quantidade = f.quantidade;
            it.descontoVlr = f.descontoVlr;
            it.precoUnit = f.precoUnit;
            if (rateia && !f.quantidade.zero() && !T.zero()) {
                const Decimal L =
                    (Decimal(1) - descPerc / 100) * f.quantidade * (f.precoUnit - f.descontoVlr);
                it.precoUnit = f.descontoVlr + (freteOrc * L / T + L) / f.quantidade;
            }
            it.impostos = imp;
            it.cfop = cfopCst;
            if (importaCfop && doisCfops)
                it.cfop = FCfopDoProduto(e, *p);
            it.unidade = p->texto(u"UNIDADESAIDA").trimmed();
            it.precoTabela = p->decimal(u"PRECO");
            it.csosn = escolhidos ? QString() : imp.codCsosn;
            it.controlaLote = p->texto(u"CONTROLELOTE").trimmed() == u"S";
            it.codEmpresaOrigem = f.codEmpresa;
            it.seriais = f.seriais;
            itens.push_back(it);
        }
    } catch (const shell::ErroNegocio &x) {
        return falha(FRecusaFalha(fonte, x.texto()));
    } catch (const PedeLiberacao &p) {
        return FPedeLiberacao(p.quantidade);
    }
    if (importaCfop && doisCfops)
        if (std::optional<ResultadoImportacao> r = confirmaCfops(e, itens, passos))
            return *r;
    // 20. The lots are chosen before anything is written; a dialog left writes none.
    std::unique_ptr<estoque::TColProdsLotes> lotes;
    if (par.controleLote)
        lotes = escolheLotes(e, itens, passos);
    // One transaction: the header, the items and everything that goes with them.
    GravacaoOrcamento g;
    g.Q = Q;
    g.B = B;
    g.clienteOrc = clienteOrc;
    g.encargos = encargos;
    g.parcelas = parcelas;
    g.escolhidos = escolhidos;
    g.usarLog = par.usarLog;
    g.finaliza = shell::FParametroSim(c, "PARATLM", "FINALIZAORCNF");
    g.tres = shell::FParametroSim(c, "PARANF", "PRODUTO3DESCRICOES");
    g.feed = shell::FValorParametro(c, "PARACAD", "CODIGOFEED1");
    const GravacaoImportacao gravado =
        FGravaImportacao(e, fonte, e.cab.pedido.texto, [&](const QString &pedido) {
            gravaOrcamento(e, g, itens, lotes.get(), passos, pedido);
        });
    if (gravado.recusa)
        return falha(*gravado.recusa);
    e.cab.pedido.texto = gravado.numero;
    // The instalments of the quote are the order's plan.
    if (!parcelas.vazio())
        for (int n = 0; n < 24; ++n) {
            const QString nn = QString::number(n + 1).rightJustified(2, u'0');
            const QDate venc = parcelas.primeira().data(S("VENCPARC") + nn);
            e.plano[std::size_t(n)].vencimento =
                venc.isValid() ? venc.toString(S("dd/MM/yyyy")) : S("  /  /    ");
            e.plano[std::size_t(n)].valor = parcelas.primeira().decimal(S("VLRPARC") + nn);
        }
    ResultadoImportacao r = FMostraImportado(e, e.cab.pedido.texto, avisos);
    e.OrcamentoImportado = true;
    return r;
}

} // namespace faturamento
