#include "pdv/relatorios/VendasEcfTotaisDia.h"

#include "shell/cadastro/NomePorCodigo.h"
#include "shell/texto/Funcoes.h"

namespace pdv {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

const QString kValor = QStringLiteral("###,##0.00");

Decimal centavos(const Decimal &v)
{
    return shell::FArredonda(2, v);
}

// The coupon of a "56" order: PDV "00" + its first two characters, coupon the next six.
TrechoSql consulta(const ContextoTotaisDia &c, const shell::Sessao &sessao)
{
    const QString encerra =
        S(" LEFT JOIN ENCERRA ON ENCERRA.CODEMPRESA = ENCEFAT.CODEMPRESA AND ENCERRA.PDV = '00' "
          "|| SUBSTRING(ENCEFAT.CODPEDIDO FROM 1 FOR 2) AND ENCERRA.CUPOM = "
          "SUBSTRING(ENCEFAT.CODPEDIDO FROM 3 FOR 8)");
    TrechoSql t;
    t.sql = S("SELECT ENCEFAT.*, PEDIDOC.USUARIO, ENCERRA.CUPOM, CLIENTE.NOME, ENCERRA.VLRTICKET");
    if (c.filtros.filtraDtFatur)
        t += S(" FROM PEDIDOC LEFT JOIN CLIENTE ON (CLIENTE.CODCLIENTE = PEDIDOC.CODCLIENTE) INNER JOIN "
               "CDOPERC ON "
               "(PEDIDOC.CODOPER = CDOPERC.CODOPER) INNER JOIN ENCEFAT ON (PEDIDOC.CODPEDIDO = "
               "ENCEFAT.CODPEDIDO) "
               "AND (PEDIDOC.CODEMPRESA = ENCEFAT.CODEMPRESA) AND (PEDIDOC.TIPOPEDIDO = ENCEFAT.TIPOPEDIDO)");
    else
        t += S(" FROM ENCEFAT LEFT JOIN CLIENTE ON (CLIENTE.CODCLIENTE = ENCEFAT.CODCLIENTE) INNER JOIN "
               "PEDIDOC ON "
               "(PEDIDOC.CODPEDIDO = ENCEFAT.CODPEDIDO) AND (PEDIDOC.CODEMPRESA = ENCEFAT.CODEMPRESA) AND "
               "(PEDIDOC.TIPOPEDIDO = ENCEFAT.TIPOPEDIDO) INNER JOIN CDOPERC ON (PEDIDOC.CODOPER = "
               "CDOPERC.CODOPER)");
    t += encerra;
    t += FCondicaoBaseDatas(c, sessao, {S("56")});
    t += S(" AND (CDOPERC.MAPAVENDA = 'S')");
    PFiltraVendedorUsuario(c, t);
    t += S(" ORDER BY ENCEFAT.CODPEDIDO");
    return t;
}

struct TotaisEcf
{
    Decimal dinheiro, cartao, receber, cheque, preDatado, convenio, ticket, desconto, acrescimo, troco,
        subtotal, devolucoes;
};

} // namespace

void PImprimeVendasECF(db::Conexao &conexao, const shell::Sessao &sessao, ContextoTotaisDia &contexto,
                       impressao::TPrintFast &pf)
{
    const TrechoSql t = consulta(contexto, sessao);
    const db::Resultado linhas = rodaSql(conexao, t.sql, t.parametros);

    pf.PageHeader = false;
    pf.PNovaPagina();
    pf.PageHeader = true;
    pf.HeaderData.Title1 = S("SOMATORIO DE VENDAS ECF");
    pf.HeaderData.Title2 = S("Periodo: ") + contexto.filtros.dataIni + S(" a ") + contexto.filtros.dataFim;
    if (!contexto.filtros.codVendedor.trimmed().isEmpty())
        pf.HeaderData.Left2 = S("VENDEDOR: ") + shell::nomePorCodigo(conexao, shell::pesquisaVendedores(),
                                                                     contexto.filtros.codVendedor);
    pf.HeaderData.Left3 = S("Empresa: ") + sessao.NomeFilialAtual;
    pf.HeaderData.Left4 = sessao.TituloSistema;
    pf.HeaderData.ColHeader1 =
        S("CUPOM,000;CLIENTE,008;DATA,050;DINHEIRO,060;CARTAO,073;RECEBER,083;CHEQUE,095;"
          "CHQ.PRE,105;CONVENIO,115;TICKET,128;DESCONTO,137;TROCO,151");
    pf.PageWidth = 160;
    if (contexto.acompanhamento.iniciaProgresso)
        contexto.acompanhamento.iniciaProgresso(S("ECF''s"), linhas.quantidade());

    TotaisEcf tt;
    int posicao = 0;
    for (const db::Linha &l : linhas) {
        if (contexto.acompanhamento.avancaProgresso)
            contexto.acompanhamento.avancaProgresso(++posicao);
        if (contexto.acompanhamento.processaEventos)
            contexto.acompanhamento.processaEventos();
        pf.PEscreve(l.texto(u"CUPOM"), 0, false);
        pf.PEscreve((l.texto(u"CODCLIENTE") + u' ' + l.texto(u"NOME")).left(38), 8, false);
        pf.PEscreve(l.data(u"DT_MOVIMENTO").toString(S("dd/MM/yyyy")), 47, false);
        const char *colunas[] = {"VLRDINHEIRO", "VLRCARTAO", "VLRRECEBER",  "VLRCHEQUE", "VLRCHPREDATADO",
                                 "VLRCONVENIO", "VLRTICKET", "VLRDESCONTO", "VLRTROCO"};
        int coluna = 58;
        for (const char *nome : colunas) {
            PEscreveValor(pf, kValor, l.decimal(QString::fromLatin1(nome)), coluna, nome == colunas[8]);
            coluna += 11;
        }
        const auto v = [&](const char *nome) { return l.decimal(QString::fromLatin1(nome)); };
        tt.dinheiro += centavos(v("VLRDINHEIRO"));
        tt.cartao += centavos(v("VLRCARTAO"));
        tt.receber += centavos(v("VLRRECEBER"));
        tt.cheque += centavos(v("VLRCHEQUE"));
        tt.preDatado += centavos(v("VLRCHPREDATADO"));
        tt.convenio += centavos(v("VLRCONVENIO"));
        tt.ticket += centavos(v("VLRTICKET"));
        tt.desconto += centavos(v("VLRDESCONTO"));
        tt.acrescimo += centavos(v("VLRACRESCIMO"));
        tt.troco += centavos(v("VLRTROCO"));
        tt.subtotal += centavos(v("VLRDINHEIRO") + v("VLRCARTAO") + v("VLRRECEBER") + v("VLRCHEQUE") +
                                v("VLRCHPREDATADO") + v("VLRCONVENIO") + v("VLRTICKET") - v("VLRACRESCIMO") +
                                v("VLRDESCONTO"));
    }
    pf.PEscreve(QString(pf.PageWidth, u'-'), 0, true);
    pf.PEscreve(S("TOTAIS --->"), 0, false);
    const Decimal totais[] = {tt.dinheiro, tt.cartao, tt.receber,  tt.cheque, tt.preDatado,
                              tt.convenio, tt.ticket, tt.desconto, tt.troco};
    for (int i = 0; i < 9; ++i)
        PEscreveValor(pf, kValor, totais[i], 58 + 11 * i, i == 8);
    pf.PEscreve(QString(pf.PageWidth, u'-'), 0, true);

    if (contexto.filtros.impDevVenda) {
        const db::Resultado devolucoes = FAbreDevolucoes(conexao, sessao, contexto, S("56"));
        if (!devolucoes.vazio()) {
            pf.PEscreve(S("DEVOLUCOES ECF"), 0, true);
            pf.PEscreve(QString(157, u'-'), 0, true);
            for (const db::Linha &l : devolucoes) {
                pf.PEscreve(l.texto(u"CODPEDIDO"), 0, false);
                pf.PEscreve(l.texto(u"NOME").left(11), 10, false);
                PEscreveValor(pf, S("##,##0.00"), -l.decimal(u"TOTALPEDIDO"), 21, true);
                tt.devolucoes += l.decimal(u"TOTALPEDIDO");
            }
            pf.PEscreve(S("----------"), 21, true);
            PEscreveValor(pf, S("##,##0.00"), -tt.devolucoes, 21, true);
            pf.PEscreve(QString(157, u'-'), 0, true);
            contexto.totais.devolucoes += tt.devolucoes;
        }
    }

    const QString fecho = QChar(0x60) + QString(34, u'-') + QChar(0xB4);
    const auto caixa = [&](const char *rotulo, const Decimal &valor) {
        pf.PEscreve(S(rotulo) + FValorMascara(S("###,###,##0.00"), valor) + u'|', 0, true);
    };
    pf.PEscreve(S(".----------------------------------."), 0, true);
    pf.PEscreve(S("|           TOTALIZACAO            |"), 0, true);
    pf.PEscreve(fecho, 0, true);
    caixa("| SUB-TOTAL......:   ", tt.subtotal);
    caixa("| TOTAL ACRESCIMO:(+)", tt.acrescimo);
    caixa("| TOTAL DESCONTO.:(-)", tt.desconto);
    caixa("| TOTAL TROCO....:(-)", tt.troco);
    caixa("| TOTAL DEVOLUCAO:(-)", tt.devolucoes);
    pf.PEscreve(S("|----------------------------------|"), 0, true);
    caixa("| TOTAL GERAL....:   ", tt.subtotal + tt.acrescimo - (tt.desconto + tt.troco) - tt.devolucoes);
    pf.PEscreve(fecho, 0, true);
}

} // namespace pdv
