#include "ImportaPdvNF.h"

#include "billing/digitacao/CabecalhoEntrada.h"
#include "billing/digitacao/ImportacaoComum.h"
#include "billing/digitacao/ImportacaoEntrada.h"
#include "billing/digitacao/LiberacaoEntrada.h"
#include "billing/digitacao/NumeracaoPedido.h"
#include "billing/regras/EstoqueEntrada.h"
#include "orders/Pedidos.h"
#include "pdv/KitsPdv.h"
#include "products/LocalizaPorChave.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Erros.h"
#include "shell/db/EscopoTransacao.h"
#include "shell/db/Transacoes.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/inicio/Sondas.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace faturamento {

namespace {

using importacao::confirmaCfops;
using importacao::daRecusa;
using importacao::FCfopDoProduto;
using importacao::FChecaClienteFonte;
using importacao::FConfereClienteFonte;
using importacao::FConfereMesmoCliente;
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

shell::Recusa podeImportar(DigitacaoPedido &e, bool cupom)
{
    ResultadoCampo op = CodOperExit2(e, SaidaCampo::Gravacao);
    if (op.recusada() && !e.cab.operacao.vazio())
        return op;
    if (e.cab.operacao.vazio())
        return shell::Recusa::de(cupom ? S("Antes de importar o cupom, informe o código da operação!")
                                       : S("Antes de importar o PDV, informe o código da operação!"),
                                 S("CodOper"))
            .limpando();
    if (e.TipoOperacaoAtual == u"C") {
        e.cab.operacao.texto.clear();
        return shell::Recusa::de(cupom ? S("Este tipo de operação não pode importar cupons!")
                                       : S("Este tipo de operação não pode importar PDV's!"),
                                 S("CodOper"))
            .limpando();
    }
    if (e.cab.data.vazio() || e.cab.data.texto.contains(u"  /"))
        return shell::Recusa::de(cupom ? S("Antes de importar o cupom, informe a data do pedido!")
                                       : S("Antes de importar o PDV, informe a data do pedido!"),
                                 S("DataPedido"))
            .limpando();
    if (cupom && e.operacao && (e.operacao->sim("ATUALEST") || e.operacao->sim("GERAREC"))) {
        e.cab.operacao.texto.clear();
        return shell::Recusa::
            de(S("O Tipo de operação não é válido para importação de cupons fiscais.\rPara importar um "
                 "cupom, "
                 "escolha um Tipo de Operação que não atualiza o estoque\re que não gera receber, pois, do "
                 "contrário, estas informações poderiam ficar duplicadas!"),
               S("CodOper"))
                .limpando();
    }
    if (e.cab.pedido.habilitado && e.cab.pedido.vazio())
        return shell::Recusa::de(cupom ? S("Antes de importar o cupom informe o número do pedido!")
                                       : S("Antes de importar o PDV, informe o número do pedido!"),
                                 S("CodPedido"));
    return {};
}

bool acima(const db::Linha &l, std::initializer_list<const char *> colunas)
{
    for (const char *c : colunas)
        if (l.decimal(QString::fromLatin1(c)) > Decimal())
            return true;
    return false;
}

bool pedidoExiste(DigitacaoPedido &e)
{
    const QString n = e.cab.pedido.texto.trimmed();
    return !n.isEmpty() && !pedidos::FLe(e.conexao(), pedidos::Tabela::Cabecalho,
                                         {e.sessao().CodEmpresaAtual, S("51"), shell::FZeroEsquerda(n, 8)})
                                .vazio();
}

} // namespace

shell::Recusa FPodeImportarPDV(DigitacaoPedido &e)
{
    return podeImportar(e, false);
}

shell::Recusa FPodeImportarECF(DigitacaoPedido &e)
{
    return podeImportar(e, true);
}

bool FPDVUsouCredito(db::Conexao &c, const QString &codEmpresa, const QString &codPedido)
{
    return !c.consultar(S("SELECT FIRST 1 1 AS X FROM CREDITOS WHERE TIPODOCUMENTOBAIXA = '55' AND "
                          "DOCUMENTOBAIXA = :P "
                          "AND CODEMPRESA = :E"),
                        {{S("P"), codPedido}, {S("E"), codEmpresa}})
                .vazio();
}

bool FPDVFormaNaoSuportada(db::Conexao &c, const QString &codEmpresa, const QString &codPedido)
{
    const db::Resultado r = c.consultar(
        S("SELECT F.VLRCARTAO, F.VLRCHEQUE, F.VLRCHPREDATADO, F.VLRCONVENIO, F.VLRFINANC, P.DESCONTOTROCA "
          "FROM ENCEFAT F JOIN PEDIDOC P ON P.CODEMPRESA = F.CODEMPRESA AND P.TIPOPEDIDO = F.TIPOPEDIDO AND "
          "P.CODPEDIDO = F.CODPEDIDO AND P.CODCLIENTE = F.CODCLIENTE WHERE F.CODEMPRESA = :E AND "
          "F.TIPOPEDIDO = '55' AND F.CODPEDIDO = :P"),
        {{S("E"), codEmpresa}, {S("P"), codPedido}});
    if (!r.vazio() && acima(r.primeira(), {"VLRCARTAO", "VLRCHEQUE", "VLRCHPREDATADO", "VLRCONVENIO",
                                           "VLRFINANC", "DESCONTOTROCA"}))
        return true;
    return !c.consultar(S("SELECT FIRST 1 1 AS X FROM MOVIBAN WHERE CODEMPRESA = :E AND NUMDOCORIG = :D"),
                        {{S("E"), codEmpresa}, {S("D"), S("55") + codPedido}})
                .vazio();
}

bool FPDVReceberComOutraForma(db::Conexao &c, const QString &codEmpresa, const QString &codPedido)
{
    const db::Resultado r =
        c.consultar(S("SELECT * FROM ENCEFAT WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' AND "
                      "CODPEDIDO = :P"),
                    {{S("E"), codEmpresa}, {S("P"), codPedido}});
    return !r.vazio() && r.primeira().decimal(u"VLRRECEBER") > Decimal() &&
           acima(r.primeira(),
                 {"VLRCARTAO", "VLRCHEQUE", "VLRCHPREDATADO", "VLRCONVENIO", "VLRDINHEIRO", "VLRFINANC"});
}

QString FPedidoImportadoCupom(const QString &pdv, const QString &cupom)
{
    return pdv.trimmed().right(2) + shell::FZeroEsquerda(cupom.trimmed(), 6);
}

DescontoCupom FDescontoCupom(const Decimal &vlrDesconto, const Decimal &vlrAcrescimo)
{
    const Decimal d = vlrDesconto - vlrAcrescimo;
    if (d >= Decimal())
        return {d, Decimal()};
    return {Decimal(), -d};
}

DescontoRepartido FRepartaDescontoCupom(const Decimal &desconto, const Decimal &totalPedido,
                                        const Decimal &descontoVlr)
{
    const Decimal B = totalPedido + descontoVlr;
    if (B.zero())
        return {Decimal(), desconto};
    const Decimal perc = shell::FTruncaDecimais(2, desconto / B * 100);
    return {perc, desconto - perc * B / 100};
}

namespace {

// A counter order's line as imported: net of the exchange order, one per product and grade.
struct LinhaPdv
{
    QString codProd, codGrade, csosn;
    Decimal quantidade, valor, desconto, comissao;
};

// The items net of the exchange order, one line per product and grade (repeated lines summed), each at
// the weighted average of its unit price and discount.
std::vector<LinhaPdv> linhasDoPdv(db::Conexao &c, const QString &empresa, const QString &numero,
                                  const QString &troca)
{
    std::vector<LinhaPdv> linhas;
    auto soma = [&](const QString &n, int sinal) {
        for (const db::Linha &i : pedidos::FLe(c, pedidos::Tabela::Itens, {empresa, S("55"), n}, {},
                                               {S("CODPROD"), S("CODGRADE")})) {
            const QString prod = i.texto(u"CODPROD").trimmed(), grade = i.texto(u"CODGRADE").trimmed();
            auto it = std::find_if(linhas.begin(), linhas.end(), [&](const LinhaPdv &l) {
                return l.codProd == prod && l.codGrade == grade;
            });
            const Decimal q = i.decimal(u"QUANTIDADE");
            if (sinal < 0) {
                if (it != linhas.end())
                    it->quantidade -= q;
                continue;
            }
            if (it == linhas.end()) {
                linhas.push_back({prod, grade, i.texto(u"CODCSOSN").trimmed(), q, q * i.decimal(u"PRECOUNIT"),
                                  q * i.decimal(u"DESCONTOVLR"), i.decimal(u"COMISSAOPERC")});
            } else {
                it->quantidade += q;
                it->valor += q * i.decimal(u"PRECOUNIT");
                it->desconto += q * i.decimal(u"DESCONTOVLR");
            }
        }
    };
    soma(numero, 1);
    for (LinhaPdv &l : linhas)
        if (!l.quantidade.zero()) {
            l.valor = l.valor.dividido(l.quantidade, 6);
            l.desconto = l.desconto.dividido(l.quantidade, 6);
        }
    if (!troca.isEmpty())
        soma(troca, -1);
    return linhas;
}

// The stock of the lines (PARATLM.ACAONFSEMESTOQUE): what is short is said, blocks the import or asks
// one password for the list. A refusal when it stops, `importa` false when the release was not given.
struct EstoquePdv
{
    std::optional<ResultadoImportacao> recusa;
    bool importa = true;
};
EstoquePdv confereEstoquePdv(DigitacaoPedido &e, const std::vector<LinhaPdv> &linhas,
                             const QString &empresaPdv, const QString &numeroPdv, const QString &acao,
                             const QString &porFilial, const PassosImportacao &passos,
                             std::vector<shell::Aviso> &avisos)
{
    db::Conexao &c = e.conexao();
    const QString tp = e.TipoOperacaoAtual;
    ProdutosSemEstoque sem;
    for (const LinhaPdv &l : linhas) {
        if (l.codProd.startsWith(u'P') || l.codProd.startsWith(u'S') || l.quantidade <= Decimal())
            continue;
        FVerificaEst(c, e.sessao().CodEmpresaAtual, acao, tp, porFilial, {empresaPdv, numeroPdv}, l.codProd,
                     l.codGrade, l.quantidade, sem);
    }
    avisos.insert(avisos.end(), sem.avisos.begin(), sem.avisos.end());
    // What this import found short joins the entry's list (a later check of a product replaces it).
    if (acao != u"B")
        for (const ProdutoSemEstoque &l : sem.linhas)
            e.ProdutosSemEst().PLogaQuantProd(l.codProd, l.quantidade, l.codGrade);
    if (sem.linhas.empty())
        return {};
    if (acao == u"A") {
        avisos.push_back({shell::TipoMensagem::Informacao,
                          S("O(s) Produto(s): ") + sem.lista() + S("\r") +
                              S("não possui(em) estoque suficiente para cobrir a demanda do pedido.")});
    } else if (acao == u"B") {
        return {recusa(S("A configuração da NF está para bloquear produto sem estoque.\rO(s) Produto(s): ") +
                           sem.lista() + S("\r") +
                           S("não possui(em) estoque suficiente e a importação será cancelada."),
                       shell::TipoMensagem::Informacao),
                false};
    } else if (acao == u"S") {
        // One password for the list; what it releases lasts as long as the entry.
        std::vector<QuantidadeProduto> lista;
        for (const ProdutoSemEstoque &l : sem.linhas)
            lista.push_back({l.codProd, l.codGrade, l.quantidade});
        const int decimais = shell::FValorParametro(c, "PARATLM", "DECIMAISQTDEDIGNF").toInt();
        const auto kit = [&](const QString &p) { return !pdv::FComponentesKitPadrao(c, p).empty(); };
        if (e.ProdutosAutoriz().FAutorizQteProds(lista, decimais, kit, false))
            return {};
        // Asked by the form, which runs the import again with the answer.
        const LiberacaoImportacao *dada = FLiberacaoDada(passos, lista.front());
        if (!dada)
            return {FPedeLiberacao(lista.front()), false};
        if (!e.ProdutosAutoriz().FAutorizQteProds(lista, decimais, kit,
                                                  dada->senha && FSenhaAutorizEntrada(c, *dada->senha)))
            return {std::nullopt, false};
    }
    return {};
}

// The payment checks of a counter order brought in by an operation that makes receivables.
std::optional<ResultadoImportacao> conferePagamentosPdv(db::Conexao &c, const db::Linha &pdv,
                                                        const QString &empresaPdv, const QString &numeroPdv)
{
    if (FPDVFormaNaoSuportada(c, empresaPdv, numeroPdv))
        return recusa(S("O pedido informado possui formas de pagamento que não são suportadas pela rotina de "
                        "Digitação/Emissão de NF, por este motivo a sua importação não será permitida."));
    const std::optional<cadastros::OperacaoCadastrada> opPdv =
        cadastros::FOperacaoCadastrada(c, pdv.texto(u"CODOPER").trimmed());
    if (opPdv && opPdv->geraRec.trimmed() == u"S" && FPDVReceberComOutraForma(c, empresaPdv, numeroPdv))
        return recusa(
            S("O PDV não será importado, porque existe pagamento com receber e outra forma de pagamento."));
    return std::nullopt;
}

// The header from the counter order; one that closed a service order keeps its instalments under it.
void cabecalhoDoPdv(DigitacaoPedido &e, const db::Linha &pdv, const Fonte &fonte, const QString &empresaPdv,
                    const QString &numeroPdv, const Decimal &dv, const Decimal &dp)
{
    db::Conexao &c = e.conexao();
    if (!pdv.texto(u"CODTVENDA").trimmed().isEmpty())
        e.cab.tipoVenda.texto = pdv.texto(u"CODTVENDA").trimmed();
    e.cab.transportadora.texto = pdv.texto(u"CODTRANSPT").trimmed();
    e.cab.prazo.texto = fonte.prazo;
    e.cab.vendedor.texto = fonte.vendedor;
    e.cab.descontoVlr.texto = formata(dv > Decimal() ? dv : Decimal());
    e.cab.descontoPerc.texto = formata(dp > Decimal() ? dp : Decimal());
    QString idOS;
    shell::FIdOrdemServico(c, S("55"), numeroPdv, fonte.cliente, empresaPdv, idOS);
    const db::Resultado parc =
        pedidos::FLe(c, pedidos::Tabela::Parcelas,
                     {empresaPdv, idOS.isEmpty() ? S("55") : S("OS"),
                      idOS.isEmpty() ? numeroPdv : shell::FZeroEsquerda(idOS.trimmed(), 8)});
    if (!parc.vazio()) {
        Decimal total;
        for (int n = 1; n <= 24; ++n)
            total += parc.primeira().decimal(S("VLRPARC%1").arg(n, 2, 10, QLatin1Char('0')));
        if (total > Decimal())
            e.cab.prazo.texto.clear();
    }
    e.ObsPedido1 = pdv.texto(u"OBSERVACAO1").trimmed();
    e.ObsPedido2 = pdv.texto(u"OBSERVACAO2").trimmed();
    e.ObsPedido3 = pdv.texto(u"OBSERVACAO3").trimmed();
    e.cab.observacao.texto = e.ObsPedido1;
}

// What the counter order's transaction writes besides the header: the counter order marked, the
// order's import fields, each item with its kit components, prescriptions and descriptions.
void gravaPdv(DigitacaoPedido &e, const db::Linha &pdv, const QString &empresaPdv, const QString &numeroPdv,
              const QString &clientePdv, const std::vector<ItemImportado> &itens, bool receituario, bool tres,
              const PassosImportacao &passos, const QString &pedido)
{
    db::Conexao &c = e.conexao();
    const QString filial = e.sessao().CodEmpresaAtual;
    const Decimal frete = pdv.decimal(u"FRETE");
    const db::EscopoTransacao escopo(c, S("FImportaPDV"));
    pedidos::FAltera(escopo, pedidos::Tabela::Cabecalho, {empresaPdv, S("55"), numeroPdv},
                     {{S("STATUSPEDIDO"), S("02")}});
    pedidos::FAltera(escopo, pedidos::Tabela::Cabecalho, {filial, S("51"), pedido},
                     {{S("FRETE"), frete},
                      {S("TIPOFRETE"), frete.zero() ? S("1") : S("2")},
                      {S("CODPEDIDOIMPORTADO"), numeroPdv},
                      {S("CODEMPRESAIMPORTADO"), empresaPdv},
                      {S("TIPOPEDIDOIMPORTADO"), S("55")},
                      {S("VLRACRESCIMO"), std::int64_t(0)},
                      {S("OBSERVACAO1"), pdv.valor(u"OBSERVACAO1")},
                      {S("OBSERVACAO2"), pdv.valor(u"OBSERVACAO2")},
                      {S("OBSERVACAO3"), pdv.valor(u"OBSERVACAO3")}});
    TotaisAdiados totais(c, filial, pedido, clientePdv);
    for (const ItemImportado &i : itens) {
        PGravaComponentesImportados(
            c, filial, pedido, i.codProd,
            c.consultar(S("SELECT CODPROD, QUANTIDADE, PRECOUNIT FROM PEDIDOIKIT WHERE CODEMPRESA = "
                          ":E AND CODPEDIDO = "
                          ":P AND TIPOPEDIDO = '55' AND CODKIT = :K"),
                        {{S("E"), empresaPdv}, {S("P"), numeroPdv}, {S("K"), i.codProd}}));
        if (receituario)
            c.executar(S("INSERT INTO PEDIDOIRECEITUARIO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, "
                         "CODGRADE, "
                         "NUMRECEITUARIO) SELECT :E, '51', :P, CODPROD, CODGRADE, NUMRECEITUARIO FROM "
                         "PEDIDOIRECEITUARIO WHERE CODEMPRESA = :EO AND TIPOPEDIDO = '55' AND CODPEDIDO = "
                         ":PO "
                         "AND CODPROD = :PR AND CODGRADE = :G"),
                       {{S("E"), filial},
                        {S("P"), pedido},
                        {S("EO"), empresaPdv},
                        {S("PO"), numeroPdv},
                        {S("PR"), i.codProd},
                        {S("G"), i.codGrade}});
        PInsereItemImportado(c, filial, pedido, clientePdv, i);
        PCopiaDescricaoPrdNCad(c, {empresaPdv, S("55"), numeroPdv}, {filial, S("51"), pedido}, i.codProd,
                               tres);
        if (e.parametros().usarLog)
            shell::PGravaMovLog(c, e.sessao(), S("PEDIDOI"),
                                filial + S("51") + pedido + clientePdv + i.codProd, S("I"));
    }
    totais.totaliza();
    if (passos.falhaTeste)
        passos.falhaTeste();
}

} // namespace

ResultadoImportacao FImportaPDV(DigitacaoPedido &e, const shell::Respostas &respostas,
                                const PassosImportacao &passos)
{
    respostas.recomeca();
    const QString empresaPdv = e.CodEmpresaImpPDV(), numeroPdv = e.CodPedidoImpPDV();
    const QString tipoPdv = e.TipoPedidoImpPDV();
    e.defineImportacaoPDV({}, {}, {}); // consumed once, whatever comes of it
    if (numeroPdv.trimmed().isEmpty())
        return {};
    db::Conexao &c = e.conexao();
    const ParametrosEntrada &par = e.parametros();
    const QString filial = e.sessao().CodEmpresaAtual;
    const OperacaoNf op = e.operacao.value_or(OperacaoNf{});
    std::vector<shell::Aviso> avisos;
    auto falha = [&](ResultadoImportacao r) {
        r.avisos.insert(r.avisos.begin(), avisos.begin(), avisos.end());
        return r;
    };
    const bool geraRec = op.sim("GERAREC");
    if (geraRec && FPDVUsouCredito(c, empresaPdv, numeroPdv))
        return recusa(S("PDV não será importado, porque o pedido utilizou crédito do cliente."));
    const db::Resultado pdvR = pedidos::FLe(c, pedidos::Tabela::Cabecalho, {empresaPdv, S("55"), numeroPdv});
    if (pdvR.vazio())
        return {};
    const db::Linha pdv = pdvR.primeira();
    const Fonte fonte{S("PDV"), kMsgErroImportacaoPdv, pdv.texto(u"CODCLIENTE").trimmed(),
                      pdv.texto(u"CODVENDEDOR").trimmed(), pdv.texto(u"CODPRAZO").trimmed()};
    const QString &clientePdv = fonte.cliente;
    if (std::optional<ResultadoImportacao> r = FConfereClienteFonte(e, fonte))
        return *r;
    if (geraRec)
        if (std::optional<ResultadoImportacao> r = conferePagamentosPdv(c, pdv, empresaPdv, numeroPdv))
            return *r;
    const QString tp = e.TipoOperacaoAtual;
    if (shell::Recusa r =
            FValidaItensOperacao(c, empresaPdv, numeroPdv, OrigemImportacao::PDV, {}, tp, par.usaNFSe))
        return daRecusa(r);
    const std::vector<LinhaPdv> linhas =
        linhasDoPdv(c, empresaPdv, numeroPdv, pdv.texto(u"CODPEDIDOTROCA").trimmed());
    // Stock of the items.
    const QString acao = shell::FValorParametro(c, "PARATLM", "ACAONFSEMESTOQUE").trimmed();
    const QString porFilial = shell::FValorParametro(c, "PARAFAT", "PRECOPORFILIAL");
    if (op.sim("ATUALEST") && acao != u"I" && tp != u"A") {
        const EstoquePdv estoque =
            confereEstoquePdv(e, linhas, empresaPdv, numeroPdv, acao, porFilial, passos, avisos);
        if (estoque.recusa && estoque.recusa->pedeLiberacao) {
            // Nothing was written: the counter order stays pending for the run with the answer.
            e.defineImportacaoPDV(empresaPdv, numeroPdv, tipoPdv);
            return *estoque.recusa;
        }
        if (estoque.recusa)
            return falha(*estoque.recusa);
        if (!estoque.importa)
            return falha({});
    }
    PAvisaVendedorEPrazo(e, fonte, avisos);
    if (!pdv.decimal(u"VLRACRESCIMO").zero()) {
        const QString pergunta =
            S("O PDV informado possui acréscimo. Este acréscimo NÃO será importado.\rDeseja "
              "importar o PDV mesmo assim?");
        try {
            if (!respostas.pergunta(pergunta))
                return falha({});
        } catch (const shell::ErroPergunta &) {
            // Nothing was written: the form asks, and the run with the answer finds the counter order
            // still pending (the warnings come then).
            e.defineImportacaoPDV(empresaPdv, numeroPdv, tipoPdv);
            ResultadoImportacao r;
            static_cast<shell::Recusa &>(r) = shell::Recusa::perguntando(pergunta);
            return r;
        }
    }
    const Decimal dv = pdv.decimal(u"DESCONTOVLR"), dp = pdv.decimal(u"DESCONTOPERC");
    if (dv < Decimal() || dp < Decimal())
        PAvisaDescontoNegativo(fonte, avisos);
    if (!pdv.texto(u"CODPEDIDOVENDA").trimmed().isEmpty())
        return falha(recusa(
            S("O PDV Informado é apenas de controle interno do sistema para a troca de mercadorias.")));
    if (shell::Recusa r = FChecaClienteFonte(
            e, clientePdv, S("A importação do PDV ") + numeroPdv + S(" não será efetuada."), avisos))
        return falha(daRecusa(r));
    if (pedidoExiste(e))
        return falha(recusa(kMsgPedidoExisteBanco));
    cabecalhoDoPdv(e, pdv, fonte, empresaPdv, numeroPdv, dv, dp);
    // The items with their taxes and CFOP: a CFOP missing for a CST stops before anything is written.
    ImpostosImportacao impostos(c, e, clientePdv);
    const bool importaCfop = shell::FParametroSim(c, "PARANF", "IMPORTACFOPORCPDV");
    // The operation gives two CFOPs per header field (known before any item was keyed).
    const bool doisCfops = e.CFOPItemObrigatorio || !e.cab.cfopCabec.mid(5, 1).trimmed().isEmpty();
    std::vector<ItemImportado> itens;
    try {
        for (const LinhaPdv &l : linhas) {
            if (l.quantidade <= Decimal())
                continue;
            const std::optional<db::Linha> p = produtos::FProdutoVenda(c, filial, porFilial, l.codProd);
            ItemImportado it;
            it.codProd = l.codProd;
            it.codGrade = l.codGrade;
            it.quantidade = l.quantidade;
            it.precoUnit = l.valor;
            it.descontoVlr = l.desconto;
            it.comissaoPerc = l.comissao;
            it.impostos = impostos.carrega(l.codProd, l.quantidade, l.valor);
            it.cfop = PDefineCFOPPorCST(c, it.impostos.ct, op.coluna("NOP"), op.coluna("NOP2"), l.codProd);
            if (importaCfop && doisCfops && p)
                it.cfop = FCfopDoProduto(e, *p);
            it.csosn = l.csosn.isEmpty() ? it.impostos.codCsosn : l.csosn;
            it.unidade = p ? p->texto(u"UNIDADESAIDA").trimmed() : QString();
            it.precoTabela = p ? p->decimal(u"PRECO") : Decimal();
            it.codEmpresaOrigem = empresaPdv;
            itens.push_back(it);
        }
    } catch (const shell::ErroNegocio &x) {
        return falha(FRecusaFalha(fonte, x.texto()));
    }
    if (importaCfop && doisCfops)
        if (std::optional<ResultadoImportacao> r = confirmaCfops(e, itens, passos)) {
            // Nothing was written: the counter order stays pending for the run with the rows.
            e.defineImportacaoPDV(empresaPdv, numeroPdv, tipoPdv);
            return *r;
        }
    const bool receituario = shell::FParametroSim(c, "PARAFAT", "CONTROLERECEITUARIO");
    const bool tres = shell::FParametroSim(c, "PARANF", "PRODUTO3DESCRICOES");
    const GravacaoImportacao gravado = FGravaImportacao(
        e, fonte, shell::FZeroEsquerda(e.cab.pedido.texto.trimmed(), 8), [&](const QString &pedido) {
            gravaPdv(e, pdv, empresaPdv, numeroPdv, clientePdv, itens, receituario, tres, passos, pedido);
        });
    if (gravado.recusa)
        return falha(*gravado.recusa);
    return FMostraImportado(e, gravado.numero, avisos);
}

ResultadoImportacao FImportaECF(DigitacaoPedido &e, const PassosImportacao &passos)
{
    const QString pedido = e.CaixaCupomImportado();
    e.defineCaixaCupomImportado({}); // consumed once, whatever comes of it
    if (pedido.trimmed().isEmpty())
        return {};
    db::Conexao &c = e.conexao();
    const shell::Sessao &sessao = e.sessao();
    const ParametrosEntrada &par = e.parametros();
    const QString filial = sessao.CodEmpresaAtual;
    const QString pdvNum = pedido.mid(0, 4).trimmed(), cupom = pedido.mid(5, 6).trimmed();
    const OperacaoNf op = e.operacao.value_or(OperacaoNf{});
    std::vector<shell::Aviso> avisos;
    auto falha = [&](ResultadoImportacao r) {
        r.avisos.insert(r.avisos.begin(), avisos.begin(), avisos.end());
        return r;
    };
    const bool porEmpresa = par.encerraPorEmpresa;
    const db::Resultado linhas = c.consultar(
        S("SELECT V.CODPROD, V.CODGRADE, V.ALIQICMS, SUM(V.QUANTIDADE) AS QUANTIDADE, SUM(V.VLRUNIT * "
          "V.QUANTIDADE) AS "
          "VALOR, SUM(V.VLRDESC) AS VLRDESC, SUM(V.TOTALITEM) AS TOTALITEM, E.CODVENDEDOR, E.VLRDESCONTO, "
          "E.VLRACRESCIMO, E.CODCLIENTE, E.CODPRAZO, V.CODEMPRESA FROM VENDPDV V JOIN ENCERRA E ON E.PDV = "
          "V.PDV AND "
          "E.CUPOM = V.CUPOM") +
            (porEmpresa ? S(" AND E.CODEMPRESA = V.CODEMPRESA") : QString()) +
            S(" WHERE V.PDV = :PPDV AND V.CUPOM = :PCUPOM AND (V.CANCELADO = 'N' OR V.CANCELADO IS NULL) AND "
              "(E.CANCELADO = 'N' OR E.CANCELADO IS NULL)") +
            (porEmpresa ? S(" AND V.CODEMPRESA = :PCODEMPRESA") : QString()) +
            S(" GROUP BY V.CODPROD, V.CODGRADE, V.ALIQICMS, E.CODVENDEDOR, E.VLRDESCONTO, E.VLRACRESCIMO, "
              "E.CODCLIENTE, "
              "E.CODPRAZO, V.CODEMPRESA ORDER BY V.CODPROD, V.CODGRADE"),
        porEmpresa
            ? db::ListaParametros{{S("PPDV"), pdvNum}, {S("PCUPOM"), cupom}, {S("PCODEMPRESA"), filial}}
            : db::ListaParametros{{S("PPDV"), pdvNum}, {S("PCUPOM"), cupom}});
    if (linhas.vazio())
        return recusa(S("Cupom não encontrado."), shell::TipoMensagem::Informacao);
    const db::Linha &cab = linhas.primeira();
    Fonte fonte{S("ECF"), kMsgErroImportacaoEcf, cab.texto(u"CODCLIENTE").trimmed(),
                cab.texto(u"CODVENDEDOR").trimmed(), cab.texto(u"CODPRAZO").trimmed()};
    fonte.cancelaCabecalho = false;
    const QString &clienteCupom = fonte.cliente, &vendedor = fonte.vendedor, &prazo = fonte.prazo;
    if (clienteCupom.isEmpty())
        return recusa(S("O cupom fiscal que você deseja importar não é de um cliente cadastrado!"));
    if (std::optional<ResultadoImportacao> r = FConfereMesmoCliente(e, fonte))
        return *r;
    if (shell::Recusa r =
            FChecaClienteFonte(e, clienteCupom, S("A importação do ECF não será efetuada."), avisos))
        return falha(daRecusa(r));
    PAvisaVendedorEPrazo(e, fonte, avisos);
    if (cab.decimal(u"VLRDESCONTO") < Decimal())
        PAvisaDescontoNegativo(fonte, avisos);
    // An order of the number typed stops the import with its message (it used to fail silently).
    if (pedidoExiste(e))
        return falha(recusa(kMsgPedidoExisteBanco));
    const QString tp = e.TipoOperacaoAtual;
    if (shell::Recusa r = FValidaItensOperacao(c, cab.texto(u"CODEMPRESA").trimmed(), pdvNum,
                                               OrigemImportacao::ECF, cupom, tp, par.usaNFSe))
        return falha(daRecusa(r));
    const QString importado = FPedidoImportadoCupom(pdvNum, cupom);
    e.cab.vendedor.texto = vendedor;
    e.cab.prazo.texto = prazo;
    const DescontoCupom d =
        FDescontoCupom(cab.decimal(u"VLRDESCONTO") > Decimal() ? cab.decimal(u"VLRDESCONTO") : Decimal(),
                       cab.decimal(u"VLRACRESCIMO"));
    e.cab.descontoVlr.texto = formata(d.desconto);
    e.cab.descontoPerc.texto = formata(Decimal());
    if (e.cab.prazo.vazio()) {
        const db::Resultado parc = pedidos::FLe(c, pedidos::Tabela::Parcelas, {filial, S("56"), importado});
        Decimal total;
        if (!parc.vazio())
            for (int n = 1; n <= 24; ++n)
                total += parc.primeira().decimal(S("VLRPARC%1").arg(n, 2, 10, QLatin1Char('0')));
        if (total.zero()) {
            const db::Resultado orc = c.consultar(
                S("SELECT O.CODPRAZO FROM PEDIDOC P JOIN ORCCABE O ON O.CODEMPRESA = "
                  "COALESCE(P.CODEMPRESAORC, "
                  "P.CODEMPRESA) AND O.CODORC = P.CODORC WHERE P.CODEMPRESA = :E AND P.TIPOPEDIDO = '56' AND "
                  "P.CODPEDIDO = :P"),
                {{S("E"), filial}, {S("P"), importado}});
            const QString doOrc = orc.vazio() ? QString() : orc.primeira().texto(u"CODPRAZO").trimmed();
            e.cab.prazo.texto = doOrc.isEmpty() ? S("000") : doOrc;
        }
    }
    ImpostosImportacao impostos(c, e, clienteCupom);
    const QString porFilial = shell::FValorParametro(c, "PARAFAT", "PRECOPORFILIAL");
    const bool ipi = tp == u"2" || (tp == u"B" && op.sim("DEVCMP")) || op.sim("IPI");
    std::vector<ItemImportado> itens;
    try {
        for (const db::Linha &l : linhas) {
            ItemImportado it;
            it.codProd = l.texto(u"CODPROD").trimmed();
            it.codGrade = l.texto(u"CODGRADE").trimmed();
            if (std::any_of(itens.begin(), itens.end(), [&](const ItemImportado &x) {
                    return x.codProd == it.codProd && x.codGrade == it.codGrade;
                }))
                continue;
            const std::optional<db::Linha> p = produtos::FProdutoVenda(c, filial, porFilial, it.codProd);
            it.quantidade = l.decimal(u"QUANTIDADE");
            if (it.quantidade.zero())
                continue;
            const Decimal vlrUnit = l.decimal(u"VALOR").dividido(it.quantidade, 6);
            it.impostos = impostos.carrega(it.codProd, it.quantidade, vlrUnit);
            if (!ipi)
                it.impostos.aliqIpi = Decimal();
            else if (p)
                it.impostos.aliqIpi = p->decimal(u"ALIQIPI");
            it.cfop = PDefineCFOPPorCST(c, it.impostos.ct, op.coluna("NOP"), op.coluna("NOP2"), it.codProd);
            it.precoUnit = l.decimal(u"TOTALITEM").dividido(it.quantidade, 6);
            // The unit discount of the grouped lines: their discounts over their quantities.
            it.descontoVlr = l.decimal(u"VLRDESC").dividido(it.quantidade, 6);
            it.unidade = p ? p->texto(u"UNIDADESAIDA").trimmed() : QString();
            it.precoTabela = p ? p->decimal(u"PRECO") : Decimal();
            const db::Resultado cs = pedidos::FLe(c, pedidos::Tabela::Itens, {filial, S("56"), importado},
                                                  {{S("CODPROD"), it.codProd}, {S("CODGRADE"), it.codGrade}});
            const QString csosnVenda = cs.vazio() ? QString() : cs.primeira().texto(u"CODCSOSN").trimmed();
            it.csosn = csosnVenda.isEmpty() ? it.impostos.codCsosn : csosnVenda;
            itens.push_back(it);
        }
    } catch (const shell::ErroNegocio &x) {
        return falha(FRecusaFalha(fonte, x.texto()));
    }
    const GravacaoImportacao gravado = FGravaImportacao(
        e, fonte, shell::FZeroEsquerda(e.cab.pedido.texto.trimmed(), 8), [&](const QString &ped) {
            pedidos::FAltera(db::EscopoTransacao(c, S("FImportaECF")), pedidos::Tabela::Cabecalho,
                             {filial, S("51"), ped},
                             {{S("CODPEDIDOIMPORTADO"), importado},
                              {S("TIPOPEDIDOIMPORTADO"), S("56")},
                              {S("CODEMPRESAIMPORTADO"), cab.texto(u"CODEMPRESA").trimmed()},
                              {S("OUTRASDESPESAS"), d.outrasDespesas},
                              {S("VLRACRESCIMO"), std::int64_t(0)},
                              {S("DESCONTOPERC"), std::int64_t(0)}});
            TotaisAdiados totais(c, filial, ped, clienteCupom);
            for (const ItemImportado &i : itens) {
                PInsereItemImportado(c, filial, ped, clienteCupom, i);
                if (par.usarLog)
                    shell::PGravaMovLog(c, sessao, S("PEDIDOI"),
                                        filial + S("51") + ped + clienteCupom + i.codProd, S("I"));
            }
            totais.totaliza();
            if (passos.falhaTeste)
                passos.falhaTeste();
        });
    if (gravado.recusa)
        return falha(*gravado.recusa);
    const QString &numero = gravado.numero;
    // The discount as a percent of the order before it, with the remainder as a value.
    if (d.desconto > Decimal()) {
        try {
            shell::PExecutaUnidade(c, [&] {
                const pedidos::ChavePedido doPedido{filial, S("51"), numero};
                const db::Resultado t = pedidos::FLe(c, pedidos::Tabela::Cabecalho, doPedido);
                const DescontoRepartido rep = FRepartaDescontoCupom(
                    d.desconto, t.primeira().decimal(u"TOTALPEDIDO"), t.primeira().decimal(u"DESCONTOVLR"));
                pedidos::FAltera(db::EscopoTransacao(c, S("FImportaECF")), pedidos::Tabela::Cabecalho,
                                 doPedido, {{S("DESCONTOPERC"), rep.perc}, {S("DESCONTOVLR"), rep.valor}});
            });
        } catch (const std::exception &) {
            avisos.push_back(
                {shell::TipoMensagem::Informacao, S("O sistema não conseguiu gravar o desconto do pedido.")});
        }
    }
    return FMostraImportado(e, numero, avisos);
}

} // namespace faturamento
