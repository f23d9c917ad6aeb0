#include "pdv/relatorios/ResumosTotaisDia.h"

#include <algorithm>
#include <vector>

namespace pdv {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

const QString kValor = QStringLiteral("###,##0.00");
const QString kCheque = QStringLiteral("#,###,##0.00");

QString periodo(const ContextoTotaisDia &c)
{
    return S("Período: ") + c.filtros.dataIni + S(" a ") + c.filtros.dataFim;
}

bool semVendedorNemUsuario(const ContextoTotaisDia &c)
{
    return c.filtros.codVendedor.trimmed().isEmpty() && c.filtros.usuario.trimmed().isEmpty();
}

// The order-based basis with the sale operations only.
TrechoSql baseVendas(const ContextoTotaisDia &c, const shell::Sessao &sessao, bool comAgrupados)
{
    TrechoSql t = FCondicaoBaseDatas(c, sessao, c.tiposPedido, comAgrupados);
    t += S(" AND (CDOPERC.MAPAVENDA = 'S')");
    PFiltraVendedorUsuario(c, t);
    return t;
}

struct LinhaConvenio
{
    QString codigo, nome;
    Decimal bruto, liquido;
};

// One page of cheques: header, rows and the three totals; answers the page's total.
Decimal paginaCheques(db::Conexao &conexao, const shell::Sessao &sessao, ContextoTotaisDia &contexto,
                      impressao::TPrintFast &pf, const QString &titulo, bool soVendas)
{
    pf.PageHeader = false;
    pf.PNovaPagina();
    pf.PageHeader = true;
    pf.PageWidth = 153;
    pf.HeaderData.Title1 = titulo;
    pf.HeaderData.Title2 = periodo(contexto);
    pf.HeaderData.Left2 = sessao.NomeFilialAtual;
    pf.HeaderData.Left3 = sessao.TituloSistema;
    pf.HeaderData.ColHeader1 =
        S("Emissao     Entrada     Banco                       Agen.  Conta            Cheque "
          "     Sacado                                 Valor,0");
    pf.HeaderData.ColHeader2.clear();
    pf.HeaderData.ColHeader3.clear();
    TrechoSql t;
    t.sql = S(
        "SELECT CODBANCO, NOMEBANCO, CODAGEN, CONTA, NUMCHEQUE, DT_EMISSAO, DT_ENTRADA, SACADO, CODCLIENTE, "
        "VLRCHEQUE FROM PRETERC WHERE (CODEMPRESA = :PCODEMPRESA) AND (DT_EMISSAO BETWEEN :PDATAINI AND "
        ":PDATAFIM)");
    t.parametros = {{S("PCODEMPRESA"), sessao.CodEmpresaAtual},
                    {S("PDATAINI"), contexto.filtros.ini()},
                    {S("PDATAFIM"), contexto.filtros.fim()}};
    if (soVendas) {
        // The cheques the sales of the order types took: their origin starts with the type.
        QStringList marcas;
        for (int i = 0; i < contexto.tiposPedido.size(); ++i) {
            const QString nome = S("PORIGEM") + QString::number(i);
            marcas << S("NUMDOCORIG LIKE :") + nome;
            t.parametros.emplace_back(nome, contexto.tiposPedido[i] + u'%');
        }
        t += S(" AND ( ") + marcas.join(S(" OR ")) + S(" )");
    }
    t += S(" ORDER BY DT_EMISSAO, DT_ENTRADA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE");
    const db::Resultado r = rodaSql(conexao, t.sql, t.parametros);
    Decimal total, preDatado;
    for (const db::Linha &l : r) {
        PVerificaInterrupcao(contexto, pf);
        const QDate emissao = l.data(u"DT_EMISSAO"), entrada = l.data(u"DT_ENTRADA");
        pf.PEscreve(emissao.toString(S("dd/MM/yyyy")), 0, false);
        pf.PEscreve(entrada.toString(S("dd/MM/yyyy")), 12, false);
        pf.PEscreve(l.texto(u"CODBANCO").trimmed(), 24, false);
        pf.PEscreve(l.texto(u"NOMEBANCO").trimmed().left(20), 30, false);
        pf.PEscreve(l.texto(u"CODAGEN").trimmed(), 52, false);
        pf.PEscreve(l.texto(u"CONTA").trimmed(), 59, false);
        pf.PEscreve(l.texto(u"NUMCHEQUE").trimmed(), 76, false);
        pf.PEscreve(l.texto(u"SACADO").trimmed().left(30), 88, false);
        PEscreveValor(pf, kCheque, l.decimal(u"VLRCHEQUE"), 120, true);
        total += l.decimal(u"VLRCHEQUE");
        // Entered on another day than its issue: a pre-dated cheque.
        if (entrada != emissao)
            preDatado += l.decimal(u"VLRCHEQUE");
    }
    const auto totalizador = [&](const char *rotulo, const Decimal &v) {
        pf.PEscreve(S(rotulo), 120 - int(qstrlen(rotulo)) - 1, false);
        PEscreveValor(pf, kCheque, v, 120, true);
    };
    totalizador("TOTAL CH. A VISTA -->", total - preDatado);
    totalizador("TOTAL CH. PRE -->", preDatado);
    totalizador("TOTAL GERAL -->", total);
    return total;
}

} // namespace

void PImprimeConvenios(db::Conexao &conexao, const shell::Sessao &sessao, ContextoTotaisDia &contexto,
                       impressao::TPrintFast &pf)
{
    const bool fatura = contexto.filtros.filtraDtFatur;
    const QString chave = fatura ? S("PEDIDOC") : S("ENCEFAT");
    TrechoSql t;
    t.sql =
        S("SELECT ENCEFAT.CONVENIO AS CONVENIOEF, C1.NOME AS NOMEEF, SUM(ENCEFAT.VLRCONVENIO) AS TOTCONVEF, "
          "SUM(ENCEFAT.VLRCONVENIO * (100 - C1.PERCDESC) / 100) AS TOTCONVLIQEF, CE.CONVENIO AS CONVENIOCE, "
          "C2.NOME AS NOMECE, SUM(CE.VALOR) AS TOTCONVCE, SUM(CE.VALOR * (100 - C2.PERCDESC) / 100) AS "
          "TOTCONVLIQCE");
    const QString pedido = S(" ON (PEDIDOC.CODEMPRESA = ENCEFAT.CODEMPRESA) AND (PEDIDOC.TIPOPEDIDO = "
                             "ENCEFAT.TIPOPEDIDO) AND (PEDIDOC.CODPEDIDO = ENCEFAT.CODPEDIDO)");
    t += fatura ? S(" FROM PEDIDOC LEFT JOIN ENCEFAT") + pedido
                : S(" FROM ENCEFAT LEFT JOIN PEDIDOC") + pedido;
    t += S(" LEFT JOIN CARTCON C1 ON (C1.CODIGO = ENCEFAT.CONVENIO) LEFT JOIN CONVENCEFAT CE ON "
           "(CE.CODEMPRESA = ") +
         chave + S(".CODEMPRESA) AND (CE.TIPOPEDIDO = ") + chave + S(".TIPOPEDIDO) AND (CE.CODPEDIDO = ") +
         chave +
         S(".CODPEDIDO) LEFT JOIN CARTCON C2 ON (C2.CODIGO = CE.CONVENIO) INNER JOIN CDOPERC ON "
           "(CDOPERC.CODOPER = PEDIDOC.CODOPER)");
    t += baseVendas(contexto, sessao, true);
    t += S(" GROUP BY ENCEFAT.CONVENIO, C1.NOME, CE.CONVENIO, C2.NOME");
    const db::Resultado r = rodaSql(conexao, t.sql, t.parametros);

    // A sale split among agreements counts under each with its own amount; one with a single agreement
    // on its closing under that one.
    std::vector<LinhaConvenio> convenios;
    for (const db::Linha &l : r) {
        const bool dividido = !l.nulo(u"CONVENIOCE");
        const QString codigo = (dividido ? l.texto(u"CONVENIOCE") : l.texto(u"CONVENIOEF")).trimmed();
        auto it = std::find_if(convenios.begin(), convenios.end(),
                               [&](const LinhaConvenio &c) { return c.codigo == codigo; });
        if (it == convenios.end())
            it = convenios.insert(convenios.end(), LinhaConvenio{codigo, {}, {}, {}});
        it->nome = (dividido ? l.texto(u"NOMECE") : l.texto(u"NOMEEF")).trimmed();
        it->bruto += dividido ? l.decimal(u"TOTCONVCE") : l.decimal(u"TOTCONVEF");
        it->liquido += dividido ? l.decimal(u"TOTCONVLIQCE") : l.decimal(u"TOTCONVLIQEF");
    }
    pf.PEscreve(QString(), 0, true);
    pf.PEscreve(S("CONVENIO:"), 0, false);
    pf.PEscreve(S("     BRUTO"), 34, false);
    pf.PEscreve(S("   LIQUIDO"), 46, true);
    Decimal bruto, liquido;
    for (const LinhaConvenio &c : convenios) {
        pf.PEscreve(c.nome, 0, false);
        PEscreveValor(pf, kValor, c.bruto, 34, false);
        PEscreveValor(pf, kValor, c.liquido, 46, true);
        bruto += c.bruto;
        liquido += c.liquido;
    }
    pf.PEscreve(S("TOTAIS -->"), 0, false);
    PEscreveValor(pf, kValor, bruto, 34, false);
    PEscreveValor(pf, kValor, liquido, 46, true);
}

void PImprimePrazos(db::Conexao &conexao, const shell::Sessao &sessao, ContextoTotaisDia &contexto,
                    impressao::TPrintFast &pf)
{
    TrechoSql t;
    t.sql = S(" SELECT COUNT(PEDIDOC.CODPEDIDO) AS QTPEDIDO, PEDIDOC.CODPRAZO, SUM(PEDIDOC.TOTALPEDIDO) AS "
              "TOTALPAGAMENTOS");
    t += FDeOndeBase(contexto);
    t += baseVendas(contexto, sessao, true);
    t += S(" GROUP BY PEDIDOC.CODPRAZO");
    const db::Resultado r = rodaSql(conexao, t.sql, t.parametros);
    pf.PEscreve(QString(), 0, true);
    pf.PEscreve(S("** TOTAL  DO FRETE **:"), 0, false);
    PEscreveValor(pf, kValor, contexto.totais.frete, 22, true);
    pf.PEscreve(S("******************** TOTAIS DE PEDIDOS POR PRAZO DE PAGAMENTO ********************"), 0,
                true);
    pf.PEscreve(QString(), 0, true);
    pf.PEscreve(S("QTDE.PEDIDOS"), 0, false);
    pf.PEscreve(S("PRAZO PAGAMENTO"), 15, false);
    pf.PEscreve(S("TOTAL PEDIDOS"), 65, true);
    for (const db::Linha &l : r) {
        PEscreveValor(pf, S("###,###,##0"), Decimal(static_cast<long long>(l.inteiro(u"QTPEDIDO"))), 0,
                      false);
        const db::Resultado prazo = conexao.consultar(S("SELECT DESCRICAO FROM CONDPAG WHERE CODPRAZO = :PC"),
                                                      {{S("PC"), l.valor(u"CODPRAZO")}});
        pf.PEscreve(prazo.vazio() ? S("OUTROS PRAZOS")
                                  : prazo.primeira().texto(u"DESCRICAO").trimmed().left(30),
                    15, false);
        PEscreveValor(pf, kValor, l.decimal(u"TOTALPAGAMENTOS"), 65, true);
    }
}

void PImprimeCheques(db::Conexao &conexao, const shell::Sessao &sessao, ContextoTotaisDia &contexto,
                     impressao::TPrintFast &pf)
{
    // The sales' cheques of the main listing, for the comparison of the second page.
    const Decimal chequesPedidos = contexto.totais.cheque + contexto.totais.preDatado;
    paginaCheques(conexao, sessao, contexto, pf, S("CHEQUES (GERAL)"), false);
    const Decimal vendas =
        paginaCheques(conexao, sessao, contexto, pf,
                      contexto.filtros.vendasEcf ? S("CHEQUES (PDV/ECF)") : S("CHEQUES (SOMENTE PDV)"), true);
    const Decimal diferenca = vendas - chequesPedidos;
    if (semVendedorNemUsuario(contexto) &&
        (diferenca > Decimal::doTexto(S("0.02")) || diferenca < -Decimal::doTexto(S("0.02")))) {
        const int largura = pf.PageWidth;
        pf.PEscreve(QString(), 0, true);
        pf.PEscreve(QString(largura, u'*'), 0, true);
        pf.PEscreve(S("****"), 0, false);
        pf.PEscreve(
            S("ATENCAO: O total dos cheques de PDV emitidos no dia não confere com o total dos cheques nos "
              "cabeçalhos dos PDVs."),
            6, false);
        pf.PEscreve(S("****"), largura - 4, true);
        pf.PEscreve(QString(largura, u'*'), 0, true);
        pf.PEscreve(QString(), 0, true);
    }
}

void PImprimeAutorizacoesDesconto(db::Conexao &conexao, const shell::Sessao &sessao,
                                  ContextoTotaisDia &contexto, impressao::TPrintFast &pf)
{
    // This page and the ones after it carry no automatic header.
    pf.PageHeader = false;
    pf.PNovaPagina();
    const bool fatura = contexto.filtros.filtraDtFatur;
    TrechoSql t;
    t.sql =
        S(" SELECT ENCEFAT.CODEMPRESA, ENCEFAT.CODPEDIDO, ENCEFAT.TIPOPEDIDO, ENCEFAT.DT_MOVIMENTO, "
          "ENCEFAT.VLRDESCONTO, PEDIDOC.TOTALPEDIDO, PEDIDOC.DESCONTOTROCA, PEDIDOC.DESCONTOVLR, LO.USUARIO");
    const QString pedido = S(" ON (PEDIDOC.CODEMPRESA = ENCEFAT.CODEMPRESA) AND (PEDIDOC.TIPOPEDIDO = "
                             "ENCEFAT.TIPOPEDIDO) AND (PEDIDOC.CODPEDIDO = ENCEFAT.CODPEDIDO)");
    const QString liberacao =
        S(" LEFT JOIN LIBERAORC LO ON (LO.CODEMPRESA = ENCEFAT.CODEMPRESA) AND (LO.CODORC = "
          "PEDIDOC.CODORC)");
    if (fatura)
        t += S(" FROM PEDIDOC INNER JOIN CDOPERC ON (CDOPERC.CODOPER = PEDIDOC.CODOPER) AND "
               "(CDOPERC.DEVVENDA = "
               "'N') AND (CDOPERC.MAPAVENDA = 'S') LEFT JOIN ENCEFAT") +
             pedido + liberacao;
    else
        t += S(" FROM ENCEFAT LEFT JOIN PEDIDOC") + pedido + liberacao +
             S(" INNER JOIN CDOPERC ON (CDOPERC.CODOPER = PEDIDOC.CODOPER) AND (CDOPERC.MAPAVENDA = 'S')");
    t += FCondicaoBaseDatas(contexto, sessao, contexto.tiposPedido, true);
    if (fatura)
        t += S(" AND (PEDIDOC.FATURADO = 'S')");
    PFiltraVendedorUsuario(contexto, t);
    t += S(" ORDER BY LO.USUARIO");
    const db::Resultado r = rodaSql(conexao, t.sql, t.parametros);

    pf.PEscreve(S("Relacao de Pedidos c/ Descontos Autorizacao"), 63, true);
    pf.PEscreve(periodo(contexto), 0, true);
    pf.PEscreve(sessao.NomeFilialAtual, 0, true);
    pf.PEscreve(sessao.TituloSistema, 0, true);
    pf.PEscreve(QString(), 0, true);
    pf.PEscreve(QString(), 0, true);
    pf.PEscreve(S("EMP  COD. PEDIDO  VALOR LIQUIDO  VALOR DESC  DESC TROCA  TOTAL BRUTO  USUARIO"), 0, true);
    pf.PEscreve(QString(pf.PageWidth, u'-'), 0, true);
    Decimal liquido, desconto, bruto;
    for (const db::Linha &l : r) {
        const Decimal total = l.decimal(u"TOTALPEDIDO"), troca = l.decimal(u"DESCONTOTROCA"),
                      vlrDesconto = l.decimal(u"VLRDESCONTO");
        pf.PEscreve(l.texto(u"CODEMPRESA").trimmed(), 0, false);
        pf.PEscreve(l.texto(u"CODPEDIDO").trimmed(), 5, false);
        PEscreveValor(pf, kValor, total - troca, 21, false);
        PEscreveValor(pf, kValor, troca > Decimal() ? l.decimal(u"DESCONTOVLR") : vlrDesconto, 33, false);
        PEscreveValor(pf, kValor, troca, 45, false);
        PEscreveValor(pf, kValor, total + vlrDesconto - troca, 58, false);
        pf.PEscreve(l.texto(u"USUARIO").trimmed(), 80, true);
        liquido += total - troca;
        desconto += vlrDesconto;
        bruto += total + vlrDesconto - troca;
    }
    pf.PEscreve(QString(pf.PageWidth, u'-'), 0, true);
    pf.PEscreve(S("Total: "), 0, false);
    PEscreveValor(pf, kValor, liquido, 21, false);
    PEscreveValor(pf, kValor, desconto, 40, false);
    PEscreveValor(pf, kValor, bruto, 58, true);
}

void PImprimeTotaisUsuario(db::Conexao &conexao, const shell::Sessao &sessao, ContextoTotaisDia &contexto,
                           impressao::TPrintFast &pf)
{
    TrechoSql t;
    t.sql = S("SELECT PEDIDOC.USUARIO, COUNT(PEDIDOC.CODPEDIDO) AS PEDIDOS");
    t += FDeOndeBase(contexto);
    t += baseVendas(contexto, sessao, false);
    t += S(" GROUP BY PEDIDOC.USUARIO ORDER BY PEDIDOC.USUARIO");
    const db::Resultado r = rodaSql(conexao, t.sql, t.parametros);
    pf.PEscreve(QString(), 0, true);
    pf.PEscreve(S("** TOTAIS POR USUARIO **"), 0, true);
    pf.PEscreve(QString(), 0, true);
    pf.PEscreve(S("Usuario"), 0, false);
    pf.PEscreve(S("Pedidos"), 18, true);
    pf.PEscreve(S("-------------------------"), 0, true);
    for (const db::Linha &l : r) {
        pf.PEscreve(l.texto(u"USUARIO").trimmed(), 0, false);
        pf.PEscreve(QString::number(l.inteiro(u"PEDIDOS")), 18, true);
    }
}

} // namespace pdv
