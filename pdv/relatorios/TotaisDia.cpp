#include "pdv/relatorios/TotaisDia.h"

#include "pdv/relatorios/FechamentoCaixaTotaisDia.h"
#include "pdv/relatorios/LiquidacoesTotaisDia.h"
#include "pdv/relatorios/ResumosTotaisDia.h"
#include "pdv/relatorios/SequenciaTotaisDia.h"
#include "pdv/relatorios/VendasEcfTotaisDia.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

namespace pdv {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

bool sim(db::Conexao &conexao, const char *tabela, const char *coluna)
{
    return shell::FValorParametro(conexao, tabela, coluna).trimmed() == u"S";
}

const QString kValor = QStringLiteral("###,##0.00");

// The order's same-day settlements: its titles' full and partial payments on their issue day. The
// titles are found by their origin first, then each one's movements by its key.
#define LIQ_TITULOS                                                                                          \
    " FROM DOCUREC DR WHERE DR.CODEMPRESA = ENCEFAT.CODEMPRESA AND DR.NUMDOCORIG = ENCEFAT.TIPOPEDIDO || "   \
    "ENCEFAT.CODPEDIDO AND DR.CODCLIENTE = ENCEFAT.CODCLIENTE"
#define LIQ_MOVIMENTOS                                                                                       \
    " FROM MOVIREC MV WHERE MV.CODEMPRESA = DR.CODEMPRESA AND MV.TIPODOCTO = DR.TIPODOCTO AND MV.CODDOCTO "  \
    "= "                                                                                                     \
    "DR.CODDOCTO AND MV.CODCLIENTE = DR.CODCLIENTE AND MV.ESTORNADO = 'N' AND MV.TIPOMOV IN ('04', '05') "   \
    "AND "                                                                                                   \
    "MV.DT_MOVIMENTO = DR.DT_EMISSAO"

} // namespace

ParametrosTotaisDia FCarregaParametrosTotaisDia(db::Conexao &conexao)
{
    ParametrosTotaisDia p;
    p.naoInsereFrete = sim(conexao, "PARAFAT", "NAOINSEREFRETE");
    p.numerarPdvAuto = sim(conexao, "PARAFAT", "NUMERARPDVAUTO");
    p.usarGenPdv = sim(conexao, "PARACAD", "USARGENPDV");
    p.codOperProntaEntrega = shell::FValorParametro(conexao, "PARATLM", "CODOPERPRONTAENTRE").trimmed();
    p.usaFiliaisLiqCheque = sim(conexao, "PARAREC", "USAFILIAISLIQCHEQUE");
    p.importaPedidoEcf = sim(conexao, "PARAMECF", "IMPORTAPEDIDO");
    p.temPlanosFinanc = !conexao.consultar(S("SELECT FIRST 1 1 FROM PLANOSFINANC")).vazio();
    return p;
}

bool FUsuarioCadastrado(db::Conexao &conexao, const QString &usuario)
{
    return !conexao.consultar(S("SELECT 1 FROM CADUSUA WHERE USUARIO = :U"), {{S("U"), usuario}}).vazio();
}

void PPreparaContexto(ContextoTotaisDia &contexto)
{
    contexto.tiposPedido = contexto.filtros.vendasEcf ? QStringList{S("55"), S("56")} : QStringList{S("55")};
    contexto.selecaoFormas = contexto.filtros.liquidados ? contexto.filtros.formasPgto : QStringList{};
}

TrechoSql &TrechoSql::operator+=(const TrechoSql &outro)
{
    sql += outro.sql;
    parametros.insert(parametros.end(), outro.parametros.begin(), outro.parametros.end());
    return *this;
}

TrechoSql &TrechoSql::operator+=(const QString &texto)
{
    sql += texto;
    return *this;
}

TrechoSql FListaTiposPedido(const QString &coluna, const QStringList &valores, const QString &prefixo)
{
    TrechoSql t;
    if (valores.isEmpty()) {
        t.sql = S("(1 = 0)");
        return t;
    }
    QStringList nomes;
    for (int i = 0; i < valores.size(); ++i) {
        const QString nome = prefixo + QString::number(i);
        nomes << u':' + nome;
        t.parametros.emplace_back(nome, valores[i]);
    }
    t.sql = coluna + S(" IN (") + nomes.join(S(", ")) + u')';
    return t;
}

QString FTabelaBase(const ContextoTotaisDia &contexto)
{
    return contexto.filtros.filtraDtFatur ? S("PEDIDOC") : S("ENCEFAT");
}

QString FDeOndeBase(const ContextoTotaisDia &contexto)
{
    const QString juncao = S(" ON (PEDIDOC.CODPEDIDO = ENCEFAT.CODPEDIDO) AND (PEDIDOC.CODEMPRESA = "
                             "ENCEFAT.CODEMPRESA) AND (PEDIDOC.TIPOPEDIDO = ENCEFAT.TIPOPEDIDO)");
    const QString operacao = S(" INNER JOIN CDOPERC ON (PEDIDOC.CODOPER = CDOPERC.CODOPER)");
    if (contexto.filtros.filtraDtFatur)
        return S(" FROM PEDIDOC INNER JOIN ENCEFAT") + juncao + operacao;
    return S(" FROM ENCEFAT INNER JOIN PEDIDOC") + juncao + operacao;
}

TrechoSql FCondicaoBaseDatas(const ContextoTotaisDia &contexto, const shell::Sessao &sessao,
                             const QStringList &tipos, bool comAgrupados)
{
    const QString base = FTabelaBase(contexto);
    TrechoSql t;
    if (contexto.filtros.filtraDtFatur) {
        t.sql = S(" WHERE (PEDIDOC.DATAFATURA IS NOT NULL) AND (PEDIDOC.DATAFATURA BETWEEN :PARDATAINI AND "
                  ":PARDATAFIM)");
        if (!comAgrupados)
            t.sql += S(" AND (PEDIDOC.CODPEDIDOVENDA IS NULL OR PEDIDOC.CODPEDIDOVENDA = '')");
    } else {
        t.sql = S(" WHERE (ENCEFAT.DT_MOVIMENTO BETWEEN :PARDATAINI AND :PARDATAFIM)");
    }
    t.parametros.emplace_back(S("PARDATAINI"), contexto.filtros.ini());
    t.parametros.emplace_back(S("PARDATAFIM"), contexto.filtros.fim());
    t += S(" AND (");
    t += FListaTiposPedido(base + S(".TIPOPEDIDO"), tipos);
    t += S(") AND (") + base + S(".CODEMPRESA = :PCODEMPRESA)");
    t.parametros.emplace_back(S("PCODEMPRESA"), sessao.CodEmpresaAtual);
    return t;
}

void PFiltraVendedorUsuario(const ContextoTotaisDia &contexto, TrechoSql &sql)
{
    if (!contexto.filtros.codVendedor.trimmed().isEmpty()) {
        sql += S("  And (PEDIDOC.CODVENDEDOR = :PCODVENDEDOR)");
        sql.parametros.emplace_back(S("PCODVENDEDOR"), contexto.filtros.codVendedor);
    }
    if (!contexto.filtros.usuario.trimmed().isEmpty()) {
        sql += S("  And (PedidoC.Usuario = :PUsuario)");
        sql.parametros.emplace_back(S("PUsuario"), contexto.filtros.usuario);
    }
}

TrechoSql FCondicaoEmpresaLiquidacao(const ContextoTotaisDia &contexto, const shell::Sessao &sessao)
{
    TrechoSql t;
    if (contexto.parametros.usaFiliaisLiqCheque)
        t.sql = S(" (((MV.CodEmpresaMov IS NOT NULL) AND (MV.CodEmpresaMov = :PCodEmpresa)) OR "
                  "((MV.CodEmpresaMov IS NULL) AND (MV.CodEmpresa = :PCodEmpresa))) And ");
    else
        t.sql = S(" (MV.CodEmpresa = :PCodEmpresa) And ");
    t.parametros.emplace_back(S("PCodEmpresa"), sessao.CodEmpresaAtual);
    return t;
}

TrechoSql FCondicoesLiquidacao(const ContextoTotaisDia &contexto)
{
    TrechoSql t;
    if (!contexto.selecaoFormas.isEmpty()) {
        t += S(" And (");
        t += FListaTiposPedido(S("MV.CodFormaPgto"), contexto.selecaoFormas, S("PFORMA"));
        t += S(")");
    }
    if (!contexto.filtros.usuario.trimmed().isEmpty()) {
        t += S(" And (MV.Usuario = :PUsuarioMov)");
        t.parametros.emplace_back(S("PUsuarioMov"), contexto.filtros.usuario);
    }
    if (contexto.filtros.desconsideraLiqCartao)
        t += S(" And Not Exists (Select Codigo From CartCon Where CartCon.CodCliente = MV.CodCliente)");
    return t;
}

void PVerificaInterrupcao(ContextoTotaisDia &contexto, impressao::TPrintFast &pf)
{
    if (contexto.acompanhamento.processaEventos)
        contexto.acompanhamento.processaEventos();
    if (contexto.executando)
        return;
    pf.PEscreve(kMsgRelatorioInterrompido, 0, true);
    pf.PNovaPagina();
    pf.PFinaliza();
    throw InterrupcaoTotaisDia{};
}

QString FValorMascara(const QString &mascara, const Decimal &valor)
{
    return shell::FFormataNumero(mascara, valor).rightJustified(int(mascara.size()));
}

void PEscreveValor(impressao::TPrintFast &pf, const QString &mascara, const Decimal &valor, int coluna,
                   bool fimLinha)
{
    pf.PEscreve(FValorMascara(mascara, valor), coluna, fimLinha);
}

db::Resultado FAbreDevolucoes(db::Conexao &conexao, const shell::Sessao &sessao,
                              const ContextoTotaisDia &contexto, const QString &tipoDevolvido)
{
    TrechoSql t;
    t.sql =
        S("SELECT PEDIDOC.CODPEDIDO, CLIENTE.NOME, PEDIDOC.TOTALPEDIDO FROM PEDIDOC INNER JOIN CDOPERC ON "
          "(CDOPERC.CODOPER = PEDIDOC.CODOPER) INNER JOIN CLIENTE ON (CLIENTE.CODCLIENTE = "
          "PEDIDOC.CODCLIENTE) LEFT JOIN VENDEND ON (VENDEND.CODVENDEDOR = PEDIDOC.CODVENDEDOR) WHERE "
          "(CDOPERC.DEVVENDA = 'S') AND (PEDIDOC.DATAPEDIDO BETWEEN :PDATAINI AND :PDATAFIM) AND "
          "(PEDIDOC.TIPOPEDIDO = '51') AND (PEDIDOC.TIPOPEDIDODEVOLUCAO = :PTIPODEV) AND "
          "(PEDIDOC.CODEMPRESA = :PCODEMPRESA)");
    t.parametros = {{S("PDATAINI"), contexto.filtros.ini()},
                    {S("PDATAFIM"), contexto.filtros.fim()},
                    {S("PTIPODEV"), tipoDevolvido},
                    {S("PCODEMPRESA"), sessao.CodEmpresaAtual}};
    PFiltraVendedorUsuario(contexto, t);
    t += S(" ORDER BY PEDIDOC.CODPEDIDO");
    return rodaSql(conexao, t.sql, t.parametros);
}

RelatorioTotaisDia::RelatorioTotaisDia(db::Conexao &conexao, const shell::Sessao &sessao,
                                       ContextoTotaisDia &contexto)
    : m_conexao(conexao), m_sessao(sessao), m_contexto(contexto)
{
    PPreparaContexto(m_contexto);
}

void RelatorioTotaisDia::PCalculaFaixa()
{
    m_contexto.faixa = FCalculaFaixaPedidos(m_conexao, m_sessao, m_contexto);
}

db::Resultado RelatorioTotaisDia::FConsultaPrincipal()
{
    const ContextoTotaisDia &c = m_contexto;
    // Each row brings what its line prints (names, credits, same-day settlements, financing, bank
    // deposit) so that a month of orders is one statement.
    TrechoSql t;
    t.sql =
        S("SELECT ENCEFAT.*, PEDIDOC.USUARIO, PEDIDOC.TOTALPEDIDO, PEDIDOC.CODOPER, "
          "PEDIDOC.DESCONTOTROCA, PEDIDOC.FRETE, PEDIDOC.CODORC, PEDIDOC.CODVENDEDOR AS VENDEDORPEDIDO, "
          "CLIENTE.NOME AS NOMECLIENTE, VENDEND.NOME AS NOMEVENDEDOR, "
          "(SELECT SUM(CR.VALORMOVIMENTO) FROM CREDITOS CR WHERE CR.CODEMPRESA = ENCEFAT.CODEMPRESA AND "
          "CR.CODCLIENTE = ENCEFAT.CODCLIENTE AND CR.TIPOREGISTRO = 'M' AND CR.TIPODOCUMENTOBAIXA = "
          "ENCEFAT.TIPOPEDIDO AND CR.DOCUMENTOBAIXA = ENCEFAT.CODPEDIDO) AS CREDAPROVEITADO, "
          "(SELECT SUM(CR.VALORMOVIMENTO) FROM CREDITOS CR WHERE CR.CODEMPRESA = ENCEFAT.CODEMPRESA AND "
          "CR.TIPODOCUMENTO = ENCEFAT.TIPOPEDIDO AND CR.DOCUMENTO = ENCEFAT.CODPEDIDO AND CR.CODCLIENTE = "
          "ENCEFAT.CODCLIENTE AND CR.TIPOREGISTRO = 'C') AS CREDGERADO, "
          "(SELECT SUM((SELECT COUNT(*)" LIQ_MOVIMENTOS "))" LIQ_TITULOS ") AS LIQDIAQT, "
          "(SELECT SUM((SELECT SUM(MV.VALORMOV)" LIQ_MOVIMENTOS "))" LIQ_TITULOS ") AS LIQDIA");
    if (!c.colunasCredito())
        t +=
            S(", (SELECT FIRST 1 FI.VALORRECEBER FROM FINANCIAMENTO FI WHERE FI.CODEMPRESA = "
              "ENCEFAT.CODEMPRESA AND FI.TIPOVENDA = ENCEFAT.TIPOPEDIDO AND FI.CODVENDA = ENCEFAT.CODPEDIDO) "
              "AS FINRECEBER");
    if (c.filtros.impBancos)
        t += S(
            ", (SELECT FIRST 1 MB.VALORMOV FROM MOVIBAN MB WHERE MB.CODEMPRESA = ENCEFAT.CODEMPRESA AND "
            "MB.NUMDOCORIG = ENCEFAT.TIPOPEDIDO || ENCEFAT.CODPEDIDO AND MB.DATAMOV = ENCEFAT.DT_MOVIMENTO) "
            "AS DEPOSITO");
    t += FDeOndeBase(c);
    t += S(" LEFT JOIN CLIENTE ON (CLIENTE.CODCLIENTE = ENCEFAT.CODCLIENTE)"
           " LEFT JOIN VENDEND ON (VENDEND.CODVENDEDOR = ENCEFAT.CODVENDEDOR)");
    t += FCondicaoBaseDatas(c, m_sessao, {S("55")});
    t += S(" AND (CDOPERC.MAPAVENDA = 'S')");
    PFiltraVendedorUsuario(c, t);
    t += S(" ORDER BY ENCEFAT.CODPEDIDO");
    return rodaSql(m_conexao, t.sql, t.parametros);
}

void RelatorioTotaisDia::PPreparaCabecalho(impressao::TPrintFast &pf)
{
    const FiltrosTotaisDia &f = m_contexto.filtros;
    pf.PageHeader = true;
    pf.HeaderData.Title1 = S("Totais do PDV");
    pf.HeaderData.Title2 = S("Período: ") + f.dataIni + S(" a ") + f.dataFim;
    pf.HeaderData.Left2 = m_sessao.NomeFilialAtual;
    pf.HeaderData.Left3 = m_sessao.TituloSistema;
    pf.HeaderData.Left4 = f.usuario.trimmed().isEmpty() ? S("  ") : S("Usuario: ") + f.usuario.trimmed();
    pf.PageWidth = 159;
    pf.HeaderData.ColHeader1 = m_contexto.colunasCredito()
                                   ? S("NO PDV   CLIENTE      TOTAL PDV   CH VISTA   CH PRAZO  CONVENIOS   "
                                       "DINHEIRO CONTAS REC    TROCO  "
                                       "ACRESC. CRD. APVT. CRD. GER.     TROCA VENDEDOR        ORC.,0")
                                   : S("NO PDV   CLIENTE      TOTAL PDV   CH VISTA   CH PRAZO  CONVENIOS   "
                                       "DINHEIRO CONTAS REC    TROCO  "
                                       "ACRESC.   FINANC.   FIN. LIQ     TROCA VENDEDOR        ORC.,0");
}

bool RelatorioTotaisDia::PImprimeTotais(impressao::TPrintFast &pf, const db::Resultado &linhas)
{
    m_contexto.executando = true;
    try {
        PImprimeLinhas(pf, linhas);
        PImprimeResumoTotais(pf);
        PImprimeSecoes(pf);
        pf.PNovaPagina();
        pf.PFinaliza();
    } catch (const InterrupcaoTotaisDia &) {
        m_contexto.executando = false;
        return false;
    }
    m_contexto.executando = false;
    return true;
}

void RelatorioTotaisDia::PImprimeLinhas(impressao::TPrintFast &pf, const db::Resultado &linhas)
{
    ContextoTotaisDia &c = m_contexto;
    if (c.acompanhamento.iniciaProgresso)
        c.acompanhamento.iniciaProgresso(S("Pdv´s"), linhas.quantidade());
    if (c.acompanhamento.processaEventos)
        c.acompanhamento.processaEventos();
    if (c.filtros.filtraDtFatur) {
        pf.PEscreve(
            S("* * * * * * * * * * * * * * * * * * * * * * ATENCAO * * * * * * * * * * * * * * * * * * * * "
              "* *"),
            0, true);
        pf.PEscreve(
            S("Este relatorio esta sendo impresso com a opcao \"Filtrar por Data de Faturamento\" ativada."),
            0, true);
        pf.PEscreve(
            S("Por esta razao, os resultados aqui exibidos poderao diferir de outros relatorios do sistema."),
            0, true);
        pf.PEscreve(S("Se desejar comparar os resultados deste relatorio com outro relatorio do sistema, "
                      "voce devera"),
                    0, true);
        pf.PEscreve(S("desativar esta opcao em primeiro lugar."), 0, true);
        QStringList asteriscos;
        for (int i = 0; i < 48; ++i)
            asteriscos << S("*");
        pf.PEscreve(asteriscos.join(u' '), 0, true);
        pf.PEscreve(QString(), 0, true);
    }
    c.totais = TotaisListagem{};
    SequenciaPedidos sequencia(m_conexao, m_sessao, c);
    int posicao = 0;
    for (const db::Linha &l : linhas) {
        PVerificaInterrupcao(c, pf);
        sequencia.PAntesDoPedido(pf, l.texto(u"CODEMPRESA"), l.texto(u"TIPOPEDIDO"), l.texto(u"CODPEDIDO"));
        if (c.acompanhamento.avancaProgresso)
            c.acompanhamento.avancaProgresso(++posicao);
        const Decimal frete = l.decimal(u"FRETE");
        c.totais.frete += frete;
        Decimal total = l.decimal(u"TOTALPEDIDO");
        if (!c.parametros.naoInsereFrete)
            total += frete;
        const QString cliente = l.nulo(u"NOMECLIENTE") ? QString(20, u'?') : l.texto(u"NOMECLIENTE").left(24);
        const QString vendedor = l.texto(u"NOMEVENDEDOR").left(20);
        const bool temLiqDia = l.inteiro(u"LIQDIAQT") > 0;
        const Decimal liqDia = l.decimal(u"LIQDIA");
        const Decimal credGerado = l.decimal(u"CREDGERADO");
        Decimal troco;
        if (l.decimal(u"VLRTROCO") > Decimal())
            troco = l.decimal(u"VLRTROCO") - credGerado;
        const Decimal c105 = c.colunasCredito() ? l.decimal(u"CREDAPROVEITADO") : l.decimal(u"VLRFINANC");
        const Decimal c116 = c.colunasCredito() ? credGerado : l.decimal(u"FINRECEBER");

        pf.PEscreve(l.texto(u"CODPEDIDO"), 0, false);
        pf.PEscreve(cliente.left(11), 9, false);
        PEscreveValor(pf, kValor, total, 21, false);
        PEscreveValor(pf, kValor, l.decimal(u"VLRCHEQUE"), 32, false);
        PEscreveValor(pf, kValor, l.decimal(u"VLRCHPREDATADO"), 43, false);
        PEscreveValor(pf, kValor, l.decimal(u"VLRCONVENIO"), 54, false);
        PEscreveValor(pf, kValor, l.decimal(u"VLRDINHEIRO"), 65, false);
        PEscreveValor(pf, kValor, l.decimal(u"VLRRECEBER"), 76, false);
        if (temLiqDia)
            pf.PEscreve(S("*"), 86, false);
        PEscreveValor(pf, S("#,##0.00"), troco, 87, false);
        PEscreveValor(pf, S("#,##0.00"), l.decimal(u"VLRACRESCIMO"), 96, false);
        PEscreveValor(pf, S("##,##0.00"), c105, 105, false);
        PEscreveValor(pf, S("##,##0.00"), c116, 116, false);
        PEscreveValor(pf, S("##,##0.00"), l.decimal(u"DESCONTOTROCA"), 126, false);
        pf.PEscreve(l.texto(u"CODVENDEDOR") + u' ' + vendedor.left(8), 136, false);
        pf.PEscreve(l.texto(u"CODORC"), 150, true);
        if (c.filtros.impBancos && l.decimal(u"DEPOSITO") > Decimal()) {
            pf.PEscreve(S("VALOR DEPÓSITO BANCÁRIO -> "), 116, false);
            PEscreveValor(pf, S("##,##0.00"), l.decimal(u"DEPOSITO"), 126, true);
            c.totais.depositos += l.decimal(u"DEPOSITO");
        }
        c.totais.total += total;
        c.totais.cheque += l.decimal(u"VLRCHEQUE");
        c.totais.preDatado += l.decimal(u"VLRCHPREDATADO");
        c.totais.convenio += l.decimal(u"VLRCONVENIO");
        c.totais.dinheiro += l.decimal(u"VLRDINHEIRO");
        c.totais.receber += l.decimal(u"VLRRECEBER");
        c.totais.troco += troco;
        c.totais.acrescimo += l.decimal(u"VLRACRESCIMO");
        c.totais.coluna105 += c105;
        c.totais.coluna116 += c116;
        c.totais.descontoTroca += l.decimal(u"DESCONTOTROCA");
        c.totais.liquidacoesDia += liqDia;
        ++c.totais.pedidos;
    }
    sequencia.PAposUltimo(pf);
}

Decimal RelatorioTotaisDia::FTotalProntaEntrega()
{
    const ContextoTotaisDia &c = m_contexto;
    TrechoSql t;
    t.sql = S("SELECT SUM(PEDIDOC.TOTALPEDIDO) AS TOTAL");
    if (c.filtros.filtraDtFatur)
        t += S(" FROM PEDIDOC INNER JOIN CDOPERC ON (PEDIDOC.CODOPER = CDOPERC.CODOPER)");
    else
        t += FDeOndeBase(c);
    t += FCondicaoBaseDatas(c, m_sessao, {S("55")});
    t += S(" AND (CDOPERC.MAPAVENDA = 'S') AND (PEDIDOC.CODOPER = :PCODOPER)");
    t.parametros.emplace_back(S("PCODOPER"), c.parametros.codOperProntaEntrega);
    PFiltraVendedorUsuario(c, t);
    return rodaSql(m_conexao, t.sql, t.parametros).primeira().decimal(u"TOTAL");
}

void RelatorioTotaisDia::PImprimeResumoTotais(impressao::TPrintFast &pf)
{
    ContextoTotaisDia &c = m_contexto;
    TotaisListagem &t = c.totais;
    pf.PEscreve(QString(), 0, true);
    pf.PEscreve(S("TOTAIS --->"), 0, false);
    PEscreveValor(pf, kValor, t.total, 21, false);
    PEscreveValor(pf, kValor, t.cheque, 32, false);
    PEscreveValor(pf, kValor, t.preDatado, 43, false);
    PEscreveValor(pf, kValor, t.convenio, 54, false);
    PEscreveValor(pf, kValor, t.dinheiro, 65, false);
    PEscreveValor(pf, kValor, t.receber, 76, false);
    PEscreveValor(pf, S("#,##0.00"), t.troco, 87, false);
    PEscreveValor(pf, S("#,##0.00"), t.acrescimo, 96, false);
    PEscreveValor(pf, S("##,##0.00"), t.coluna105, 105, false);
    PEscreveValor(pf, S("##,##0.00"), t.coluna116, 116, false);
    PEscreveValor(pf, S("##,##0.00"), t.descontoTroca, 126, true);
    pf.PEscreve(QString(), 0, true);
    if (c.filtros.impBancos) {
        pf.PEscreve(S("TOTAL DEPÓSITOS BANCÁRIOS->"), 0, false);
        PEscreveValor(pf, kValor, t.depositos, 32, true);
    }
    pf.PEscreve(QString(), 0, true);

    t.prontaEntrega = c.parametros.codOperProntaEntrega.isEmpty() ? Decimal() : FTotalProntaEntrega();

    t.devolucoes = Decimal();
    if (c.filtros.impDevVenda) {
        const db::Resultado devolucoes = FAbreDevolucoes(m_conexao, m_sessao, c, S("55"));
        if (!devolucoes.vazio()) {
            pf.PEscreve(S("DEVOLUCOES PDV"), 0, true);
            pf.PEscreve(QString(157, u'-'), 0, true);
            for (const db::Linha &l : devolucoes) {
                PVerificaInterrupcao(c, pf);
                pf.PEscreve(l.texto(u"CODPEDIDO"), 0, false);
                pf.PEscreve(l.texto(u"NOME").left(11), 10, false);
                PEscreveValor(pf, S("##,##0.00"), -l.decimal(u"TOTALPEDIDO"), 21, true);
                t.devolucoes += l.decimal(u"TOTALPEDIDO");
            }
            pf.PEscreve(S("----------"), 21, true);
            PEscreveValor(pf, S("##,##0.00"), -t.devolucoes, 21, true);
            pf.PEscreve(QString(157, u'-'), 0, true);
        }
    }

    const QString mascara = S("###,###,##0.00");
    const auto resumo = [&](const char *rotulo, const Decimal &valor) {
        pf.PEscreve(S(rotulo) + shell::FFormataNumero(mascara, valor).rightJustified(int(mascara.size())), 0,
                    true);
    };
    resumo("TOTAIS.................................: ",
           c.parametros.naoInsereFrete ? t.total : t.total - t.frete);
    resumo("FRETE..................................: ", t.frete);
    resumo("TROCA..................................: ", -t.descontoTroca);
    if (c.filtros.impDevVenda)
        resumo("DEVOLUCAO..............................: ", -t.devolucoes);
    if (!c.parametros.codOperProntaEntrega.isEmpty())
        resumo("TOTAL PRONTA ENTREGA...................: ", -t.prontaEntrega);
    pf.PEscreve(S("                                         --------------"), 0, true);
    resumo("TOTAL GERAL............................: ",
           t.total - t.prontaEntrega - t.descontoTroca - t.devolucoes);
    pf.PEscreve(S("QUANTIDADE DE PEDIDOS .................: ") +
                    FValorMascara(S("###,###,###,##0"), Decimal(qint64(t.pedidos))),
                0, true);
    pf.PEscreve(QString(), 0, true);
    pf.PEscreve(S("(DINHEIRO - TROCO)-->"), 0, false);
    PEscreveValor(pf, kValor, t.dinheiro - t.troco, 21, false);
    pf.PEscreve(S("(Títulos a Receber gerados no período)-->"), 36, false);
    PEscreveValor(pf, S("##,##0.00"), t.receber - t.liquidacoesDia - t.prontaEntrega, 76, true);
}

void RelatorioTotaisDia::PImprimeSecoes(impressao::TPrintFast &pf)
{
    ContextoTotaisDia &c = m_contexto;
    if (c.filtros.vendasEcf)
        PImprimeVendasECF(m_conexao, m_sessao, c, pf);
    PImprimeConvenios(m_conexao, m_sessao, c, pf);
    PImprimePrazos(m_conexao, m_sessao, c, pf);
    if (c.filtros.liquidados)
        PImprimeLiquidacoes(m_conexao, m_sessao, c, pf);
    if (c.filtros.cheques)
        PImprimeCheques(m_conexao, m_sessao, c, pf);
    if (c.filtros.caixaDia)
        PImprimeFechamentoCaixa(m_conexao, m_sessao, c, pf);
    if (c.filtros.autorizaDesc)
        PImprimeAutorizacoesDesconto(m_conexao, m_sessao, c, pf);
    if (c.filtros.impTotalPorUsuario)
        PImprimeTotaisUsuario(m_conexao, m_sessao, c, pf);
}

} // namespace pdv
