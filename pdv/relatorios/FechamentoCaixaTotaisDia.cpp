#include "pdv/relatorios/FechamentoCaixaTotaisDia.h"

#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

namespace pdv {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

const QString kMascara = QStringLiteral("#,###,##0.00");

// The settlements of the period: full and partial payments not reversed.
TrechoSql liquidacoesDoPeriodo(const ContextoTotaisDia &c, const shell::Sessao &sessao)
{
    TrechoSql t = FCondicaoEmpresaLiquidacao(c, sessao);
    t += S("(MV.Estornado = 'N') And (MV.Dt_Movimento Between :PDataIni And :PDataFim) And "
           "(MV.TipoMov in ('04', '05'))");
    t.parametros.emplace_back(S("PDataIni"), c.filtros.ini());
    t.parametros.emplace_back(S("PDataFim"), c.filtros.fim());
    return t;
}

// The sales' credits: used ("M", by the order that used them) or generated ("C", by the order that
// made them); always by closing date.
Decimal creditos(db::Conexao &conexao, const shell::Sessao &sessao, const ContextoTotaisDia &c, bool gerados)
{
    TrechoSql t;
    t.sql = S("Select Sum(Creditos.ValorMovimento) as Total From EnceFat Inner Join PedidoC On "
              "(PedidoC.CodEmpresa = "
              "EnceFat.CodEmpresa) And (PedidoC.TipoPedido = EnceFat.TipoPedido) And (PedidoC.CodPedido = "
              "EnceFat.CodPedido) Inner Join Creditos On (Creditos.CodEmpresa = EnceFat.CodEmpresa) And "
              "(Creditos.CodCliente = EnceFat.CodCliente) And ");
    t += gerados
             ? S("(Creditos.TipoRegistro = 'C') And (Creditos.TipoDocumento = PedidoC.TipoPedido) And "
                 "(Creditos.Documento = PedidoC.CodPedido)")
             : S("(Creditos.TipoRegistro = 'M') And (Creditos.TipoDocumentoBaixa = PedidoC.TipoPedido) And "
                 "(Creditos.DocumentoBaixa = PedidoC.CodPedido)");
    t += S(" Inner Join CdOperc On (CdOperc.CodOper = PedidoC.CodOper) Where (EnceFat.CodEmpresa = "
           ":PCodEmpresa) "
           "And (CdOperc.MapaVenda = 'S') And (");
    t.parametros.emplace_back(S("PCodEmpresa"), sessao.CodEmpresaAtual);
    t += FListaTiposPedido(S("EnceFat.TipoPedido"), c.tiposPedido);
    t += S(") And (EnceFat.Dt_Movimento Between :PDataIni and :PDataFim)");
    t.parametros.emplace_back(S("PDataIni"), c.filtros.ini());
    t.parametros.emplace_back(S("PDataFim"), c.filtros.fim());
    PFiltraVendedorUsuario(c, t);
    return rodaSql(conexao, t.sql, t.parametros).primeira().decimal(u"TOTAL");
}

} // namespace

void PImprimeFechamentoCaixa(db::Conexao &conexao, const shell::Sessao &sessao, ContextoTotaisDia &contexto,
                             impressao::TPrintFast &pf)
{
    const ContextoTotaisDia &c = contexto;
    const Decimal devolucoes = c.filtros.impDevVenda ? c.totais.devolucoes : Decimal();

    pf.PageHeader = false;
    pf.PNovaPagina();
    pf.PageHeader = true;
    pf.HeaderData.Title1 = S("FECHAMENTO DE CAIXA");
    pf.HeaderData.Title2 = S("Período: ") + c.filtros.dataIni + S(" a ") + c.filtros.dataFim;
    pf.HeaderData.Left2 = sessao.NomeFilialAtual;
    pf.HeaderData.Left3 = sessao.TituloSistema;
    pf.HeaderData.ColHeader1 = S("ITEM                                                     VALOR,0");
    pf.PageWidth = 153;

    // Settlements total.
    TrechoSql t;
    t.sql = S("Select Sum(MV.ValorMov) As ValorTotal From MoviRec MV Where");
    t += liquidacoesDoPeriodo(c, sessao);
    t += FCondicoesLiquidacao(c);
    const Decimal liquidacoes = rodaSql(conexao, t.sql, t.parametros).primeira().decimal(u"VALORTOTAL");

    // Single settlements by payment form.
    TrechoSql porForma;
    porForma.sql =
        S("Select MV.CodFormaPgto, FP.DescForma, Sum(MV.ValorMov) As ValorTotal From MoviRec MV Left Join "
          "ForPgto FP on FP.CodForma = MV.CodFormaPgto Where");
    porForma += liquidacoesDoPeriodo(c, sessao);
    porForma += S(" And ((MV.OrdemLiqReceber Is Null Or MV.OrdemLiqReceber = 0) Or (MV.Sist_Manu = 'L'))");
    porForma += FCondicoesLiquidacao(c);
    porForma += S(" Group by MV.CodFormaPgto, FP.DescForma");
    const db::Resultado formas = rodaSql(conexao, porForma.sql, porForma.parametros);

    // Same-day settlements of the sales' titles, always in the title's branch.
    TrechoSql vista;
    vista.sql =
        S("Select Sum(MV.ValorMov) As ValorVista From MoviRec MV Inner join DocuRec DR On (DR.CodEmpresa = "
          "MV.CodEmpresa) And (DR.CodCliente = MV.CodCliente) And (DR.TipoDocto = MV.TipoDocto) And "
          "(DR.CodDocto = MV.CodDocto) Where (MV.CodEmpresa = :PCodEmpresa) And ");
    vista.parametros.emplace_back(S("PCodEmpresa"), sessao.CodEmpresaAtual);
    vista += c.filtros.vendasEcf ? S("((DR.NumDocOrig LIKE '55%') Or (DR.NumDocOrig LIKE '56%')) And ")
                                 : S("(DR.NumDocOrig LIKE '55%') And ");
    vista +=
        S("(MV.Dt_Movimento between :PDataIni and :PDataFim) And (MV.Estornado = 'N') And (MV.TipoMov in "
          "('04', '05')) And (MV.Dt_Movimento = DR.Dt_Emissao)");
    vista.parametros.emplace_back(S("PDataIni"), c.filtros.ini());
    vista.parametros.emplace_back(S("PDataFim"), c.filtros.fim());
    {
        ContextoTotaisDia semCartao = c;
        semCartao.filtros.desconsideraLiqCartao = false;
        vista += FCondicoesLiquidacao(semCartao);
    }
    const Decimal valorVista =
        rodaSql(conexao, vista.sql, vista.parametros).primeira().decimal(u"VALORVISTA");

    // The sales.
    TrechoSql vendas;
    vendas.sql =
        S("SELECT SUM(PEDIDOC.TOTALPEDIDO) AS TOTPEDIDOS, SUM(PEDIDOC.DESCONTOTROCA) AS TOTTROCA, "
          "SUM(PEDIDOC.FRETE) AS TOTFRETE, SUM(ENCEFAT.VLRCHEQUE) AS TOTCHEQUE, SUM(ENCEFAT.VLRCHPREDATADO) "
          "AS TOTPREDATADO, SUM(ENCEFAT.VLRCONVENIO) AS TOTCONVENIO, SUM(ENCEFAT.VLRDINHEIRO) AS "
          "TOTDINHEIRO, SUM(ENCEFAT.VLRTROCO) AS TOTTROCO, SUM(ENCEFAT.VLRRECEBER) AS TOTRECEBER, "
          "SUM(ENCEFAT.VLRCARTAO) AS TOTCARTAO, SUM(ENCEFAT.VLRFINANC) AS TOTFINANC");
    vendas += FDeOndeBase(c);
    vendas += FCondicaoBaseDatas(c, sessao, c.tiposPedido);
    vendas += S(" AND (CDOPERC.MAPAVENDA = 'S')");
    PFiltraVendedorUsuario(c, vendas);
    const db::Linha venda = rodaSql(conexao, vendas.sql, vendas.parametros).primeira();
    const auto v = [&](const char *nome) { return venda.decimal(QString::fromLatin1(nome)); };

    const Decimal credAproveitado = creditos(conexao, sessao, c, false);
    const Decimal credGerado = creditos(conexao, sessao, c, true);

    // The grouped settlements.
    TrechoSql agrupadas;
    agrupadas.sql =
        S("Select Sum(lc.ValorDinheiro) as VlrDinheiro, Sum(lc.ValorConvenio) as VlrConvenio, "
          "Sum(lc.ValorCheque) as VlrCheque, Sum(lc.ValorCredGerado) as VlrCredGr, Sum(lc.ValorTroco) as "
          "VlrTroco, Sum(lc.ValorCredAprovt) as VlrCredAp From LiqReceberChequePreCabec lc Where "
          "lc.CodEmpresa = :PCodEmpresa And lc.Dt_Movimento Between :PData1 and :PData2");
    agrupadas.parametros = {{S("PCodEmpresa"), sessao.CodEmpresaAtual},
                            {S("PData1"), c.filtros.ini()},
                            {S("PData2"), c.filtros.fim()}};
    if (!c.selecaoFormas.isEmpty()) {
        agrupadas +=
            S(" And exists (select m.CodEmpresa from MoviRec M where (lc.OrdemLiqReceber = "
              "m.OrdemLiqReceber) And (((lc.CodEmpresa = m.CodEmpresa) and (m.CodEmpresaMov is null)) Or "
              "((lc.CodEmpresa = m.CodEmpresaMov) and (m.CodEmpresaMov is not null))) And (");
        agrupadas += FListaTiposPedido(S("m.CodFormaPgto"), c.selecaoFormas, S("PFORMALC"));
        agrupadas += S("))");
    }
    // A database not yet brought up to the grouped settlements' header has none.
    const db::Resultado grupo = shell::FExisteTabela(conexao, S("LIQRECEBERCHEQUEPRECABEC"))
                                    ? rodaSql(conexao, agrupadas.sql, agrupadas.parametros)
                                    : db::Resultado();

    const auto item = [&](const QString &rotulo, const Decimal &valor) {
        pf.PEscreve(rotulo, 0, false);
        PEscreveValor(pf, kMascara, valor, 50, true);
    };
    const auto regua = [&] { pf.PEscreve(S("--------------"), 49, true); };

    const Decimal frete = c.parametros.naoInsereFrete ? Decimal() : v("TOTFRETE");
    item(S("LIQUIDACOES"), liquidacoes);
    // The label's amounts as FormatFloat writes them: not padded.
    const auto semPad = [](const Decimal &x) { return shell::FFormataNumero(kMascara, x).trimmed(); };
    QString rotulo =
        S("VENDAS LIQUIDAS (") + semPad(v("TOTPEDIDOS") + frete) + S(" - ") + semPad(v("TOTTROCA"));
    if (c.filtros.impDevVenda)
        rotulo += S(" - ") + semPad(devolucoes);
    item(rotulo + u')', v("TOTPEDIDOS") + frete - v("TOTTROCA") - devolucoes);
    regua();
    item(S("TOTAL"), liquidacoes + v("TOTPEDIDOS") + frete - v("TOTTROCA") - valorVista - devolucoes);
    pf.PEscreve(QString(), 0, true);

    Decimal corrente;
    if (!grupo.vazio()) {
        const db::Linha &g = grupo.primeira();
        item(S("LIQUIDACOES COM CHEQUE"), g.decimal(u"VLRCHEQUE"));
        item(S("LIQUIDACOES COM CARTAO"), g.decimal(u"VLRCONVENIO"));
        item(S("LIQUIDACOES COM DINHEIRO"), g.decimal(u"VLRDINHEIRO"));
        item(S("TROCO GER. LIQUIDAÇÕES"), -g.decimal(u"VLRTROCO"));
        corrente += g.decimal(u"VLRCHEQUE") + g.decimal(u"VLRCONVENIO") + g.decimal(u"VLRDINHEIRO") -
                    g.decimal(u"VLRTROCO");
    }
    for (const db::Linha &f : formas) {
        const QString forma = f.texto(u"CODFORMAPGTO").trimmed();
        item(forma.isEmpty() ? S("OUTRAS LIQUIDACOES") : S("LIQ. ") + forma + u' ' + f.texto(u"DESCFORMA"),
             f.decimal(u"VALORTOTAL"));
        corrente += f.decimal(u"VALORTOTAL");
    }
    item(S("DINHEIRO"), v("TOTDINHEIRO") - v("TOTTROCO") + credGerado);
    corrente += v("TOTDINHEIRO") - v("TOTTROCO") + credGerado;
    const auto opcional = [&](const char *nome, const Decimal &valor, int fator) {
        if (valor.zero())
            return;
        item(S(nome), valor * Decimal(fator));
        corrente += valor * Decimal(fator);
    };
    opcional("CHEQUE", v("TOTCHEQUE"), 1);
    opcional("CHEQUE PRE", v("TOTPREDATADO"), 1);
    opcional("CONVENIO", v("TOTCONVENIO"), 1);
    opcional("CARTAO", v("TOTCARTAO"), 1);
    opcional("FINANCIAMENTO", v("TOTFINANC"), 1);
    if (c.filtros.impDevVenda)
        item(S("DEVOLUCOES"), -devolucoes);
    regua();
    item(S("SUBTOTAL"), corrente - devolucoes);
    pf.PEscreve(QString(), 0, true);
    if (const Decimal receber = v("TOTRECEBER") - valorVista; !receber.zero()) {
        item(S("RECEBER"), receber);
        corrente += receber;
    }
    if (!grupo.vazio()) {
        const db::Linha &g = grupo.primeira();
        item(S("LIQUIDACOES VIA CREDITO"), g.decimal(u"VLRCREDAP"));
        item(S("CREDITOS GER. LIQUIDACOES"), -g.decimal(u"VLRCREDGR"));
        corrente += g.decimal(u"VLRCREDAP") - g.decimal(u"VLRCREDGR");
    }
    opcional("CRED. APROVEITADO", credAproveitado, 1);
    opcional("CRED. GERADO", credGerado, -1);
    regua();
    item(S("TOTAL"), corrente - devolucoes);
}

} // namespace pdv
