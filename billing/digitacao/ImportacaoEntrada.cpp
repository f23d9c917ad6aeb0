#include "ImportacaoEntrada.h"

#include "billing/digitacao/DigitacaoPedido.h"
#include "billing/regras/CargaImpostosItem.h"
#include "orders/Pedidos.h"
#include "pdv/ImpostosPedido.h"
#include "pdv/KitsPdv.h"
#include "products/LocalizaPorChave.h"
#include "products/TributacaoProduto.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Erros.h"
#include "shell/db/EscopoTransacao.h"
#include "shell/db/Transacoes.h"
#include "shell/inicio/Sondas.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace faturamento {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QString palavra(OrigemImportacao o)
{
    switch (o) {
    case OrigemImportacao::PDV:
        return S("pedido");
    case OrigemImportacao::Orcamento:
        return S("orçamento");
    case OrigemImportacao::ECF:
        break;
    }
    return S("ECF");
}

} // namespace

shell::Recusa FValidaItensOperacao(db::Conexao &conexao, const QString &codEmpresa, const QString &documento,
                                   OrigemImportacao origem, const QString &cupom, const QString &tpOperacao,
                                   bool usaNFSe)
{
    const QString w = palavra(origem);
    db::Resultado linhas;
    bool frete = false, outras = false, seguro = false;
    if (origem == OrigemImportacao::PDV) {
        linhas = conexao.consultar(
            S("SELECT I.CODPROD, C.FRETE, C.OUTRASDESPESAS, C.SEGURO FROM PEDIDOI I JOIN "
              "PEDIDOC C ON C.CODEMPRESA = I.CODEMPRESA AND C.TIPOPEDIDO = I.TIPOPEDIDO AND "
              "C.CODPEDIDO = I.CODPEDIDO WHERE I.CODEMPRESA = :E AND I.TIPOPEDIDO = '55' AND "
              "I.CODPEDIDO = :D"),
            {{S("E"), codEmpresa}, {S("D"), documento}});
        if (!linhas.vazio()) {
            frete = linhas.primeira().decimal(u"FRETE") > Decimal();
            outras = linhas.primeira().decimal(u"OUTRASDESPESAS") > Decimal();
            seguro = linhas.primeira().decimal(u"SEGURO") > Decimal();
        }
    } else if (origem == OrigemImportacao::Orcamento) {
        linhas = conexao.consultar(S("SELECT CODPROD FROM ORCITEM WHERE CODEMPRESA = :E AND CODORC = :D"),
                                   {{S("E"), codEmpresa}, {S("D"), documento}});
    } else {
        linhas = conexao.consultar(
            S("SELECT CODPROD FROM VENDPDV WHERE CODEMPRESA = :E AND PDV = :D AND CUPOM = :C "
              "AND (CANCELADO = 'N' OR CANCELADO IS NULL)"),
            {{S("E"), codEmpresa}, {S("D"), documento}, {S("C"), cupom}});
    }
    const QString tp = tpOperacao.trimmed();
    bool soServicos = true, houveServico = false, houveProduto = false;
    QString atividade, lista;
    for (const db::Linha &l : linhas) {
        const QString cod = l.texto(u"CODPROD").trimmed();
        const std::optional<db::Linha> p = produtos::FProdutoVenda(conexao, codEmpresa, QString(), cod);
        const bool servico = p && p->texto(u"TIPOPROD").trimmed() == u"S";
        if (!servico) {
            if (tp == u"1")
                return shell::Recusa::de(S("Com o tipo de operação \"1- Serviço\" não pode ser importado ") +
                                         w + S(" com produtos!"));
            soServicos = false;
            if (houveServico && tp != u"4")
                return shell::Recusa::de(
                    S("A digitação de N.F. estando configurado com NFS-e não suporta a importação de ") + w +
                    S(" com produtos e serviços."));
            houveProduto = true;
            continue;
        }
        houveServico = true;
        if (tp != u"1" && tp != u"A" && tp != u"4")
            return shell::Recusa::de(S("O tipo de operação selecionado não permite importar ") + w +
                                     S(" com itens de serviço."));
        if (houveProduto && tp == u"1")
            return shell::Recusa::de(S("O tipo de operação selecionado não permite importar ") + w +
                                     S(" com produtos e serviços."));
        const db::Resultado d = conexao.consultar(
            S("SELECT CODIGOATIVIDADE, CODIGOLISTASERVICO FROM PRODUTODETALHE WHERE CODPROD = :P"),
            {{S("P"), cod}});
        const QString at = d.vazio() ? QString() : d.primeira().texto(u"CODIGOATIVIDADE").trimmed();
        const QString ls = d.vazio() ? QString() : d.primeira().texto(u"CODIGOLISTASERVICO").trimmed();
        if (usaNFSe && tp == u"1" && (at.isEmpty() || ls.isEmpty()))
            return shell::Recusa::de(
                S("Existem serviços a serem importados que não possuem um código de \"Atividade "
                  "NFS-e\" em seu cadastro!"));
        if (atividade.isEmpty() && !at.isEmpty())
            atividade = at;
        if (lista.isEmpty() && !ls.isEmpty())
            lista = ls;
        if (usaNFSe && tp != u"4" && ((!at.isEmpty() && at != atividade) || (!ls.isEmpty() && ls != lista)))
            return shell::Recusa::de(
                S("A digitação de N.F. estando configurado com ambiente eletrônico não suporta a importação "
                  "de ") +
                w + S(" com serviços que possuem código de \"Atividade NFs-e\" diferentes."));
    }
    if (origem == OrigemImportacao::PDV && soServicos && !linhas.vazio()) {
        const QString base =
            S("Não é permitido selecionar esse pedido pois o mesmo possui apenas serviços e possui valor "
              "de");
        if (frete)
            return shell::Recusa::de(base + S(" frete."));
        if (outras)
            return shell::Recusa::de(base + S(" outras despesas."));
        if (seguro)
            return shell::Recusa::de(base + S(" seguro."));
    }
    return {};
}

QString PDefineCFOPPorCST(db::Conexao &conexao, const QString &codTribut, const QString &nop,
                          const QString &nop2, const QString &codProd)
{
    const QStringList listados = produtos::FCfopsAdmitidosCst(conexao, codTribut.trimmed());
    if (listados.isEmpty())
        return nop.left(4).trimmed();
    for (const QString &c : {nop.left(4), nop.mid(5, 4), nop2.left(4), nop2.mid(5, 4)})
        if (!c.trimmed().isEmpty() && listados.contains(c.trimmed()))
            return c.trimmed();
    throw shell::ErroNegocio(kMsgCfopNaoCadastradoCst + codProd + S(".") + S("\r") +
                             S("Essa importação será cancelada."));
}

QString FCFOPPadraoProduto(const QString &cfopProduto, const QString &cfopCabec, const QString &cfopCabec2)
{
    const QString p = cfopProduto.trimmed();
    if (!p.isEmpty() && (p == cfopCabec.left(4).trimmed() || p == cfopCabec2.left(4).trimmed() ||
                         p == cfopCabec.mid(5).trimmed() || p == cfopCabec2.mid(5).trimmed()))
        return p;
    return cfopCabec.left(4).trimmed();
}

void PCopiaDescricaoPrdNCad(db::Conexao &conexao, const ChaveDocumento &origem, const ChaveDocumento &destino,
                            const QString &codProd, bool produto3Descricoes)
{
    try {
        QString l1, l2, l3, livre;
        const db::Resultado o =
            pedidos::FLe(conexao, pedidos::Tabela::NaoCadastrados,
                         {origem.codEmpresa, origem.tipoPedido, origem.codPedido}, {{S("CODPROD"), codProd}});
        if (!o.vazio()) {
            l1 = o.primeira().texto(u"LINHA1");
            l2 = o.primeira().texto(u"LINHA2");
            l3 = o.primeira().texto(u"LINHA3");
            livre = o.primeira().texto(u"DESCLIVRE");
        } else if (produto3Descricoes) {
            if (const std::optional<db::Linha> p =
                    produtos::FProdutoVenda(conexao, destino.codEmpresa, {}, codProd)) {
                l1 = p->texto(u"DESCRICAO");
                if (!p->texto(u"DESCRICAO2").trimmed().isEmpty())
                    l2 = p->texto(u"DESCRICAO2");
                if (!p->texto(u"DESCRICAO3").trimmed().isEmpty())
                    l3 = p->texto(u"DESCRICAO3");
            }
        }
        livre = (l1 + S("\r") + l2 + S("\r") + l3 + S("\r") + livre).trimmed();
        if (livre.isEmpty())
            return;
        pedidos::PIncluiOuAltera(db::EscopoTransacao(conexao, S("PCopiaDescricaoPrdNCad")),
                                 pedidos::Tabela::NaoCadastrados,
                                 {{S("CODEMPRESA"), destino.codEmpresa},
                                  {S("TIPOPEDIDO"), destino.tipoPedido},
                                  {S("CODPEDIDO"), destino.codPedido},
                                  {S("CODPROD"), codProd},
                                  {S("LINHA1"), l1.left(50)},
                                  {S("LINHA2"), l2.left(50)},
                                  {S("LINHA3"), l3.left(50)},
                                  {S("DESCLIVRE"), livre.left(250)}},
                                 {S("CODEMPRESA"), S("TIPOPEDIDO"), S("CODPEDIDO"), S("CODPROD")});
    } catch (const db::ErroBanco &x) {
        throw shell::ErroNegocio(S("Erro ao importar a tabela PRDNCAD.\r") + x.mensagem());
    }
}

ImpostosImportacao::ImpostosImportacao(db::Conexao &conexao, const DigitacaoPedido &e,
                                       const QString &codCliente)
    : m_conexao(conexao), m_cliente(FClienteImpostos(conexao, codCliente)),
      m_parametros(FParametrosImpostos(conexao))
{
    const OperacaoNf op = e.operacao.value_or(OperacaoNf{});
    m_operacao.tpOperacao = e.TipoOperacaoAtual;
    m_operacao.icms = op.coluna("ICMS");
    m_operacao.ipi = op.sim("IPI");
    m_operacao.devCmp = op.sim("DEVCMP");
    m_iss.isencaoIss = op.sim("ISENCAOISS");
    m_iss.destacaSomenteRetido = shell::FParametroSim(conexao, "PARANF", "DESTACAISSSOMENTERETIDO");
    m_iss.clienteRetemIss = e.colunaCliente("RETEMISS") == u"S";
    m_iss.issPadrao = shell::FValorDigitado(shell::FValorParametro(conexao, "PARACAD", "ISSPADRAO"));
    m_iss.nfse = e.parametros().usaNFSe;
}

ImpostosItem ImpostosImportacao::carrega(const QString &codProd, const Decimal &quantidade,
                                         const Decimal &precoUnit)
{
    const std::optional<ProdutoImpostosLido> p = FProdutoImpostos(m_conexao, codProd);
    if (!p)
        return {};
    IssItem iss = m_iss;
    iss.aliqProduto = p->aliqIss;
    if (iss.nfse)
        iss.aliqListaServico = shell::FAliquotaISSProduto(m_conexao, codProd);
    db::Valor csosn;
    pdv::PLeCsosnProduto(m_conexao, codProd, csosn);
    return CarregaImpostos(p->produto, m_cliente, m_operacao, m_parametros, quantidade, precoUnit,
                           FAliquotaISSItem(iss), db::paraTexto(csosn).trimmed());
}

std::vector<ItemCfop> FItensCfopImportacao(db::Conexao &conexao, const std::vector<ItemImportado> &itens)
{
    std::vector<ItemCfop> r;
    for (const ItemImportado &i : itens)
        if (std::none_of(r.begin(), r.end(), [&](const ItemCfop &x) { return x.codProd == i.codProd; }))
            r.push_back({i.codProd,
                         shell::nomePorCodigo(conexao, shell::pesquisaProdutos(), i.codProd).trimmed(),
                         i.impostos.ct.trimmed(), i.cfop.trimmed()});
    return r;
}

void PAplicaCfopsImportacao(std::vector<ItemImportado> &itens, const std::vector<ItemCfop> &confirmados)
{
    for (ItemImportado &i : itens)
        for (const ItemCfop &x : confirmados)
            if (x.codProd == i.codProd) {
                i.impostos.ct = x.cst.trimmed();
                i.cfop = x.cfop.trimmed();
            }
}

void PInsereItemImportado(db::Conexao &c, const QString &codEmpresa, const QString &codPedido,
                          const QString &codCliente, const ItemImportado &i)
{
    auto nulo = [](const QString &t) { return t.isEmpty() ? db::Valor() : db::Valor(t); };
    pedidos::PInclui(db::EscopoTransacao(c, S("PInsereItemImportado")), pedidos::Tabela::Itens,
                     {{S("CODEMPRESA"), codEmpresa},
                      {S("TIPOPEDIDO"), S("51")},
                      {S("CODPEDIDO"), codPedido},
                      {S("CODCLIENTE"), codCliente},
                      {S("CODPROD"), i.codProd},
                      {S("CODGRADE"), i.codGrade},
                      {S("ALIQIPI"), i.impostos.aliqIpi},
                      {S("ALIQICM"), i.impostos.aliqIcm},
                      {S("BASEICM"), i.impostos.baseIcm},
                      {S("ALIQISS"), i.impostos.aliqIss},
                      {S("CODTRIBUT"), nulo(i.impostos.ct)},
                      {S("CODCSOSN"), nulo(i.csosn.left(3))},
                      {S("QUANTIDADE"), i.quantidade},
                      {S("QTDEUNIDPADRAO"), i.quantidade},
                      {S("PRECOUNIT"), i.precoUnit},
                      {S("DESCONTOVLR"), i.descontoVlr},
                      {S("CFOP"), nulo(i.cfop)},
                      {S("UNIDADESAIDA"), i.unidade},
                      {S("MENSAGEMTRIB"), nulo(i.impostos.mensagem)},
                      {S("COMISSAOPERC"), i.comissaoPerc},
                      {S("PRECOTABELA"), i.precoTabela}});
}

TotaisAdiados::TotaisAdiados(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                             const QString &codCliente)
    : m_conexao(conexao), m_empresa(codEmpresa), m_pedido(codPedido), m_cliente(codCliente)
{
    shell::exigeTransacao(conexao, S("TotaisAdiados"));
    conexao.consultar(S("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'PEDIDOI_TOTAL_ADIADO', '1') AS X FROM "
                        "RDB$DATABASE"));
}

void TotaisAdiados::totaliza()
{
    m_conexao.consultar(
        S("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'PEDIDOI_TOTAL_ADIADO', NULL) AS X FROM "
          "RDB$DATABASE"));
    m_conexao.executar(S("EXECUTE PROCEDURE PTOTALIZA_PEDIDOCI(:E, '51', :P, :C)"),
                       {{S("E"), m_empresa}, {S("P"), m_pedido}, {S("C"), m_cliente}});
}

void ProdutosSemEstoque::PLogaQuantProd(const QString &codProd, const QString &codGrade,
                                        const Decimal &quantidade)
{
    for (ProdutoSemEstoque &l : linhas)
        if (l.codProd == codProd && l.codGrade == codGrade) {
            l.quantidade = quantidade;
            return;
        }
    linhas.push_back({codProd, codGrade, quantidade});
}

QString ProdutosSemEstoque::lista() const
{
    QStringList partes;
    for (const ProdutoSemEstoque &l : linhas)
        partes << (l.codGrade == u"0000" ? l.codProd : l.codProd + S(" (Grade ") + l.codGrade + S(")"));
    return partes.join(S(", "));
}

void FVerificaEst(db::Conexao &conexao, const QString &codEmpresaAtual, const QString &acaoNfSemEstoque,
                  const QString &tpOperacao, const QString &precoPorFilial,
                  const PedidoOrigemKit &pedidoOrigem, const QString &codProd, const QString &codGrade,
                  const Decimal &quantidade, ProdutosSemEstoque &semEstoque)
{
    const std::optional<db::Linha> p =
        produtos::FProdutoVenda(conexao, codEmpresaAtual, precoPorFilial, codProd);
    if (acaoNfSemEstoque.trimmed() == u"I")
        return;
    QString grade = codGrade.trimmed().isEmpty() ? S("0000") : codGrade.trimmed();
    const int tipoGrade = p ? int(p->inteiro(u"GRADE")) : 0;
    if (tipoGrade == 0 || tipoGrade == 2)
        grade = S("0000");
    QString conferido = codProd;
    Decimal qtd = quantidade;
    const QString baixa = p ? p->texto(u"CODPRODBAIXA").trimmed() : QString();
    if (!baixa.isEmpty()) {
        const Decimal fator = p->decimal(u"FATORCONVBAIXA");
        if (!fator.zero()) {
            conferido = baixa;
            const QString md = p->texto(u"MULTDIVBAIXA").trimmed();
            qtd = md == u"M" ? quantidade * fator : (md == u"D" ? quantidade / fator : Decimal());
        } else {
            semEstoque.avisos.push_back(
                {shell::TipoMensagem::Aviso, S("ATENÇÃO: você colocou um produto para dar baixa em outro, "
                                               "mas,\rnão informou o fator de conversão. O "
                                               "sistema dará a baixa no produto PRINCIPAL.")});
        }
    }
    auto estoque = [&](const QString &prod) -> std::optional<Decimal> {
        const db::Resultado r = conexao.consultar(
            S("SELECT ESTOQUE FROM COMPPROD WHERE CODEMPRESA = :E AND CODPROD = :P AND CODGRADE = :G"),
            {{S("E"), codEmpresaAtual}, {S("P"), prod}, {S("G"), grade}});
        if (r.vazio())
            return std::nullopt;
        return r.primeira().decimal(u"ESTOQUE");
    };
    if (codProd.size() < 7 && !pdv::FComponentesKitPadrao(conexao, codProd).empty()) {
        for (const db::Linha &k : conexao.consultar(
                 S("SELECT CODPROD, QUANTIDADE FROM PEDIDOIKIT WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' "
                   "AND CODPEDIDO = :P AND CODKIT = :K ORDER BY CODPROD"),
                 {{S("E"), pedidoOrigem.codEmpresa}, {S("P"), pedidoOrigem.codPedido}, {S("K"), codProd}})) {
            const QString comp = k.texto(u"CODPROD").trimmed();
            const Decimal precisa = k.decimal(u"QUANTIDADE");
            const std::optional<Decimal> tem = estoque(comp);
            if (!tem || *tem < precisa)
                semEstoque.PLogaQuantProd(comp, grade, precisa);
        }
        return;
    }
    const std::optional<Decimal> tem = estoque(conferido);
    if (!tem) {
        semEstoque.PLogaQuantProd(conferido, grade, qtd);
        return;
    }
    if (p && p->texto(u"TIPOPROD").trimmed() == u"S" && p->texto(u"CONTROLESERIE").trimmed() != u"S")
        return;
    if (tpOperacao.trimmed() == u"A")
        return;
    if (shell::FArredonda(2, qtd) > shell::FArredonda(2, *tem) && !conferido.startsWith(u'S') &&
        !conferido.startsWith(u'P'))
        semEstoque.PLogaQuantProd(conferido, grade, qtd);
}

} // namespace faturamento
