#include "FaturaEntrada.h"

#include "billing/digitacao/LiberacaoEntrada.h"
#include "billing/digitacao/ReservaOrcamentoNF.h"
#include "billing/digitacao/SeriaisEntrada.h"
#include "billing/regras/ChecagensItem.h"
#include "billing/regras/LeiturasEntrada.h"
#include "billing/regras/ProntidaoNFe.h"
#include "orders/Pedidos.h"
#include "pdv/ImpostosPedido.h"
#include "products/Produto.h"
#include "shell/db/Erros.h"
#include "shell/db/EscopoTransacao.h"
#include "shell/db/Transacoes.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace faturamento {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

ResultadoFaturar recusa(const QString &texto, shell::TipoMensagem tipo = shell::TipoMensagem::Aviso)
{
    ResultadoFaturar r;
    r.texto = texto;
    r.tipo = tipo;
    return r;
}

ResultadoFaturar de(const shell::Recusa &x)
{
    ResultadoFaturar r;
    static_cast<shell::Recusa &>(r) = x;
    return r;
}

std::vector<ItemTributacao> itensTributacao(db::Conexao &c, const ChavePedidoEntrada &p)
{
    std::vector<ItemTributacao> v = FItensTributacao(c, p);
    const db::Resultado cfops =
        pedidos::FLe(c, pedidos::Tabela::Itens, {p.codEmpresa, p.tipoPedido, p.codPedido},
                     {{S("CODCLIENTE"), p.codCliente}}, {S("CODPROD"), S("CODGRADE")});
    for (int n = 0; n < int(v.size()) && n < cfops.quantidade(); ++n)
        v[std::size_t(n)].cfop = cfops[n].texto(u"CFOP").trimmed();
    return v;
}

} // namespace

bool FPedidoDevolNaoFaturado(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido)
{
    if (codPedido.trimmed().isEmpty())
        return false;
    return !pedidos::FLe(conexao, pedidos::Tabela::Cabecalho, {codEmpresa, S("55"), codPedido.trimmed()},
                         {{S("FATURADO"), S("N")}})
                .vazio();
}

bool FUsuarioFaturaNF(const QString &usuariosFaturaNF, const QString &usuario)
{
    if (QString(usuariosFaturaNF).remove(u'/').trimmed().isEmpty())
        return true;
    return usuariosFaturaNF.contains(u'/' + usuario.trimmed() + u'/');
}

shell::Recusa FConfereEstoqueItens(db::Conexao &c, const ChavePedidoEntrada &p, const OperacaoNf &op,
                                   const QString &tipoOperacao, const SenhaKit &senha)
{
    if (!op.sim("ATUALEST") || op.sim("DEVVENDA") || tipoOperacao == u"A")
        return {};
    return FEstoqueKitsPedido(c, p.codEmpresa, p.tipoPedido, p.codCliente, p.codPedido, senha);
}

std::vector<pdv::ReceituarioItem> FListaReceituariosPedido(db::Conexao &conexao, const ChavePedidoEntrada &p)
{
    std::vector<pdv::ReceituarioItem> lista;
    for (const db::Linha &i : conexao.consultar(
             S("SELECT I.CODPROD, I.CODGRADE, R.NUMRECEITUARIO FROM PEDIDOI I LEFT JOIN "
               "PEDIDOIRECEITUARIO R ON R.CODEMPRESA = I.CODEMPRESA AND R.TIPOPEDIDO = I.TIPOPEDIDO "
               "AND R.CODPEDIDO = I.CODPEDIDO AND R.CODPROD = I.CODPROD AND R.CODGRADE = I.CODGRADE "
               "WHERE I.CODEMPRESA = :E AND I.TIPOPEDIDO = :T AND I.CODPEDIDO = :P ORDER BY "
               "I.CODPROD, I.CODGRADE"),
             {{S("E"), p.codEmpresa}, {S("T"), p.tipoPedido}, {S("P"), p.codPedido}})) {
        const QString cod = i.texto(u"CODPROD").trimmed();
        if (std::any_of(lista.begin(), lista.end(),
                        [&](const pdv::ReceituarioItem &r) { return r.codProd == cod; }))
            continue;
        if (!produtos::FExigeReceituario(conexao, cod))
            continue;
        const std::optional<produtos::Produto> prod = produtos::FLeProduto(conexao, cod);
        lista.push_back({cod, i.texto(u"CODGRADE").trimmed(), i.texto(u"NUMRECEITUARIO").trimmed(),
                         prod ? prod->descricao.trimmed() : QString()});
    }
    return lista;
}

bool FReceituariosInformados(const std::vector<pdv::ReceituarioItem> &pedido,
                             const std::vector<pdv::ReceituarioItem> &informados)
{
    return std::all_of(pedido.begin(), pedido.end(), [&](const pdv::ReceituarioItem &p) {
        return std::any_of(informados.begin(), informados.end(), [&](const pdv::ReceituarioItem &i) {
            return i.codProd == p.codProd && !i.numReceituario.trimmed().isEmpty();
        });
    });
}

void PGravaReceituarios(db::Conexao &conexao, const ChavePedidoEntrada &p,
                        const std::vector<pdv::ReceituarioItem> &lista)
{
    shell::exigeTransacao(conexao, S("PGravaReceituarios"));
    const db::ListaParametros chave{{S("E"), p.codEmpresa}, {S("T"), p.tipoPedido}, {S("P"), p.codPedido}};
    conexao.executar(
        S("DELETE FROM PEDIDOIRECEITUARIO WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"),
        chave);
    // One row per item of each product listed with a number (a product may stand under several grades).
    for (const db::Linha &i :
         pedidos::FLe(conexao, pedidos::Tabela::Itens, {p.codEmpresa, p.tipoPedido, p.codPedido})) {
        const QString cod = i.texto(u"CODPROD").trimmed();
        const auto r = std::find_if(lista.begin(), lista.end(),
                                    [&](const pdv::ReceituarioItem &x) { return x.codProd == cod; });
        if (r == lista.end() || r->numReceituario.trimmed().isEmpty())
            continue;
        conexao.executar(
            S("INSERT INTO PEDIDOIRECEITUARIO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
              "NUMRECEITUARIO) VALUES (:E, :T, :P, :PR, :G, :N)"),
            {{S("E"), p.codEmpresa},
             {S("T"), p.tipoPedido},
             {S("P"), p.codPedido},
             {S("PR"), cod},
             {S("G"), i.texto(u"CODGRADE").trimmed()},
             {S("N"), r->numReceituario.trimmed()}});
    }
}

ResultadoFaturar BtFatCabClick(DigitacaoPedido &e, const PassosFaturar &passos)
{
    db::Conexao &c = e.conexao();
    const shell::Sessao &sessao = e.sessao();
    const ParametrosEntrada &par = e.parametros();
    std::vector<shell::Aviso> avisos;
    auto falha = [&](ResultadoFaturar r) {
        r.avisos.insert(r.avisos.begin(), avisos.begin(), avisos.end());
        if (r.campo == kCampoSenhaLiberacao) {
            r.pedeLiberacao = true;
            r.campo.clear();
        }
        return r;
    };
    // 1. The counter order being returned must be invoiced.
    const QString devolvido = e.cab.codPedidoDevol.texto.trimmed();
    if (FPedidoDevolNaoFaturado(c, sessao.CodEmpresaAtual, devolvido))
        return falha(recusa(S("O pedido ") + devolvido +
                            S(" não pode ser devolvido, pois o mesmo não está faturado.")));
    if (e.opcaoItem != shell::ModoTela::Nenhum && passos.cancelaItem)
        passos.cancelaItem();
    if (e.cab.pedido.vazio())
        return falha(recusa(kMsgNenhumPedidoSelecionado));
    if (e.pedidoFaturado())
        return falha(recusa(kMsgPedidoFaturado));
    if (passos.voltaConsItem)
        passos.voltaConsItem();
    const OperacaoNf op = e.operacao.value_or(OperacaoNf{});
    // 6. An operation that moves cash needs the working date inside the cash period.
    if (op.coluna("INTCXA") != u"1") {
        const std::optional<PeriodoCaixa> periodo = FPeriodoCaixa(c, sessao.CodEmpresaAtual);
        if (!FDataNoPeriodoCaixa(periodo, sessao.dataMovimento()))
            return falha(recusa(
                S("O tipo de operação utilizado gera caixa e a data do movimento\restá fora do período de "
                  "lançamento de caixa.\rNota não poderá ser faturada.\rVerifique o período de "
                  "lançamentos no módulo Ostavan:\r(Movimento->Período de Lançamentos).\r") +
                FTextoPeriodoCaixa(periodo, sessao.dataMovimento())));
    }
    const estoque::PedidoEntrada pe = e.PedidoC();
    const ChavePedidoEntrada chave{pe.codEmpresa, pe.tipoPedido, pe.codPedido, e.colunaPedido("CODCLIENTE")};
    std::vector<ItemTributacao> itens = itensTributacao(c, chave);
    const QString aviso = PAvisaItensValorZero(itens, par.usaNFSe, e.TipoOperacaoAtual, e.cab.valorTotal);
    if (!aviso.isEmpty())
        avisos.push_back({shell::TipoMensagem::Aviso, aviso});
    QString estadoFilial = sessao.UFFilialAtual.trimmed();
    if (estadoFilial.isEmpty()) {
        const db::Resultado f = c.consultar(S("SELECT ESTADO FROM FILIAIS WHERE CODEMPRESA = :E"),
                                            {{S("E"), sessao.CodEmpresaAtual}});
        estadoFilial = f.vazio() ? QString() : f.primeira().texto(u"ESTADO").trimmed();
    }
    if (shell::Recusa r = FNFeTemItemICMS(itens, par.usaNFe, par.usaNFSe, estadoFilial))
        return falha(de(r));
    // 9. The prescription numbers are asked by the form, then stored with the hand-off.
    std::vector<pdv::ReceituarioItem> receituarios;
    const bool controlaReceituario = shell::FParametroSim(c, "PARAFAT", "CONTROLERECEITUARIO");
    if (controlaReceituario) {
        receituarios = FListaReceituariosPedido(c, chave);
        if (!receituarios.empty()) {
            if (!passos.receituarios) {
                // Its warnings come again with the run that follows.
                ResultadoFaturar r;
                r.silenciosa = true;
                r.pedeReceituarios = receituarios;
                return r;
            }
            if (!FReceituariosInformados(receituarios, *passos.receituarios))
                return falha(recusa(kMsgReceituarioFaltando));
            receituarios = *passos.receituarios;
        }
    }
    const PedidoSerial serial{chave.codEmpresa,   chave.codPedido,    chave.codCliente, e.TipoOperacaoAtual,
                              op.sim("DEVVENDA"), op.sim("ATUALEST"), par.controleSerie};
    if (shell::Recusa r = FConfereReservasSeriais(c, serial))
        return falha(de(r));
    const shell::Recusa estoqueItens =
        FConfereEstoqueItens(c, chave, op, e.TipoOperacaoAtual, passos.senhaLiberacao);
    if (estoqueItens.recusada())
        return falha(de(estoqueItens));
    avisos.insert(avisos.end(), estoqueItens.avisos.begin(), estoqueItens.avisos.end());
    // 12. The discount limit only with a limit set; the tax codes always.
    const Decimal percMax = shell::FValorDigitado(shell::FValorParametro(c, "PARATLM", "PERCMAXDESCNF"));
    if (percMax > Decimal())
        if (shell::Recusa r = FValidaDescontoMaximo(e, percMax))
            return falha(de(r));
    const bool simples = pdv::FRegimeSimplesNacional(c, sessao.CodEmpresaAtual);
    if (shell::Recusa r = FValidaTributacaoItens(itens, par.usaNFe, simples, [&](const ItemTributacao &i) {
            return FValidaCFOPCST(c, i.cfop, i.codTribut, i.codProd.trimmed());
        })) {
        r.campo = S("BtAltItem");
        return falha(de(r));
    }
    const QString tipo = e.TipoOperacaoAtual;
    if (tipo != u"C" && tipo != u"D" && tipo != u"A" && op.coluna("NFEAJUSTE") != u"3") {
        if (itens.empty())
            return falha(recusa(S("Neste pedido não há nenhum item!")));
        if (e.cab.valorTotal < Decimal())
            return falha(
                recusa(S("Não é permitido Faturar um pedido com valor negativo.\rVocê terá que cancelar o "
                         "pedido."),
                       shell::TipoMensagem::Erro));
        if (e.ModoItens && passos.atualizaItens)
            passos.atualizaItens();
        if (par.controleLote && par.baixarLoteNaVenda) {
            const bool consignacao =
                op.sim("SAIDCONSIG") || op.sim("DEVCONSIG") || op.sim("FATURAMENTOCONSIGNACAO");
            if (consignacao && (!passos.codProdItem || passos.codProdItem().trimmed().isEmpty())) {
                ResultadoFaturar r =
                    recusa(S("Como se trata de uma Consignação e o sistema esta configurado para "
                             "usar lotes, \ré necessário pesquisar os produtos para fazer a "
                             "validação dos lotes!"));
                r.titulo = S("Atenção");
                return falha(r);
            }
            shell::Recusa r = FVerificaLotesEntrada(e, passos.senhaLiberacao);
            if (r.recusada())
                return falha(de(r));
            avisos.insert(avisos.end(), r.avisos.begin(), r.avisos.end());
        }
    }
    if (!FUsuarioFaturaNF(shell::FValorParametro(c, "PARATLM", "USUARIOSFATURANF"), sessao.UsuarioAtual))
        return falha(recusa(S("Este usuário não tem autorização para faturar NF's.")));
    // 15. Whether the Simples Nacional codes change is known now; they change with the hand-off.
    std::vector<ItemTributacao> ajustados = itens;
    const bool ajusta =
        FAjustaCSTSimplesNacional(ajustados, par.usaNFe, op.coluna("NFEAJUSTE") == u"1", simples);
    if (ajusta)
        avisos.push_back({shell::TipoMensagem::Informacao, kMsgAjusteSimplesNacional});
    // 17. One transaction: nothing of it stays when any part fails.
    const QString codOrc = e.colunaPedido("CODORC");
    QString prefixo;
    try {
        shell::PExecutaUnidade(c, [&] {
            prefixo = kMsgErroGravacaoReceituarios;
            if (controlaReceituario)
                PGravaReceituarios(c, chave, receituarios);
            prefixo = kMsgErroAjusteCst;
            if (ajusta)
                for (std::size_t n = 0; n < ajustados.size(); ++n) {
                    const ItemTributacao &i = ajustados[n];
                    if (i.codTribut == itens[n].codTribut && i.aliqIcm == itens[n].aliqIcm &&
                        i.baseIcm == itens[n].baseIcm)
                        continue;
                    pedidos::FAltera(db::EscopoTransacao(c, S("PAjustaCst")), pedidos::Tabela::Itens,
                                     {chave.codEmpresa, chave.tipoPedido, chave.codPedido},
                                     {{S("CODTRIBUT"), i.codTribut},
                                      {S("ALIQICM"), std::int64_t(0)},
                                      {S("BASEICM"), std::int64_t(0)}},
                                     {{S("CODCLIENTE"), chave.codCliente},
                                      {S("CODPROD"), i.codProd},
                                      {S("CODGRADE"), i.codGrade}});
                }
            prefixo = kMsgErroExclusaoReserva;
            if (!codOrc.isEmpty() &&
                FExisteReservaOrc(c, e.colunaPedido("CODEMPRESA"), e.colunaPedido("CODVENDEDOR"), codOrc,
                                  chave.codCliente))
                PExcluiReservaOrc(c, e.colunaPedido("CODEMPRESA"), codOrc);
            if (passos.falhaTeste)
                passos.falhaTeste();
        });
    } catch (const shell::ErroNegocio &x) {
        return falha(recusa(prefixo + x.texto()));
    } catch (const db::ErroBanco &x) {
        return falha(recusa(prefixo + x.mensagem()));
    } catch (const std::exception &x) {
        return falha(recusa(prefixo + QString::fromUtf8(x.what())));
    }
    ResultadoFaturar r;
    r.avisos = avisos;
    r.abreFaturamento = true;
    e.botoes.ok = false;
    return r;
}

} // namespace faturamento
