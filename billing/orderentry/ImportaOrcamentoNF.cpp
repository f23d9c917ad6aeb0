#include "ImportaOrcamentoNF.h"

#include "billing/entryrules/EstoqueEntrada.h"
#include "billing/orderentry/CabecalhoEntrada.h"
#include "billing/orderentry/ImportacaoComum.h"
#include "billing/orderentry/ImportacaoEntrada.h"
#include "billing/orderentry/NumeracaoPedido.h"
#include "billing/orderentry/ReservaOrcamentoNF.h"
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
using importacao::formata;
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

shell::Recusa FPodeImportarOrcamento(OrderEntry &e)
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

ResultadoImportacao FImportaOrcamento(OrderEntry &e, const estoque::TOrcamentoImportado &escolha,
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
    {
        ResultadoCampo op = CodOperExit2(e, SaidaCampo::Gravacao);
        if (op.recusada()) {
            ResultadoImportacao r;
            static_cast<shell::Recusa &>(r) = op;
            return r;
        }
    }
    if (Q.isEmpty())
        return {};
    const db::Resultado orcR = c.consultar(S("SELECT * FROM ORCCABE WHERE CODEMPRESA = :E AND CODORC = :O"),
                                           {{S("E"), B}, {S("O"), Q}});
    if (orcR.vazio())
        return {};
    const db::Linha orc = orcR.primeira();
    const QString clienteOrc = orc.texto(u"CODCLIENTE").trimmed();
    if (clienteOrc.isEmpty())
        return recusa(
            S("O orçamento que você deseja importar não é de um cliente cadastrado!\rVocê terá que colocar "
              "uma código de cliente no orçamento\rantes de fazer a importação."));
    if (!e.cab.cliente.vazio() && shell::FZeroEsquerda(e.cab.cliente.texto.trimmed(), 8) != clienteOrc)
        return recusa(
            S("O cliente do orçamento é diferente do cliente que você já informou!\rA importação não será "
              "efetuada!"));
    const QString vendedorOrc = orc.texto(u"CODVENDEDOR").trimmed();
    if (!e.cab.vendedor.vazio() && e.cab.vendedor.texto.trimmed() != vendedorOrc)
        avisos.push_back(
            {shell::TipoMensagem::Aviso, S("O vendedor do orçamento é diferente do vendedor que você já "
                                           "informou!\rO sistema irá considerar o vendedor do orçamento!")});
    const QString prazoOrc = orc.texto(u"CODPRAZO").trimmed();
    if (!e.cab.prazo.vazio() && !prazoOrc.isEmpty() && e.cab.prazo.texto.trimmed() != prazoOrc)
        avisos.push_back(
            {shell::TipoMensagem::Aviso, S("O prazo do orçamento é diferente do prazo que você já "
                                           "informou!\rO sistema irá considerar o prazo do orçamento!")});
    // 7. The client through the header's check, the import named in its CFOP warning.
    e.cab.cliente.texto = clienteOrc;
    e.AvisoImportacao = S("O Orçamento ") + Q + S(" não será importado.");
    const bool habilitado = e.cab.cliente.habilitado;
    e.cab.cliente.habilitado = true;
    ResultadoCampo cli = CodClienteExit2(e, SaidaCampo::Gravacao);
    e.cab.cliente.habilitado = habilitado;
    e.AvisoImportacao.clear();
    avisos.insert(avisos.end(), cli.avisos.begin(), cli.avisos.end());
    if (cli.recusada()) {
        e.cab.cliente.texto.clear();
        ResultadoImportacao r;
        static_cast<shell::Recusa &>(r) = cli;
        r.avisos.clear();
        return falha(r);
    }
    const Decimal descVlrOrc = orc.decimal(u"DESCONTOVALOR"), descPercOrc = orc.decimal(u"DESCONTOPERC");
    if (descVlrOrc < Decimal() || descPercOrc < Decimal())
        avisos.push_back(
            {shell::TipoMensagem::Informacao,
             S("O desconto informado no orçamento é negativo. Esse desconto será desconsiderado.")});
    const QString tp = e.TipoOperacaoAtual;
    if (shell::Recusa r = FValidaItensOperacao(c, B, Q, OrigemImportacao::Orcamento, {}, tp, par.usaNFSe))
        return falha([&] {
            ResultadoImportacao x;
            static_cast<shell::Recusa &>(x) = r;
            return x;
        }());
    const QString porFilial = shell::FValorParametro(c, "PARAFAT", "PRECOPORFILIAL");
    const db::Resultado orcItens = c.consultar(
        S("SELECT * FROM ORCITEM WHERE CODEMPRESA = :E AND CODORC = :O ORDER BY ORDEM, CODPROD, CODGRADE"),
        {{S("E"), B}, {S("O"), Q}});
    // 10. A service item under an operation of goods cancels the header.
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
            return falha(r);
        }
    }
    // 12. The header from the quote.
    const db::Resultado cliente = e.cliente;
    const bool rateia = shell::FParametroSim(c, "PARATLM", "RATEIAFRETEAOIMPORTAR") &&
                        sessao.UFFilialAtual.trimmed() == u"DF" && e.colunaCliente("ESTADOENT") == u"DF";
    e.cab.vendedor.texto = vendedorOrc;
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
    if (!vendedorOrc.isEmpty()) {
        const db::Resultado v =
            c.consultar(S("SELECT COMISSAO FROM VENDEND WHERE CODVENDEDOR = :V AND ATIVO = 'S'"),
                        {{S("V"), vendedorOrc}});
        if (!v.vazio())
            e.cab.comissao.texto = formata(v.primeira().decimal(u"COMISSAO"));
    }
    if (e.cab.data.vazio() || e.cab.data.texto.contains(u"  /"))
        e.cab.data.texto = sessao.dataMovimento().toString(S("dd/MM/yyyy"));
    // 13.1 The charges.
    const Decimal freteOrc = orc.decimal(u"FRETE"), taxa = orc.decimal(u"TAXASERVICO");
    Decimal frete, outras;
    if (!shell::FParametroSim(c, "PARANF", "FRETEORCAMENTODESPACESSORIAS")) {
        outras = taxa;
        if (!rateia)
            frete = freteOrc;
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
            outras = X;
        else
            e.cab.descontoVlr.texto = formata(X.abs());
    }
    // 13.2 The quote's own instalments, else its term.
    const db::Resultado parcelas = pedidos::FLe(c, pedidos::Tabela::Parcelas, {filial, S("99"), Q});
    if (parcelas.vazio())
        e.cab.prazo.texto = prazoOrc;
    // 14. The items to write, with their taxes, CFOP and stock rules: nothing is written yet.
    const bool escolhidos = shell::FParametroSim(c, "PARANF", "IMPORTCOMPITENS");
    const QString acao = shell::FValorParametro(c, "PARATLM", "ACAONFSEMESTOQUE").trimmed();
    const int decQtd = shell::FValorParametro(c, "PARATLM", "DECIMAISQTDEDIGNF").toInt();
    const bool emTransito = shell::FParametroSim(c, "PARATLM", "ESTOQUEEMTRANSITO");
    const OperacaoNf op = e.operacao.value_or(OperacaoNf{});
    const bool importaCfop = shell::FParametroSim(c, "PARANF", "IMPORTACFOPORCPDV");
    const bool doisCfops = !e.cab.cfopCabec.mid(5, 1).trimmed().isEmpty();
    struct Fonte
    {
        QString codEmpresa, codProd, codGrade, seriais;
        Decimal quantidade, precoUnit, descontoVlr;
    };
    std::vector<Fonte> fontes;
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
    ImpostosImportacao impostos(c, e, clienteOrc);
    ProdutosAutorizados &autorizados = e.ProdutosAutoriz();
    std::vector<ItemImportado> itens;
    auto compProd = [&](const QString &empresa, const QString &prod,
                        const QString &grade) -> std::optional<db::Linha> {
        const db::Resultado r = c.consultar(S("SELECT ESTOQUE, QUANTBLOQUEADA, ESTOQUECONSIG FROM COMPPROD "
                                              "WHERE CODEMPRESA = :E AND CODPROD = :P AND "
                                              "CODGRADE = :G"),
                                            {{S("E"), empresa}, {S("P"), prod}, {S("G"), grade}});
        if (r.vazio())
            return std::nullopt;
        return r.primeira();
    };
    auto reservadoNoOrcamento = [&](const QString &prod, const QString &grade) {
        return c
            .consultar(S("SELECT SUM(I.QUANTIDADE) AS Q FROM RESERVASI I JOIN RESERVASC C ON C.CODRESERVA = "
                         "I.CODRESERVA WHERE C.CODEMPRESA = :E AND C.CODORC = :O AND I.CODPROD = :P AND "
                         "I.CODGRADE = "
                         ":G AND (I.BAIXADO IS NULL OR I.BAIXADO <> 'S')"),
                       {{S("E"), filial}, {S("O"), Q}, {S("P"), prod}, {S("G"), grade}})
            .primeira()
            .decimal(u"Q");
    };
    try {
        for (const Fonte &f : fontes) {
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
            const bool servico = p->texto(u"TIPOPROD").trimmed() == u"S";
            if (!f.codProd.startsWith(u'P') && !f.codProd.startsWith(u'S') && !servico &&
                op.sim("ATUALEST") && acao != u"I") {
                const QString G = int(p->inteiro(u"GRADE")) == 2 ? S("0000") : f.codGrade;
                const std::optional<db::Linha> linha = compProd(f.codEmpresa, f.codProd, G);
                if (!linha) {
                    avisos.push_back({shell::TipoMensagem::Aviso,
                                      S("Não localizou registro de estoque para o produto ") + f.codProd +
                                          (escolhidos ? S(" do Orçamento ") : S("\r") + S(" do Orçamento ")) +
                                          Q + S(".") + S("\r") + S("Este produto não será gravado.")});
                    continue;
                }
                QString P = f.codProd;
                Decimal N = f.quantidade;
                const QString baixa = p->texto(u"CODPRODBAIXA").trimmed();
                if (!baixa.isEmpty() && !p->decimal(u"FATORCONVBAIXA").zero()) {
                    P = baixa;
                    N = FConverteParaBaixa(f.codProd, f.quantidade, p->decimal(u"FATORCONVBAIXA"),
                                           p->texto(u"MULTDIVBAIXA").trimmed());
                }
                if (tp != u"A") {
                    const QString G2 = escolhidos ? G : S("0000");
                    std::optional<db::Linha> linhaP = P == f.codProd ? linha : compProd(filial, P, G2);
                    if (P != f.codProd && !linhaP) {
                        avisos.push_back(
                            {shell::TipoMensagem::Aviso,
                             S("O Produto \"") + f.codProd + S("\" baixa no \"") + P + S("\",") + S("\r") +
                                 S("porém este último não foi localizado registro de estoque!")});
                        continue;
                    }
                    if (!op.sim("DEVCONSIGNAOVEND")) {
                        const Decimal livre = FEstoqueLivre(linhaP->decimal(u"ESTOQUE"),
                                                            linhaP->decimal(u"QUANTBLOQUEADA"), emTransito) +
                                              reservadoNoOrcamento(P, G2);
                        if (shell::FArredonda(decQtd, livre) < shell::FArredonda(decQtd, N) &&
                            !autorizados.FQteProdAutorizada(P, G2, N, decQtd, false)) {
                            if (acao == u"A") {
                                avisos.push_back({shell::TipoMensagem::Aviso,
                                                  S("Não há estoque disponível para o produto ") + P +
                                                      S(" do Orçamento ") + Q + S(".")});
                            } else if (acao == u"B") {
                                avisos.push_back(
                                    {shell::TipoMensagem::Aviso,
                                     S("A Configuração da NF está para bloquear produto sem estoque.\rO "
                                       "produto ") +
                                         P + S(" do Orçamento ") + Q + S(", ") +
                                         S("não possui estoque e não será importado.")});
                                continue;
                            } else if (acao == u"S") {
                                if (!autorizados.FAutorizQteProd(P, G2, N, decQtd, false, [&] {
                                        return passos.autorizaQuantidade &&
                                               passos.autorizaQuantidade(P, G2, N);
                                    }))
                                    continue;
                                // Let past stock: invoicing asks its release again when it opens.
                                e.ProdutosSemEst().PLogaQuantProd(P, N, G2);
                            }
                        }
                    }
                }
                if (op.sim("DEVCONSIGNAOVEND")) {
                    const Decimal M = shell::FArredonda(6, linha->decimal(u"ESTOQUECONSIG") -
                                                               linha->decimal(u"QUANTBLOQUEADA"));
                    if (shell::FArredonda(6, f.quantidade) > M) {
                        avisos.push_back(
                            {shell::TipoMensagem::Informacao,
                             (escolhidos
                                  ? S("A quantidade máxima deste produto que pode ser devolvida é de ")
                                  : S("A Quantidade máxima deste produto que pode ser Devolvida é de ")) +
                                 shell::FFormataNumero(S("###,###,##0.00"), M) +
                                 S(" (na unidade de saída padrão)!")});
                        continue;
                    }
                }
            }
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
            if (importaCfop && doisCfops) {
                const QString cfopProduto = e.colunaCliente("ESTADO") != sessao.UFFilialAtual.trimmed()
                                                ? p->texto(u"CFOPFORAUF")
                                                : p->texto(u"CFOPDENTROUF");
                it.cfop = FCFOPPadraoProduto(cfopProduto, e.cab.cfopCabec, e.cab.cfopCabec2);
            }
            it.unidade = p->texto(u"UNIDADESAIDA").trimmed();
            it.precoTabela = p->decimal(u"PRECO");
            it.csosn = escolhidos ? QString() : imp.codCsosn;
            it.controlaLote = p->texto(u"CONTROLELOTE").trimmed() == u"S";
            it.codEmpresaOrigem = f.codEmpresa;
            it.seriais = f.seriais;
            itens.push_back(it);
        }
    } catch (const shell::ErroNegocio &x) {
        ResultadoImportacao r = recusa(kMsgErroImportacaoOrcamento + x.texto());
        r.cancelaCabecalho = true;
        return falha(r);
    }
    if (importaCfop && doisCfops)
        confirmaCfops(e, itens, passos);
    // 20. The lots are chosen before anything is written; a dialog left writes none.
    std::unique_ptr<estoque::TColProdsLotes> lotes;
    if (par.controleLote) {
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
            lotes = passos.informaLotes(e);
    }
    // One transaction: the header, the items and everything that goes with them.
    const CabecalhoNf antes = e.cab;
    const bool usarLog = par.usarLog;
    const bool finaliza = shell::FParametroSim(c, "PARATLM", "FINALIZAORCNF");
    const bool tres = shell::FParametroSim(c, "PARANF", "PRODUTO3DESCRICOES");
    const QString feed = shell::FValorParametro(c, "PARACAD", "CODIGOFEED1");
    auto grava = [&](const QString &numero) {
        shell::PExecutaUnidade(c, [&] {
            e.cab = antes;
            if (!numero.isEmpty())
                e.cab.pedido.texto = numero;
            const QString pedido = e.cab.pedido.texto.trimmed();
            e.opcaoCab = shell::ModoTela::Inclusao;
            PGravaCamposPedidoC(e);
            const db::EscopoTransacao escopo(c, S("FImportaOrcamento"));
            pedidos::FAltera(escopo, pedidos::Tabela::Cabecalho, {filial, S("51"), pedido},
                             {{S("CODPEDIDOIMPORTADO"), Q},
                              {S("TIPOPEDIDOIMPORTADO"), S("99")},
                              {S("CODORC"), Q},
                              {S("CODEMPRESAORC"), B},
                              {S("FRETE"), frete},
                              {S("OUTRASDESPESAS"), outras},
                              {S("VLRACRESCIMO"), std::int64_t(0)},
                              {S("TIPOFRETE"), frete.zero() ? S("1") : S("2")}});
            if (!parcelas.vazio()) {
                QStringList cols;
                for (int n = 1; n <= 24; ++n)
                    cols << S("VENCPARC%1").arg(n, 2, 10, QLatin1Char('0'))
                         << S("VLRPARC%1").arg(n, 2, 10, QLatin1Char('0'));
                pedidos::PCopia(escopo, pedidos::Tabela::Parcelas, {filial, S("99"), Q},
                                {filial, S("51"), pedido}, cols);
            }
            TotaisAdiados totais(c, filial, pedido, clienteOrc);
            for (const ItemImportado &i : itens) {
                PInsereItemImportado(c, filial, pedido, clienteOrc, i);
                if (!escolhidos)
                    for (const db::Linha &k :
                         c.consultar(S("SELECT CODPROD, QUANTIDADE, PRECOUNIT FROM ORCITENSKIT WHERE "
                                       "CODEMPRESA = :E AND CODORC "
                                       "= :O AND CODKIT = :K"),
                                     {{S("E"), i.codEmpresaOrigem}, {S("O"), Q}, {S("K"), i.codProd}}))
                        c.executar(
                            S("INSERT INTO BAIXANF (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, "
                              "QUANTIDADE, PRECOVENDA) VALUES (:E, '51', :P, :K, :C, :Q, :V)"),
                            {{S("E"), filial},
                             {S("P"), pedido},
                             {S("K"), i.codProd},
                             {S("C"), k.texto(u"CODPROD").trimmed()},
                             {S("Q"), k.valor(u"QUANTIDADE")},
                             {S("V"), k.valor(u"PRECOUNIT")}});
                PCopiaDescricaoPrdNCad(c, {i.codEmpresaOrigem, S("99"), Q}, {filial, S("51"), pedido},
                                       i.codProd, tres);
                if (usarLog)
                    shell::PGravaMovLog(c, sessao, S("PEDIDOI"),
                                        filial + S("51") + pedido + clienteOrc + i.codProd + i.codGrade,
                                        S("I"));
                // The serials chosen in the dialog are the order's with the rest of it.
                for (const QString &serie : listaSeriais(i.seriais))
                    c.executar(S("UPDATE CONTSER SET DOCTORESERVA = :P, TIPODOCRESERVA = '51' WHERE "
                                 "CODEMPRESA = :E AND "
                                 "CODPROD = :PR AND TIPOMOV < '50' AND MOVATUAL = 'S' AND NUMSERIE = :S"),
                               {{S("P"), pedido}, {S("E"), filial}, {S("PR"), i.codProd}, {S("S"), serie}});
            }
            totais.totaliza();
            PExcluiReservaOrc(c, filial, Q);
            if (finaliza && !FOrcamentoNoCaixa(c, Q, B))
                c.executar(S("UPDATE ORCCABE SET CODIGOFEED = :F WHERE CODEMPRESA = :E AND CODORC = :O"),
                           {{S("F"), feed}, {S("E"), B}, {S("O"), Q}});
            if (lotes)
                for (int n = 0; n < lotes->FQuantidade(); ++n) {
                    const estoque::TProdColLotes *pl = lotes->FRetornaItem(n);
                    c.executar(
                        S("DELETE FROM MVLOTES WHERE CODEMPRESA = :E AND TIPOMOV = :T AND DOCUMENTO = :P AND "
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
            if (passos.falhaTeste)
                passos.falhaTeste();
        });
    };
    try {
        const bool numera =
            par.numerarPedAuto == u"S" || (par.numerarPedAuto != u"N" && antes.pedido.vazio());
        if (numera)
            e.cab.pedido.texto =
                FGravaPedidoNumerado(c, e.conexaoNf(), filial, !par.numeracaoSemConferencia, grava);
        else
            grava({});
    } catch (const shell::ErroNegocio &x) {
        e.cab = antes;
        ResultadoImportacao r = recusa(kMsgErroImportacaoOrcamento + x.texto());
        r.cancelaCabecalho = true;
        return falha(r);
    } catch (const db::ErroBanco &x) {
        e.cab = antes;
        ResultadoImportacao r = recusa(kMsgErroImportacaoOrcamento + x.mensagem());
        r.cancelaCabecalho = true;
        return falha(r);
    }
    (void)cliente;
    // The instalments of the quote are the order's plan.
    if (!parcelas.vazio())
        for (int n = 0; n < 24; ++n) {
            const QString nn = QString::number(n + 1).rightJustified(2, u'0');
            const QDate venc = parcelas.primeira().data(S("VENCPARC") + nn);
            e.plano[std::size_t(n)].vencimento =
                venc.isValid() ? venc.toString(S("dd/MM/yyyy")) : S("  /  /    ");
            e.plano[std::size_t(n)].valor = parcelas.primeira().decimal(S("VLRPARC") + nn);
        }
    const QString numero = e.cab.pedido.texto;
    e.FAbrePedidoC(numero);
    e.opcaoCab = shell::ModoTela::Consulta;
    e.VoltaConsCab();
    e.OrcamentoImportado = true;
    ResultadoImportacao r;
    r.avisos = avisos;
    r.importado = true;
    return r;
}

} // namespace faturamento
